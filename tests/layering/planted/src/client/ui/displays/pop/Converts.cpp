#include "client/ui/kit/StagePixels.h"

float left() { return StagePixels::px(20); }  // StagePixels in a comment is not a use
