#include "ui/NoticeHistory.h"

#include "platform/app/Automation.h"

namespace {

std::vector<std::string>& History() {
  static std::vector<std::string> history;
  return history;
}

[[maybe_unused]] const bool notices_dump_registered = [] {
  engine::Automation::RegisterDumpSection("notices",
                                          [](const engine::Scene&, engine::JsonValue& dump) {
                                            engine::JsonValue list = engine::JsonValue::MakeArray();
                                            for (const std::string& text : History())
                                              list.Push(engine::JsonValue(text));
                                            dump.Set("notices", std::move(list));
                                          });
  return true;
}();

}  // namespace

void NoticeHistory::Add(std::string text) {
  History().push_back(std::move(text));
}

const std::vector<std::string>& NoticeHistory::All() {
  return History();
}
