/*
 * Scans the VIP rows for a gift pack's id; 0, libao's default, never counts as one.
 */
#include "client/common/dat/rows/VipRow.h"

#include <algorithm>

namespace client::common::dat {

bool isVipGiftPack(long long itemId) {
    const auto rows = sheet(VIP_SHEET).rows();
    return itemId != 0 &&
           std::any_of(rows.begin(), rows.end(), [itemId](const VipRow& row) { return row.libao == itemId; });
}

}  // namespace client::common::dat
