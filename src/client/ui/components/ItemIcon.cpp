#include "client/ui/components/ItemIcon.h"

#include <string>

#include "client/common/dat/DatTool.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

ItemIcon::ItemIcon(long long itemId, int poolId) {
    // The second digit names the table: 5 special items, 4 auxiliary items.
    const std::string digits = std::to_string(itemId);
    const char* table = digits.size() > 1 && digits[1] == '5'   ? "TeShu"
                        : digits.size() > 1 && digits[1] == '4' ? "FuZhu"
                                                                : nullptr;
    if (!table || !common::dat::DatTool::getDatObj(table, itemId)) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame("5");
    data->icon = std::make_unique<common::image::RIItemSmallIcon>(itemId, poolId);
    setData(std::move(data));
}

}  // namespace client::ui::components
