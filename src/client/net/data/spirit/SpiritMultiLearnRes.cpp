/*
 * Filters a batch of obtained shells down to those not sold on the spot.
 */
#include "client/net/data/spirit/SpiritMultiLearnRes.h"

namespace client::net::data::spirit {

std::vector<SpiritData> SpiritMultiLearnRes::keptSpirits() const {
    // Filled with copies, so spirit itself keeps the sold shells.
    std::vector<SpiritData> kept;
    for (const SpiritData& shell : spirit) {
        if (shell.itemid != SOLD_SPIRIT_A && shell.itemid != SOLD_SPIRIT_B) kept.push_back(shell);
    }
    return kept;
}

}  // namespace client::net::data::spirit
