#pragma once

namespace engine {

// The interface's widgets, their layout and the button action.
void RegisterUiModule();

}  // namespace engine
