/*
 * Fills the base cell with a frame and a small icon through one CellData record, then lays the
 * fragment mask over it if asked. An id without a row returns before setData(), leaving the cell
 * without a record.
 */
#include "client/ui/components/EquipIcon.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

EquipIcon::EquipIcon(long long equipId, int poolId, bool fragment) {
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, equipId);
    if (!row) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame(row->aptitudeText());
    data->icon = std::make_unique<common::image::RIItemSmallIcon>(equipId, poolId);
    setData(std::move(data));
    if (!fragment) return;
    _fragmentMask = addFragmentMask();
}

// A call on a disposed cell does nothing; otherwise the mask is dropped before the base class
// disposes of the rest.
void EquipIcon::dispose() {
    if (disposed()) return;
    drop(_fragmentMask);
    KLCell::dispose();
}

}  // namespace client::ui::components
