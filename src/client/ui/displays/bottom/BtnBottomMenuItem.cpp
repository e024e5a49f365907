#include "client/ui/displays/bottom/BtnBottomMenuItem.h"

#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::bottom {

BtnBottomMenuItem::BtnBottomMenuItem(std::string index) : _index(std::move(index)) {}

float BtnBottomMenuItem::cWidth() const { return static_cast<float>(utils::Constants::StageWidth) / 6; }

float BtnBottomMenuItem::cHeight() const { return kit::StagePixels::px(HEIGHT); }

}  // namespace client::ui::displays::bottom
