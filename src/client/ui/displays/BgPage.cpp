#include "client/ui/displays/BgPage.h"

#include <algorithm>

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"

namespace client::ui::displays {

using client::utils::Constants;

void BgPage::initialize() {
    VJBaseControl::initialize();
    setDefaultBackgroundImage();
}

void BgPage::setDefaultBackgroundImage() { fit(client::common::KLUtil::getImage("fm_ui_main_bg", "MAIN")); }

void BgPage::backgroundImage(std::unique_ptr<engine::display::Image> image) { fit(std::move(image)); }

engine::display::Image* BgPage::currentImage() const { return _image.get(); }

void BgPage::fit(std::unique_ptr<engine::display::Image> image) {
    if (!image) return;
    if (auto* old = _image.get()) old->removeFromParent(true);
    const float stageW = float(Constants::StageWidth);
    const float stageH = float(Constants::StageHeight);
    // Sizes of the picture itself: it has no parent yet, so these are unscaled.
    const float w = image->width();
    const float h = image->height();
    const float scale = w > 0 && h > 0 ? std::max(stageW / w, stageH / h) : 1;
    image->setScale(scale);
    // The overflow is cut evenly on both sides: the whole pixels of the difference, halved
    // towards minus infinity.
    image->setX(float(int(stageW - w * scale) >> 1));
    image->setY(float(int(stageH - h * scale) >> 1));
    _image = &addChildAt(std::move(image), 0);
}

}  // namespace client::ui::displays
