/*
 * Reads a sound file through Resources, checks it and keeps its raw bytes, leaving decoding to
 * Audio. For a WAV, Check walks the chunks to work out the length; for Ogg it looks at the first
 * four bytes only. Load puts the file name before any problem Check finds.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/core/Resources.h"

namespace engine {
namespace {

// WAV numbers are little-endian, and joining single bytes reads them alike on any machine. The
// caller ensures that four bytes are there.
uint32_t Le32(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

// Audio lists decoded clips by address, so the entry must go before the clip does.
AudioClip::~AudioClip() {
  Audio::Forget(*this);
}

bool AudioClip::Check(const std::string& b, float& length, std::string& problem) {
  length = -1;
  if (b.size() >= 4 && b.compare(0, 4, "OggS") == 0) return true;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    problem = "not a WAV or Ogg sound";
    return false;
  }
  uint32_t byteRate = 0;
  bool format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const uint64_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) break;
      const uint16_t channels = Le16(b, body + 2);
      const uint32_t rate = Le32(b, body + 4);
      byteRate = Le32(b, body + 8);
      format = channels > 0 && rate > 0 && byteRate > 0;
      if (!format) break;
    } else if (id == "data") {
      // The byte rate is needed for the length, so the format chunk has to come before the data.
      if (!format) break;
      // A file cut short plays what it has.
      const uint64_t have = std::min<uint64_t>(size, b.size() - body);
      if (have == 0) break;
      // 88200 bytes at 44100 bytes a second last 2 seconds.
      length = float(double(have) / double(byteRate));
      return true;
    }
    // Odd-sized bodies are padded by one byte: a chunk at 12 with 5 bytes is followed by one at
    // 26.
    at = body + size + (size & 1);
  }
  problem = format ? "WAV without sound data" : "broken WAV header";
  return false;
}

std::unique_ptr<AudioClip> AudioClip::Load(std::string_view path, std::string& error) {
  auto asset = Resources::Read(path, {".wav", ".ogg"}, error);
  if (!asset) return nullptr;
  float length = -1;
  std::string problem;
  if (!AudioClip::Check(asset->bytes, length, problem)) {
    error = asset->file + ": " + problem;
    return nullptr;
  }
  return std::make_unique<AudioClip>(std::string(path), std::move(asset->bytes), length);
}

}  // namespace engine
