#pragma once

#include <string>

#include "platform/app/AppOptions.h"

// --world N and --new-world NAME: open a world from the command line the way
// the menu's play button and create-world window would.
namespace WorldCommandLine {

// On the menu scene just loaded: "" with the scene to switch to in
// scene_name, or the problem.
std::string OpenWorld(const engine::AppOptions& options, std::string& scene_name);

}  // namespace WorldCommandLine
