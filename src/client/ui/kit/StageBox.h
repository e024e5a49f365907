#pragma once

#include "client/ui/kit/Geometry.h"

namespace client::ui::kit {

// The whole stage as a box of design pixels, from its top left: what a part measures from the
// stage's far edges (a guide character a distance above the foot, a view that ends above the
// bottom bar, a page no wider than the stage).
Box stageBox();

}  // namespace client::ui::kit
