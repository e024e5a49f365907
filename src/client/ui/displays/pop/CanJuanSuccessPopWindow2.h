#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLootChipCell.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/components/TouchTap.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::fight {
class FightReport;
}
namespace client::net::data::item {
class SimpleItemData;
}
namespace client::skills::effects {
class EffectSet;
}
namespace engine::display {
class Sprite;
class TextField;
}  // namespace engine::display

namespace client::ui::displays::pop {

// The result of a robbery fight (and, while card turning is on, of an arena fight): won or lost,
// the two sides' names, what the robbery took, and after a win three face-down cards of which the
// player turns one to see the fight's prize; the two others then turn to show what they held.
// A lost fight offers the ways to grow stronger instead. The buttons of a live win wait for the
// pick; the replay button plays the fight again, after which the window shows the cards as
// picked.
class CanJuanSuccessPopWindow2 : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui3_lootchip";
    static constexpr const char* WON = "战斗胜利";
    static constexpr const char* LOST = "战斗失败";
    static constexpr const char* PROMPT = "队长请领取战斗奖励:";
    static constexpr const char* LOST_HELP = "报告船长，此次战斗失败了!您可以选择以下方式增强实力。";
    static constexpr const char* NO_LINE_UP = "该队伍无法查看阵容";
    static constexpr const char* PLUNDER = "掠夺";
    static constexpr float HEIGHT = 860;
    static constexpr float CARD_GAP = 125;
    static constexpr int CARDS = 3;
    static constexpr int DECOYS = 33;
    static constexpr double BANNER_DELAY_MS = 500;
    static constexpr int COIN_EFFECT_KEY = 28;

    // A number from `low` to `high`, both included; the window's draws (decoys, the silver
    // caption's odds) come from it, so that tests can name them.
    using Random = std::function<int(int low, int high)>;
    static Random& random();

    CanJuanSuccessPopWindow2(net::data::canjuan::CanjuanRobRes res,
                             std::shared_ptr<const net::data::fight::FightReport> report, bool won, bool robbery);
    ~CanJuanSuccessPopWindow2() override;

    // The robbery line: the fragment taken in red, or the failed robbery.
    static std::string prizeLine(const net::data::canjuan::CanjuanRobRes& res);
    // The decoy a draw of 1 to 33 names: 22010001 upward.
    static int decoyId(int n);
    // A card's caption for a prize: silver by the fight's silver, gold, or the item's name and count.
    static std::string captionOf(int itemId, int count, int meso);

    // A card is picked (a tap on it): every card gets its prize and turns over.
    void pick(int index);
    // Replay mode: the cards show what was picked, at once.
    void resetData();
    void onOk();
    void onReplay();
    void onFormation();
    void onStrengthen();
    void onFoster();

    components::KLLootChipCell* card(int index) const;
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* replayButton() const { return _replay.get(); }
    components::KLButton* formationButton() const { return _formation.get(); }
    bool bannerShown() const;
    std::string bannerText() const;

    void configUI() override;
    void dispose() override;

protected:
    void initialize() override;

private:
    void enableButtons(bool enabled);
    std::unique_ptr<engine::display::DisplayObject> iconOf(int itemId) const;
    void showBanner();
    void leaveTo(const char* page);

    net::data::canjuan::CanjuanRobRes _data;
    std::shared_ptr<const net::data::fight::FightReport> _dataFight;
    bool _type;
    bool _typePage;
    bool _replayMode = false;
    std::vector<std::pair<int, int>> _extra;
    std::array<engine::core::NodeRef<components::KLLootChipCell>, CARDS> _cells;
    std::array<components::TouchTap, CARDS> _taps{components::TouchTap{10, 1e9F}, components::TouchTap{10, 1e9F},
                                                  components::TouchTap{10, 1e9F}};
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _replay;
    engine::core::NodeRef<components::KLButton> _formation;
    engine::core::NodeRef<engine::display::DisplayObject> _result;
    engine::core::NodeRef<engine::display::TextField> _resultText;
    engine::core::NodeRef<engine::display::Sprite> _banner;
    engine::core::NodeRef<engine::display::TextField> _bannerText;
    engine::core::NodeRef<engine::display::DisplayObject> _silverStrip;
    kit::PageTimer _bannerTimer;
    std::unique_ptr<skills::effects::EffectSet> _effect;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
