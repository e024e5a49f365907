#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::battle {
class BattlePaihangPrize;
}  // namespace client::net::data::battle

namespace client::ui::displays::pop {

// "排行奖励": the prize of the player's place in the last blood-battle ranking, gold and silver,
// with its claim button as the only way out. It is built complete when it is made.
class XueZhanRankPrizeWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "排行奖励";

    explicit XueZhanRankPrizeWindow(std::shared_ptr<net::data::battle::BattlePaihangPrize> prize);
    ~XueZhanRankPrizeWindow() override;

    static std::string congratulation(int rank);

    void configUI() override;
    // Claims the prize and closes.
    void claim();

private:
    std::shared_ptr<net::data::battle::BattlePaihangPrize> _prize;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
