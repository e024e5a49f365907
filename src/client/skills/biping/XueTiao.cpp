/*
 * Lays out the contest's two sides as mirrored stacks of three bars around a centre mark and
 * passes percentages on to them. Mp and hp bars of a side share one position, with the mp bar on
 * top, so draining mp uncovers the hp bar beneath.
 */
#include "client/skills/biping/XueTiao.h"

#include "client/common/KLUtil.h"
#include "client/skills/biping/XueTiaoItem.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"

namespace client::skills::biping {

XueTiao::XueTiao(const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
    setTouchable(false);
    float markHalf = 0;
    if (auto mark = atlas ? common::KLUtil::getImage("vs", atlas) : nullptr) {
        mark->setScale(ui::kit::units::pictureScale());
        // Measured here, where it is drawn at the layout scale, and centred on the origin.
        auto& shown = addChild(std::move(mark));
        markHalf = shown.width() / 2;
        shown.setX(-markHalf);
        shown.setY(-shown.height() / 2);
    }
    // Without a mark markHalf stays 0 and the bars start px(10) from the centre.
    const float d = markHalf + ui::kit::StagePixels::px(10);
    auto place = [&](const char* type, float x, bool reverse) -> XueTiaoItem& {
        auto& item = addChild(std::make_unique<XueTiaoItem>(type, atlas));
        item.setX(x);
        item.setReverse(reverse);
        return item;
    };
    // Children added later are drawn over earlier ones, so the order must stay grey, red, blue.
    place(XueTiaoItem::TYPE_GREY, -d, true);
    place(XueTiaoItem::TYPE_GREY, d, false);
    auto& red1 = place(XueTiaoItem::TYPE_RED, -(d + ui::kit::StagePixels::px(4)), true);
    auto& red2 = place(XueTiaoItem::TYPE_RED, d + ui::kit::StagePixels::px(4), false);
    auto& blue1 = place(XueTiaoItem::TYPE_BLUE, -(d + ui::kit::StagePixels::px(4)), true);
    auto& blue2 = place(XueTiaoItem::TYPE_BLUE, d + ui::kit::StagePixels::px(4), false);
    // The order must match _values: mp and hp of team 1, then of team 2.
    _bars = {&blue1, &red1, &blue2, &red2};
}

XueTiaoItem* XueTiao::bar(int index) const {
    return index >= 0 && index < 4 ? _bars[std::size_t(index)].get() : nullptr;
}

void XueTiao::set(int index, int value) {
    auto& current = _values[std::size_t(index)];
    if (value == current || value < 0 || value > 100) return;
    // Stored even when the bar no longer exists, so the getters stay right.
    current = value;
    if (auto* item = _bars[std::size_t(index)].get()) item->setValue(value);
}

}  // namespace client::skills::biping
