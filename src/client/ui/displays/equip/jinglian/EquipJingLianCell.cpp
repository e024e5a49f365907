/*
 * Assembles the frame and small picture of a refine piece and hands them to the base cell. Stage,
 * level and atlas are stored for callers and change nothing in the drawing.
 */
#include "client/ui/displays/equip/jinglian/EquipJingLianCell.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellData.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::displays::equip::jinglian {

namespace {

// The grade of an equipment item; the plain frame "5" for anything else.
std::string frameOf(long long itemId) {
    // The type is tested first, so the equipment sheet is searched for equipment ids alone.
    if (common::enum_::ItemType::getItemTypeByItemid(itemId) != common::enum_::ItemType::ZhuangBei()) return "5";
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, itemId);
    // The grade is used when the row has an aptitude text; a missing row or an empty text falls
    // back to the plain frame.
    return row && !row->aptitudeText().empty() ? std::to_string(row->grade()) : "5";
}

}  // namespace

EquipJingLianCell::EquipJingLianCell(long long itemId, int poolId, int stage, int level, Atlas atlas)
    : _itemId(itemId), _stage(stage), _level(level), _atlas(std::move(atlas)) {
    auto data = std::make_shared<components::CellData>();
    data->bg = components::cellParts::frame(frameOf(itemId), false);
    data->icon = std::make_unique<client::common::image::RIItemSmallIcon>(itemId, poolId);
    setData(std::move(data));
}

}  // namespace client::ui::displays::equip::jinglian
