/*
 * Looks up a monster's row by id and hands the base cell a frame chosen by grade and an icon made
 * from the row's face.
 */
#include "client/ui/components/MobHeadCell.h"

#include <string>

#include "client/common/dat/rows/MobRow.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

MobHeadCell::MobHeadCell(unsigned long long mobId, int poolId, int grade) {
    const auto* row = common::dat::row(common::dat::MOB_SHEET, static_cast<long long>(mobId));
    if (!row) return;
    auto data = std::make_shared<CellData>();
    // The number runs against the grade: grade 1 takes frame 3, grade 3 takes frame 1.
    data->bg = cellParts::frame(std::to_string(4 - grade), false);
    data->icon = std::make_unique<common::image::RIFaceIcon>(row->face, poolId);
    setData(std::move(data));
}

}  // namespace client::ui::components
