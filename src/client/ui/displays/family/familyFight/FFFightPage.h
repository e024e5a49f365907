#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/fight/SkipGate.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "client/ui/displays/family/familyFight/FFFightRoleCell.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/Takes.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::skills {
class Battle;
}
namespace client::skills::effects {
class EffectSet;
}
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class DisplayObject;
class Sprite;
class TextField;
class TouchEvent;
}  // namespace engine::display

namespace client::ui::displays::family::familyFight {

// Page "0515": the replay of the guild's stage-challenge war. Each round's rows (a pair of
// fighters each) slide in, the round plays on the scripted battle driver, every finished
// action takes its damage off the rows (not in a special round), and the gate, the team and
// its four bonuses stand at the bottom. A round whose left team goes on keeps the faces of
// the round before on screen. After the last round, or on a skip once the skip button is
// usable, the page goes back to the war page "0513". Never cached: each replay is a new page.
class FFFightPage : public UIWindow, public kit::Takes<FFFightReport> {
public:
    static constexpr const char* SKIP_REFUSED = "船长，敌况未明，不能跳过战斗";
    static constexpr const char* BG_NAME = "xuezhan";
    static constexpr int ROW_GAP = 2;
    static constexpr int ROW_HEIGHT = 110;
    static constexpr int SLIDE_STEP_MS = 100;

    // The skip setting a report's type starts with (5: ten seconds, every other: at once).
    static int jumpRoundOf(int type);

    FFFightPage();
    ~FFFightPage() override;

    // The only entry; the key is ignored.
    void setData(const std::string& key, const FFFightReport& report) override;
    void initUI() override;
    void dispose() override;

    // What the page shows (tests).
    const FFFightReport& report() const { return _report; }
    int currentRound() const { return _round; }
    int rowCount(int round) const;
    FFFightRoleCell* row(int round, int i) const;
    components::KLButton* skipButton() const;
    bool skipAllowed() const { return _skip.allowed(); }
    // The replay's own skip setting, from its report's type (jumpRoundOf).
    int jumpRound() const { return _jumpRound; }
    bool ended() const { return _ended; }
    skills::Battle* battle() const { return _battle.get(); }
    std::string gateLine() const;
    std::string teamLine() const;
    // The four bonus labels' numbers (HP, attack, defence, MP).
    std::array<std::string, 4> attrTexts() const;
    // The skip button's tap (tests tap it through the stage too).
    void onSkipTapped();

private:
    struct Round {
        std::vector<std::unique_ptr<FFFightRoleCell>> owned;
        std::vector<engine::core::NodeRef<FFFightRoleCell>> rows;
    };
    void buildRounds();
    void showRound(int round);
    void showInfo(const FFFightReportRound& round);
    void onRowArrived(int round);
    void onBattleLoaded();
    void onEffectStop(int index);
    void onSkillOver(int round, int action);
    void onRoundOver(int round);
    void tickSkip();
    void onTouch(engine::display::TouchEvent& event);
    void endReplay();
    void dropPlayback();

    FFFightReport _report;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<engine::display::Sprite> _effectContainer;
    std::unique_ptr<skills::effects::EffectSet> _effects;
    std::unique_ptr<skills::Battle> _battle;
    engine::core::NodeRef<engine::display::Sprite> _rowPanel;
    engine::core::NodeRef<engine::display::Sprite> _info;
    engine::core::NodeRef<engine::display::TextField> _gateText;
    engine::core::NodeRef<engine::display::TextField> _teamText;
    std::array<engine::core::NodeRef<components::KLIconLabel>, 4> _attrs;
    engine::core::NodeRef<components::KLButton> _skipBtn;
    std::vector<Round> _rounds;
    // Per side (left, right): per round, the face images by position.
    std::array<std::vector<std::vector<engine::display::DisplayObject*>>, 2> _faces;
    int _round = -1;
    int _rowsExpected = 0;
    int _rowsArrived = 0;
    bool _hasReport = false;
    bool _built = false;
    bool _ended = false;
    // The skip setting of this replay: it comes with the report, so the page leaves the fight
    // screens' shared one alone while it plays.
    int _jumpRound = 0;
    ::client::fight::SkipGate _skip;
    engine::core::Connection _skipTick;
    engine::core::Connection _rootTouch;
    kit::PageTimer _emptyEnd;
    engine::core::Subscriptions _subscriptions;  // last: gone first
};

}  // namespace client::ui::displays::family::familyFight
