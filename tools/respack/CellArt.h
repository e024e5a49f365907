#pragma once

#include <string>

#include "AtlasBuilder.h"
#include "Canvas.h"

namespace respack {

// The icon cells' regions of the shared atlases: aptitude frames, masks, marks, currency
// pictures and the count badge in "ui_icon", the generic heads in "ui_role_head", the
// training marks in "ui_icon_jinglian". Other atlases get nothing.
void addCellArt(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font);

}  // namespace respack
