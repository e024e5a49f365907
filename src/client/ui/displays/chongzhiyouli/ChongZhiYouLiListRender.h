#pragma once

#include <string>

#include "client/ui/data/CzylDataManager.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::chongzhiyouli {

// One tier of the recharge rebate: "累计充值 " with the gold of its threshold, its prizes, and
// the claim button in the state its claim value gives; a per-amount tier also shows the claims
// left. One claim a second at most: a second tap within that second sends nothing.
class ChongZhiYouLiListRender {
public:
    using Row = data::CzylDataManager::PrizeDataInfo;
    using Prize = data::CzylDataManager::CZYLItemInfo;

    enum class Button { Disabled, Enabled, Claimed };

    static constexpr int GUARD_MS = 1000;
    static constexpr float PRIZE_STEP = 107;
    static constexpr float PRIZE_SCALE = 0.9f;

    ChongZhiYouLiListRender() = delete;

    static void fill(kit::Cell& cell, const Row& row);
    // How the claim button looks and whether it takes taps.
    static Button buttonOf(const Row& row);
    // "可领：" + claims + "次" for a per-amount tier; empty for a cumulative one.
    static std::string claimsText(const Row& row);
    // The reward cell's code of a prize: silver -2, gold -3, else the item id.
    static int iconIdOf(const Prize& prize);
    // A tap on the enabled button; false when the guard or the state lets nothing through.
    static bool claim(const Row& row);
    // A tap on a prize: its information window or notice, by its kind.
    static void showPrize(const Prize& prize);
};

}  // namespace client::ui::displays::chongzhiyouli
