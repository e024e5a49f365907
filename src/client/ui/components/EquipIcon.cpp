#include "client/ui/components/EquipIcon.h"

#include "client/common/dat/DatTool.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

EquipIcon::EquipIcon(long long equipId, int poolId, bool fragment) {
    const auto row = common::dat::DatTool::getDatObj("ZhuangBei", equipId);
    if (!row) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame(cellParts::text(row, "aptitude"));
    data->icon = std::make_unique<common::image::RIItemSmallIcon>(equipId, poolId);
    setData(std::move(data));
    if (!fragment) return;
    _fragmentMask = addFragmentMask();
}

void EquipIcon::dispose() {
    if (disposed()) return;
    drop(_fragmentMask);
    KLCell::dispose();
}

}  // namespace client::ui::components
