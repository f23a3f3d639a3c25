#include "platform/app/App.h"

#include <cstdio>

namespace engine {

int RunApp(int, char**) {
  std::fprintf(stderr, "brumora: the frame loop is being assembled\n");
  return 2;
}

}  // namespace engine
