#pragma once

#include <string_view>

// The player's animation, on the first child of the player entity: breaking
// and fighting poses. Quietly nothing without a player or an animator.
namespace PlayerAnimation {

void SetBool(std::string_view name, bool value);
void SetTrigger(std::string_view name);

}  // namespace PlayerAnimation
