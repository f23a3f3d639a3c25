#include "platform/ui/RectMask2D.h"


namespace engine {

}  // namespace engine
