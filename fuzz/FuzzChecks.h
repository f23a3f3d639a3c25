#pragma once

#include <string>
#include <string_view>
#include <vector>

// What each reader of outside data must hold to, whatever the text: no crash,
// no undefined behaviour (the fuzz build's sanitizers watch), and what it
// accepts it writes back in a form that reads to the same text again. A text
// the reader refuses is fine: refusing it is its job. The fuzz targets and
// the test suite's replay of the kept inputs run the same checks.
namespace fuzz {

struct Target {
  const char* name;  // also the folder of its inputs under fuzz/corpus and fuzz/regressions
  // "" when the text holds up, else what went wrong.
  std::string (*check)(std::string_view text);
};

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// The game's assets at <assetDir>/resources and its catalogue alive, for the
// checks that need them (legacy names, the game scene). Once per process.
void UseGameAssets(const std::string& assetDir);

std::string CheckWorldReader(std::string_view text);
std::string CheckWorldListReader(std::string_view text);
std::string CheckPreferenceReader(std::string_view text);
std::string CheckLegacyTranslator(std::string_view text);
std::string CheckGameScene(std::string_view text);

}  // namespace fuzz
