/*
 * Builds and measures the picture parts of a box with a mark and an optional label. Pictures are
 * scaled by the layout scale, and a region that gives no image yields null instead of a part.
 * addBox hands its picture to the owner, while makeMark only positions the mark and leaves adding
 * it to the caller.
 */
#include "client/ui/components/BoxParts.h"

#include "client/common/KLUtil.h"
#include "client/ui/components/Measure.h"
#include "client/utils/Constants.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components::boxparts {

namespace {
float uiScale() { return static_cast<float>(utils::Constants::uiScale()); }
}  // namespace

engine::display::DisplayObject* addBox(engine::display::DisplayObjectContainer& owner,
                                       const std::shared_ptr<const engine::display::TextureAtlas>& atlas,
                                       std::string_view region) {
    auto box = common::KLUtil::getImage(region, atlas);
    if (!box) return nullptr;
    box->setScale(uiScale());
    return &owner.addChild(std::move(box));
}

std::unique_ptr<engine::display::DisplayObject> makeMark(
    const std::shared_ptr<const engine::display::TextureAtlas>& atlas, std::string_view region,
    const engine::display::DisplayObject* box) {
    auto mark = common::KLUtil::getImage(region, atlas);
    if (!mark) return nullptr;
    mark->setScale(uiScale());
    // With a box at x 10 that is 70 wide and a mark 41 wide, 29 is left over, half of it is 14,
    // and the mark goes to x 24. Without a box the mark is not positioned.
    if (box)
        mark->setPosition(box->x() + halfDown(box->width() - scaledWidth(*mark)),
                          box->y() + halfDown(box->height() - scaledHeight(*mark)));
    return mark;
}

// The cast cuts towards zero and the shift then rounds down: 15.9 gives 7, and -5 gives -3.
float halfDown(float length) { return static_cast<float>(static_cast<int>(length) >> 1); }

float widthWith(const engine::display::DisplayObject* box, const engine::display::TextField* label) {
    // With a label the box's real width is not used: at scale 2, a text 50 wide gives 160 + 50 =
    // 210.
    if (label) return 80 * uiScale() + label->textBounds().width;
    return box ? box->width() : 70 * uiScale();
}

float heightOf(const engine::display::DisplayObject* box) { return box ? box->height() : 70 * uiScale(); }

}  // namespace client::ui::components::boxparts
