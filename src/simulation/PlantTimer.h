#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

// The plants' slow timers: each draws its period once, a whole number of
// seconds from lo to hi (both included), and runs first after one period and
// then every period.
class PlantTimer {
 public:
  static void Start(engine::Component& owner, std::string name, int lo, int hi,
                    std::function<void()> run);
};
