/*
 * Fills the cell entirely in the constructor: the second digit of the id picks a sheet, the id
 * must have a row there, and only then does setData pass the frame and picture to KLCell for
 * layout.
 */
#include "client/ui/components/ItemIcon.h"

#include <string>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

ItemIcon::ItemIcon(long long itemId, int poolId) {
    // The second digit names the table: 5 special items, 4 auxiliary items.
    const std::string digits = std::to_string(itemId);
    const auto* sheet = digits.size() > 1 && digits[1] == '5'   ? &common::dat::TESHU_SHEET
                        : digits.size() > 1 && digits[1] == '4' ? &common::dat::FUZHU_SHEET
                                                                : nullptr;
    // Leaving before setData keeps the cell without parts, yet cWidth and cHeight still report 100
    // x 100 design pixels.
    if (!sheet || !common::dat::row(*sheet, itemId)) return;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame("5");
    data->icon = std::make_unique<common::image::RIItemSmallIcon>(itemId, poolId);
    setData(std::move(data));
}

}  // namespace client::ui::components
