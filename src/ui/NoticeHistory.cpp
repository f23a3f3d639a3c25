/*
 * Keeps the notices in one static list, built on first use; All returns that list itself, not a
 * copy.
 */
#include "ui/NoticeHistory.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string>& History() {
  static std::vector<std::string> history;
  return history;
}


}  // namespace

void NoticeHistory::Add(std::string text) {
  History().push_back(std::move(text));
}

const std::vector<std::string>& NoticeHistory::All() {
  return History();
}
