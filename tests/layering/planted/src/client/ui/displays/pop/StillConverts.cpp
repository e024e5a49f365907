/*
 * Converts the design position 600 to stage pixels through StagePixels::px.
 */
#include "client/ui/kit/StagePixels.h"

float right() { return StagePixels::px(600); }
