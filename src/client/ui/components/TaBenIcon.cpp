/*
 * Lays out an engraving's cell in its own way from the record that SkillIcon2 fills. layoutData
 * stacks the parts in the order they are added: frame, picture, aptitude and fruit marks, keying
 * mask, type mark and last the fragment mask. Each mark is dropped before it is made again, and
 * centreOnFrame places the picture and both masks.
 */
#include "client/ui/components/TaBenIcon.h"

#include "client/common/image/ResAllItemBase.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

TaBenIcon::TaBenIcon(long long skillId, int poolId, std::string_view aptitudeLetter, std::string_view type,
                     bool fragment)
    : SkillIcon2(Deferred{}, skillId, poolId, aptitudeLetter), _type(type), _isFragment(fragment) {
    // Called here and not by the base constructor: while that runs, _type is not yet set and
    // virtual calls do not reach this class's layoutData.
    build();
}

void TaBenIcon::centreOnFrame(engine::display::DisplayObject& part, float offset) const {
    // A frame at x 0, 100 wide, puts a part 80 wide at x 10.
    if (_bg)
        part.setPosition(_bg->x() + (_bg->width() - part.cWidth()) / 2,
                         _bg->y() + (_bg->height() - part.cHeight()) / 2);
    else
        part.setPosition(offset * uiScale(), offset * uiScale());
}

void TaBenIcon::layoutData(CellData& data) {
    const float s = uiScale();
    _bg = addScaled(std::move(data.bg));
    if (data.icon) {
        data.icon->setScale(s);
        centreOnFrame(*data.icon, 5);
        data.icon->setTouchable(false);
        _icon = &addChild(std::move(data.icon));
    }
    drop(_aptMark);
    drop(_fruitMark);
    if (cellParts::hasSkillMarks(data.aptitude, data.fruitType)) {
        _aptMark = addScaled(cellParts::skillAptitudeMark(data.aptitude));
        if (_aptMark) {
            const float fx = _bg ? _bg->x() : 0, fy = _bg ? _bg->y() : 0, fw = _bg ? _bg->width() : 0;
            _aptMark->setPosition(fx + fw - _aptMark->width(), fy);
            // Placed from the aptitude mark's box, so it is made only when that mark exists.
            _fruitMark = addScaled(cellParts::fruitTypeMark(data.fruitType));
            if (_fruitMark)
                _fruitMark->setPosition(_aptMark->x() + (_aptMark->width() - _fruitMark->width()) / 2,
                                        _aptMark->y() + (_aptMark->height() - _fruitMark->height()) / 2);
        }
    }
    drop(_keyingMask);
    _keyingMask = addScaled(cellParts::icon("keying_mask"));
    if (_keyingMask) centreOnFrame(*_keyingMask, 15);
    drop(_typeMark);
    _typeMark = addScaled(cellParts::icon(common::image::ResAllItemBase::getTaBenTypeBadge(_type)));
    // Measured from the cell's nominal 100 pixels and not from the frame, so it holds its corner
    // without one.
    if (_typeMark) _typeMark->setPosition(100 * s - _typeMark->width(), 0);
    drop(_fragmentMask);
    if (_isFragment) {
        _fragmentMask = addScaled(cellParts::icon("mask_suipian"));
        if (_fragmentMask) centreOnFrame(*_fragmentMask, 5);
    }
    flatten();
}

void TaBenIcon::dispose() {
    if (disposed()) return;
    drop(_keyingMask);
    drop(_typeMark);
    drop(_fragmentMask);
    _aptMark = _fruitMark = nullptr;
    KLCell::dispose();
}

}  // namespace client::ui::components
