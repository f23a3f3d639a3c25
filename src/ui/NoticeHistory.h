#pragma once

#include <string>
#include <vector>

// Every notice put before the player since the program started, pop-ups and
// message boxes alike, in order: the "notices" of the scripted-play dump.
class NoticeHistory {
 public:
  static void Add(std::string text);
  static const std::vector<std::string>& All();
};
