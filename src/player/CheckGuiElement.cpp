#include "player/CheckGuiElement.h"
