// One libFuzzer target; BRUMORA_FUZZ_TARGET names its check (fuzz/FuzzChecks.h).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzChecks.h"
#include "GameModules.h"
#include "platform/app/EngineModules.h"

namespace {
// Looks the check up once. The dereference relies on LLVMFuzzerInitialize having aborted for an
// unknown name.
const fuzz::Target& TheTarget() {
  static const fuzz::Target* target = fuzz::FindTarget(BRUMORA_FUZZ_TARGET);
  return *target;
}
}  // namespace

// Registers the modules before UseGameAssets creates a scene with a game component in it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RegisterEngineModules();
  RegisterGameModules();
  fuzz::UseGameAssets(BRUMORA_FUZZ_ASSETS);
  if (!fuzz::FindTarget(BRUMORA_FUZZ_TARGET)) {
    std::fprintf(stderr, "no fuzz check named %s\n", BRUMORA_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

// The input has no terminating zero, so the view carries its size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string problem = TheTarget().check(text);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", TheTarget().name, problem.c_str());
    std::abort();  // libFuzzer keeps the input
  }
  return 0;
}
