/*
 * Looks up the gold of a level prize in a fixed table.
 */
#include "client/net/data/huodong/LevelPrizeGainRes.h"

#include <utility>

namespace client::net::data::huodong {

int LevelPrizeGainRes::prizeGold(int level) {
    static constexpr std::pair<int, int> PRIZES[] = {{3, 50},   {5, 60},   {10, 100}, {15, 300}, {21, 300},
                                                     {26, 500}, {30, 600}, {33, 800}, {35, 1000}};
    for (const auto& [prizeLevel, gold] : PRIZES) {
        if (prizeLevel == level) return gold;
    }
    // Only exact levels match, with no falling back to a lower tier: level 10 gives 100, level 11
    // gives 0.
    return 0;
}

}  // namespace client::net::data::huodong
