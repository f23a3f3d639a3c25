#pragma once

namespace engine {

// The program: command line, window or headless run, the frame loop, scripts.
int RunApp(int argc, char** argv);

}  // namespace engine
