#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/qiyu/XueZhanView.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::battle {
class BattleGateInfo;
class BattleNpcInfo;
}  // namespace client::net::data::battle

namespace client::ui::displays::qiyu {

// The gate of a blood-battle run: the run so far and the day's best on the header, the three
// opponents with their anchor multipliers and fight buttons, and the run's anchors and buffs
// in force beside the ranking button. A gate within the skip allowance says so; its fights may
// be skipped from their start.
class XueZhanTeamCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prop2";
    static constexpr int CARDS = 3;

    XueZhanTeamCell_IOS(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleGateInfo> gate);
    ~XueZhanTeamCell_IOS() override;

    static std::string headerText(const net::data::battle::BattleGateInfo& gate);
    static std::string runText(int gates, int stars, int remain);
    // The opponent card: its head, the two numbers about the VS mark, its multiplier and the
    // fight button, which fights the opponent of `index`.
    static components::KLButton& TeamCell(const kit::Builder& card, const Atlas& viewAtlas,
                                          const net::data::battle::BattleNpcInfo& npc, int index, bool skip,
                                          int poolId);

    // Fights the opponent of an index (0 to 2).
    void fight(int index);
    const std::vector<engine::core::NodeRef<components::KLButton>>& fightButtons() const { return _buttons; }
    bool skippable() const { return _skip; }
    void dispose() override;

protected:
    void build(const kit::Builder& page, const Backdrop& bg) override;

private:
    std::shared_ptr<net::data::battle::BattleGateInfo> _gate;
    bool _skip = false;
    common::image::ResTexturePool::Handle _pool;
    std::vector<engine::core::NodeRef<components::KLButton>> _buttons;
};

}  // namespace client::ui::displays::qiyu
