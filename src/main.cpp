#include <cstring>
#include <iostream>

#include "GameModules.h"
#include "platform/app/App.h"
#include "platform/app/EngineModules.h"
#include "world/WorldFormat.h"

int main(int argc, char** argv) {
  engine::RegisterEngineModules();
  RegisterGameModules();
  // The file checks read a world or world list and print its exact text form.
  if (argc >= 2 && (std::strcmp(argv[1], "--check-world") == 0 ||
                    std::strcmp(argv[1], "--check-world-list") == 0)) {
    if (argc != 3) {
      std::cerr << "usage: brumora " << argv[1] << " FILE\n";
      return 1;
    }
    return std::strcmp(argv[1], "--check-world") == 0
               ? CheckWorldFile(argv[2], std::cout, std::cerr)
               : CheckWorldListFile(argv[2], std::cout, std::cerr);
  }
  return engine::RunApp(argc, argv);
}
