/*
 * Turns a CellData record into scaled children in drawing order and flattens the result. setData
 * first removes what the previous record built, then layoutData moves the new parts out of the
 * record. The caption and count badge don't belong to the record and survive a change of it. Both
 * are placed by the frame's size, so setText and setCount should follow setData, and be called
 * again if a new frame has another size.
 */
#include "client/ui/components/KLCell.h"

#include <cmath>
#include <string>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

using engine::display::DisplayObject;
using engine::display::TextField;

namespace {

// Half of (frame - part), the fraction of the difference dropped and the half floored.
float centredWhole(float frame, float part) { return std::floor(std::trunc(frame - part) / 2); }

}  // namespace

KLCell::KLCell() = default;
KLCell::~KLCell() = default;

float KLCell::uiScale() {
    const double s = utils::Constants::uiScale();
    // Falls back to 1 for zero, negative, infinite or NaN values, which would otherwise spoil each
    // size and position computed from the scale.
    return std::isfinite(s) && s > 0 ? float(s) : 1.0f;
}

void KLCell::setData(std::shared_ptr<CellData> data) {
    // Null is ignored and does not empty the cell.
    if (!data || data == _data) return;
    _data = std::move(data);
    // Has to come before the layout, which overwrites the part pointers; the old children would
    // otherwise stay in the cell with nothing pointing to them.
    dropDataParts();
    layoutData(*_data);
}

void KLCell::layoutData(CellData& data) { layoutCentred(data); }

// Consumes the record: the parts it uses are moved out and become null there, so the same record
// can't fill a second cell.
void KLCell::layoutCentred(CellData& data) {
    const float s = uiScale();
    // The frame comes first because it lies at the bottom and place reads its size.
    _bg = addScaled(std::move(data.bg));
    if (_bg) _bg->setPosition(0, 0);
    auto place = [&](DisplayObject& part) {
        if (_bg)
            part.setPosition(centredWhole(_bg->width(), part.cWidth()), centredWhole(_bg->height(), part.cHeight()));
        else
            part.setPosition(5 * s, 5 * s);
    };
    // Sizes are measured once a part is ours, so they include its scale.
    _front = addScaled(std::move(data.front));
    if (_front) place(*_front);
    _icon = addScaled(std::move(data.icon));
    if (_icon) {
        place(*_icon);
        _icon->setTouchable(false);
    }
    // The list order is the drawing order, with the keying type on top.
    for (auto [part, slot] : {std::pair{&data.keyingMask, &_keyingMask}, std::pair{&data.mask, &_mask},
                              std::pair{&data.keyingType, &_keyingType}}) {
        // Overlays are centred on the icon, so without one they are not added and stay in the
        // record.
        if (!_icon) break;
        *slot = addScaled(std::move(*part));
        // Unlike the front and icon, overlays may land on half pixels: an icon 90 wide and an
        // overlay of 75 give an offset of 7.5.
        if (*slot)
            (*slot)->setPosition(_icon->x() + (_icon->cWidth() - (*slot)->width()) / 2,
                                 _icon->y() + (_icon->cHeight() - (*slot)->height()) / 2);
    }
    flatten();
}

std::unique_ptr<TextField> KLCell::makeCaption(std::string_view text, float w, float h, int size) const {
    const float s = uiScale();
    auto field = std::make_unique<TextField>(w * s, h * s, std::string(text), "", float(size), color_, true);
    // Captions come from table rows and server records: never read as markup.
    field->setMarkup(false);
    field->setTouchable(false);
    field->setVAlign(TextField::VAlign::TOP);
    field->setHAlign(TextField::HAlign::CENTER);
    return field;
}

void KLCell::setText(std::string_view text) {
    if (!_text)
        _text = &addChild(makeCaption(text, 150, 30, FontSize::LITTLE_SMALL()));
    else
        _text->setText(std::string(text));
    const float frameW = _bg ? _bg->width() : 0, frameH = _bg ? _bg->height() : 0;
    // The caption is usually wider than the frame, so x goes negative: a frame of 100 and a field
    // of 150 give -25.
    _text->setPosition((frameW - _text->width()) / 2, frameH + float(common::KLUtil::numberDPITrans(_textOffsetY)));
    flatten();
}

void KLCell::setCount(int n) {
    const float s = uiScale();
    const std::string number = std::to_string(n);
    const float w = float(common::KLUtil::getTextWidth(number, FontSize::LITTLE_SMALL())) + 5 * s;
    const float frameW = _bg ? _bg->width() : 0, frameH = _bg ? _bg->height() : 0;
    if (!_numBg) {
        auto badge = common::KLUtil::getScale9Image("bg_point", GameUI::atlas_icon(), {1, 1, 2, 22});
        // The number is positioned from the badge, so without the badge image neither is drawn.
        if (!badge) return;
        _numBg = &addChild(std::move(badge));
    }
    _numBg->setSize(w, 30 * s);
    _numBg->setPosition(frameW - w, frameH - 30 * s);
    if (!_numTxt) {
        // The field is 60 design pixels wider than the badge and starts 30 to its left, so both
        // share a centre. At scale 1 with a frame of 100 and a badge of 25, the badge spans 75 to
        // 100 and the field 45 to 130, both centred on 87.5.
        auto field = std::make_unique<TextField>(w + 60 * s, 30 * s, number, "Verdana", float(FontSize::LITTLE_SMALL()),
                                                 0xFFFFFE);
        field->setMarkup(false);
        field->setHAlign(TextField::HAlign::CENTER);
        field->setTouchable(false);
        _numTxt = &addChild(std::move(field));
    } else {
        _numTxt->setText(number);
        _numTxt->setSize(w + 60 * s, 30 * s);
    }
    _numTxt->setPosition(_numBg->x() - 30 * s, _numBg->y());
    // Above everything drawn so far.
    setChildIndex(*_numBg, numChildren() - 1);
    // Comes second so that the number ends up above the badge.
    setChildIndex(*_numTxt, numChildren() - 1);
    flatten();
}

engine::display::Image* KLCell::addFragmentMask() {
    auto* mask = addScaled(common::KLUtil::getImage("mask_suipian", GameUI::atlas_icon(), true));
    if (!mask) return nullptr;
    const float fx = _bg ? _bg->x() : 0, fy = _bg ? _bg->y() : 0;
    // The base size is used on purpose of coordinates: a subclass may report a size that includes
    // the cell's own scale, while children are placed in unscaled ones.
    mask->setPosition(fx + (KLCell::cWidth() - mask->width()) / 2, fy + (KLCell::cHeight() - mask->height()) / 2);
    flatten();
    return mask;
}

float KLCell::cWidth() const { return _bg ? _bg->width() : 0; }
float KLCell::cHeight() const { return _bg ? _bg->height() : 0; }

void KLCell::dropPart(DisplayObject* part) {
    // A part that has since been moved to another parent is left alone.
    if (part && part->parent() == this) removeChild(*part, true);
}

void KLCell::dropBadge() {
    drop(_numBg);
    drop(_numTxt);
}

void KLCell::dropDataParts() {
    drop(_bg);
    drop(_front);
    drop(_icon);
    drop(_keyingMask);
    drop(_mask);
    drop(_keyingType);
}

void KLCell::dispose() {
    if (disposed()) return;
    // Precedes Control::dispose because dropPart removes only parts whose parent is still this
    // cell.
    dropDataParts();
    drop(_text);
    _data.reset();
    _numBg = nullptr;
    _numTxt = nullptr;
    Control::dispose();
}

}  // namespace client::ui::components
