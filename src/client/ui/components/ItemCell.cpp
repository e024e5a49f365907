/*
 * Assembles a fixed picture in the constructor: it picks the frame, scales it and the icon alike,
 * centres the icon and flattens the result. The frame alone gives the cell's size, so it has to be
 * in place before the icon is positioned.
 */
#include "client/ui/components/ItemCell.h"

#include <cmath>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"

namespace client::ui::components {

ItemCell::ItemCell(long long itemId, int poolId) : _itemId(itemId) {
    const double scale = utils::Constants::uiScale();
    // A scale that is zero, negative, infinite or not a number falls back to 1.
    const float s = std::isfinite(scale) && scale > 0 ? float(scale) : 1.0f;
    // Stays "5" for other items, and for equipment with no row or a grade outside 1 to 4.
    std::string aptitude = "5";
    if (common::enum_::ItemType::getItemTypeByItemid(itemId) == common::enum_::ItemType::ZhuangBei()) {
        const auto* row = common::dat::itemRow(itemId);
        const int apt = row ? row->grade() : 0;
        if (apt >= 1 && apt <= 4) aptitude = std::to_string(apt);
    }
    if (auto bg = cellParts::frame(aptitude, false)) {
        bg->setScale(s);
        _bg = &addChild(std::move(bg));
    }
    auto& picture = addChild(std::make_unique<common::image::RIItemSmallIcon>(itemId, poolId));
    picture.setScale(s);
    // A frame 100 wide and a picture 80 wide give x = 10.
    const float w = cWidth(), h = cHeight();
    picture.setPosition((w - picture.cWidth()) / 2, (h - picture.cHeight()) / 2);
    flatten();
}

float ItemCell::cWidth() const { return _bg ? _bg->width() : 0; }
float ItemCell::cHeight() const { return _bg ? _bg->height() : 0; }

}  // namespace client::ui::components
