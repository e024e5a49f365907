#pragma once

#include <string>

#include "client/ui/data/VipDataManager.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit
namespace client::ui::displays::chongzhi {
class ChongZhiRoad;
}  // namespace client::ui::displays::chongzhi

namespace client::ui::displays::pop {

// One row of the recharge list: the first-recharge entry with its gifts (and its claim button
// once there is something to claim), or a price tier with its gold pile, price, gold, bonus
// and recharge button. A tier's tap goes down the road of its holder.
class ChongZhiPopElementRender {
public:
    static constexpr float FIRST_HEIGHT = 170;
    static constexpr float TIER_HEIGHT = 112;
    static constexpr const char* ATLAS = "ui_chongzhi";
    static constexpr const char* FIRST_CAPTION = "首次充值奖励";

    ChongZhiPopElementRender() = delete;

    static float renderHeight(const data::VipDataManager::Entry& entry);
    static void fill(kit::Cell& cell, const data::VipDataManager::Entry& entry, chongzhi::ChongZhiRoad& road);
    // The gold pile of a price: below 100, 500 and 1000 yuan, and above.
    static const char* goldPicture(int value);
    static std::string bonusText(int zengsong);
};

}  // namespace client::ui::displays::pop
