#pragma once

#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components

namespace client::ui::displays::family::chuangguan {

// What claiming the day's war prize brought: the chests the guild receives (the leader hands
// them out later) and the silver and stage prize items of the player's own team. Its button asks
// for the war's replay, which the war page under it takes.
class FamilyGuanZhanAndLingJiangPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "观战并领奖";
    static constexpr const char* GUILD_GAINS = "联盟获得战利品(由盟主分配)：";
    static constexpr const char* TEAM_GAINS = "本队参战获得：";
    static constexpr const char* COUNT = "数量：{0}";
    static constexpr long long SILVER = -2;
    static constexpr float HEIGHT = 700;

    explicit FamilyGuanZhanAndLingJiangPopWindow(net::data::banghui::BangWarPrize prize);
    ~FamilyGuanZhanAndLingJiangPopWindow() override;

    void configUI() override;

    // One item row: the item, its name and its count line.
    struct ItemLine {
        long long itemId = 0;
        std::string name;
        std::string count;
    };
    // The three rows from the war sheet's items: the guild's chests, then silver and the stage
    // prize of the team. An id the sheet lacks is 0 (the row shows no picture and no name).
    static std::vector<ItemLine> linesOf(const net::data::banghui::BangWarPrize& prize);

    components::KLButton* okButton() const { return _ok.get(); }

private:
    net::data::banghui::BangWarPrize _prize;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
