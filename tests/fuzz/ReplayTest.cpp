/*
 * Runs each fuzz target's check over its stored input files as ordinary parameterised tests, one
 * per target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "FuzzChecks.h"

namespace fuzz {
// GoogleTest finds this through the argument's namespace, so it has to stay in fuzz.
void PrintTo(const Target& target, std::ostream* out) {
  *out << target.name;
}
}  // namespace fuzz

namespace {

// Binary mode keeps every byte as stored, with no line-ending conversion.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every seed and every input a fuzzer once crashed on, through the check of
// its target: what was mended stays mended in the ordinary build.
class ReplayTest : public ::testing::TestWithParam<fuzz::Target> {
 protected:
  static void SetUpTestSuite() { fuzz::UseGameAssets(BRUMORA_TEST_ASSETS); }
};

TEST_P(ReplayTest, KeptInputsHoldUp) {
  const fuzz::Target& target = GetParam();
  std::vector<std::filesystem::path> inputs;
  for (const char* kind : {"corpus", "regressions"}) {
    const std::filesystem::path dir =
        std::filesystem::path(BRUMORA_FUZZ_INPUTS) / kind / target.name;
    // With an error code, a missing folder gives an empty listing instead of throwing, so a target
    // may lack regressions.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes runs repeatable.
  std::sort(inputs.begin(), inputs.end());
  EXPECT_FALSE(inputs.empty()) << "no seeds for " << target.name;
  for (const auto& file : inputs) EXPECT_EQ(target.check(ReadAll(file)), "") << file;
}

// These names become test names, so they must be unique and valid there.
INSTANTIATE_TEST_SUITE_P(Targets, ReplayTest, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
