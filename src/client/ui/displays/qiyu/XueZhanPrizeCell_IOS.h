#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/qiyu/XueZhanView.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::battle {
class BattleNodePrize;
}  // namespace client::net::data::battle

namespace client::ui::displays::qiyu {

// The node prize after every fifth gate: the anchors of the last five gates against the day's
// best; a stretch that beats it shows its prize with the claim button (one claim: the button is
// disabled once pressed), else the continue button. Claiming shows the prize in the items
// window, whose closing, by OK or by its close button, goes on to the run's next step.
class XueZhanPrizeCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prize";
    static constexpr const char* INFO =
        "拥有<font color='#000000'>5、15、30、45个船锚</font>，分别额外获得\n<font "
        "color='#000000'>银币、宝箱、钥匙、元宝</font>";

    XueZhanPrizeCell_IOS(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleNodePrize> prize);
    ~XueZhanPrizeCell_IOS() override;

    static std::string stretchText(int gate, int nodeStars);
    static std::string headingText(int nodeStars, int maxStars);
    // What the items window lists: gold, silver, then the items.
    static std::vector<net::data::item::SimpleItemData> shownItems(const net::data::battle::BattleNodePrize& prize);

    void claim();
    // Asks for the run's next step.
    static void goOn();
    components::KLButton* claimButton() const { return _claim.get(); }
    components::KLButton* continueButton() const { return _continue.get(); }
    void dispose() override;

protected:
    void build(const kit::Builder& page, const Backdrop& bg) override;

private:
    std::shared_ptr<net::data::battle::BattleNodePrize> _prize;
    common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::KLButton> _claim;
    engine::core::NodeRef<components::KLButton> _continue;
};

}  // namespace client::ui::displays::qiyu
