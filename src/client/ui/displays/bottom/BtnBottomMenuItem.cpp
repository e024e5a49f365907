#include "client/ui/displays/bottom/BtnBottomMenuItem.h"

#include "client/ui/kit/DesignSize.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::bottom {

namespace {
// A sixth of the stage across (set by the stage's width), HEIGHT design pixels high.
constexpr kit::DesignSize SIZE{0, BtnBottomMenuItem::HEIGHT};
}  // namespace

BtnBottomMenuItem::BtnBottomMenuItem(std::string index) : _index(std::move(index)) {}

float BtnBottomMenuItem::cWidth() const { return static_cast<float>(utils::Constants::StageWidth) / 6; }

float BtnBottomMenuItem::cHeight() const { return SIZE.stageHeight(); }

}  // namespace client::ui::displays::bottom
