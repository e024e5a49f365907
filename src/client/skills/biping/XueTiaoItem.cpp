/*
 * Shows a percentage by clipping a full-size picture instead of scaling it; each real change of
 * value or direction redraws the clip rectangle.
 */
#include "client/skills/biping/XueTiaoItem.h"

#include "client/common/KLUtil.h"
#include "engine/display/Image.h"

namespace client::skills::biping {

XueTiaoItem::XueTiaoItem(const std::string& type, const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
    setTouchable(false);
    if (auto image = atlas ? common::KLUtil::getImage(type, atlas) : nullptr) {
        image->setY(-image->height() / 2);
        _picture = &addChild(std::move(image));
    }
    draw();
}

void XueTiaoItem::setValue(int value) {
    if (value == _value) return;
    _value = value;
    draw();
}

void XueTiaoItem::setReverse(bool reverse) {
    if (reverse == _reverse) return;
    _reverse = reverse;
    draw();
}

void XueTiaoItem::draw() {
    auto* picture = _picture.get();
    if (!picture) return;
    const float w = picture->width(), h = picture->height();
    picture->setScaleX(_reverse ? -1.f : 1.f);
    const float shown = w * float(_value) / 100.f;
    // At width 200 and value 25 the visible part is 0 to 50, or -50 to 0 when reversed, so the end
    // at the origin stays fixed.
    setClipRect(engine::display::Rectangle{_reverse ? -shown : 0.f, -h / 2, shown, h});
}

}  // namespace client::skills::biping
