#include "platform/core/Random.h"

#include <utility>

namespace engine {
namespace {

// splitmix64 to spread the seed, xoshiro256** for the stream: small, fast and
// identical on every platform (std distributions are not).
uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : g_state) s = SplitMix(seed);
}

uint64_t Random::Next() {
  const uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
  const uint64_t t = g_state[1] << 17;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = Rotl(g_state[3], 45);
  return result;
}

int Random::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  const uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = Next();
  while (r >= limit);
  return int(int64_t(a) + int64_t(r % span));
}

float Random::Range(float a, float b) {
  // 24 random bits over [0, 2^24] inclusive, so both ends can come up.
  const uint64_t r = Next() % ((1ull << 24) + 1);
  const double t = double(r) / double(1ull << 24);
  return float(a + (double(b) - a) * t);
}

int Random::Direction() {
  return (Next() >> 63) ? 1 : -1;
}

}  // namespace engine
