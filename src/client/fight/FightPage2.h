#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/fight/SkipGate.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Takes.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class Image;
class Sprite;
class TouchEvent;
}  // namespace engine::display
namespace client::ui::components {
class KLButton;
}

namespace client::fight {

class Battle;
class FightIntro;
namespace cards {
class Frame;
}

// Page "07": plays one fight report as an animated card fight. The fight-start banner while
// both line-ups fly in, the banner of round one and the badge of the side that moves first,
// then every round's actions on the fighter cards, with a banner and a new fly-in before the
// later rounds. A skip button, allowed after the delay the starting feature chose, cuts it
// short. At the end it hands over to the result page "0701" or back to the feature.
//
// It plays min(result.round, rounds held) rounds. A report handed over while a fight shows
// replaces it: the page plays the new one from its start.
class FightPage2 : public ui::displays::UIWindow, public ui::kit::Takes<net::data::fight::FightReport> {
public:
    static constexpr const char* SKIP_REFUSED = "船长，敌况未明，不能跳过战斗";
    static constexpr const char* CARD_ATLAS = "resources/ui/ui_fight";
    static constexpr const char* HIT_ATLAS = "resources/skills/bigskill/CommonAttack";
    static constexpr const char* LABEL_ATLAS = "resources/effects/effectnames/effectnames";
    static constexpr int RESULT_DELAY_TICKS = 5;
    static constexpr double FLY_IN_SECONDS = 0.5;
    static constexpr double BADGE_SECONDS = 0.5;

    // The background of a report's type: the chapter's for a story mission, else by type.
    static std::string getBgId(const net::data::fight::FightReport& report);
    // The music of a report's type.
    static const char* musicOf(int type);

    FightPage2();
    ~FightPage2() override;

    // The only entry; the key is ignored.
    void setData(const std::string& key, const net::data::fight::FightReport& report) override;
    // Ends playback without routing anywhere.
    void skipFightScene();
    void dispose() override;

    // For tests and the development switch.
    bool sceneBuilt() const { return _sceneBuilt; }
    bool skipAllowed() const { return _skipGate.allowed(); }
    // The result routing has run.
    bool routed() const { return _phase == Phase::ROUTED; }
    ui::components::KLButton* skipButton() const;
    engine::display::Sprite* effectContainer() const { return _effectContainer.get(); }
    const net::data::fight::FightReport* report() const { return _report.get(); }
    std::vector<cards::Frame*> selfLineup() const;
    std::vector<cards::Frame*> enemyLineup() const;
    // The first-move badge and a team's morale plate (1 or 2), null while there is none.
    const engine::display::Image* badge() const;
    const engine::display::Sprite* moralePlate(int team) const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void startFight();
    void onIntroLoaded();
    void loadFightAssets();
    void onFightAsset();
    // Round 0's line-up and the battle, once the scene and the card atlas are both there.
    void buildFight();
    void onBattleReady();
    void oneEffectStopHandler(int index);
    void startIntro(int index);
    void xianshouAni();
    void createQiShiView();
    // A side's morale plate; shown is the morale as the plate writes it.
    engine::display::Sprite* createQiShiSp(const std::string& name, bool self, const std::string& shown);
    void battleStart(int round = 0);
    void createBattleLineup(int round = 0);
    void unlinkLineups();
    void startLineupEnter();
    void configJumpBtnEnabel();
    void startSkipTick();
    void touchEventHandle(engine::display::TouchEvent& event);
    void btnTouchEventHandle();
    void showResultPage();
    void clearPlayback();
    // Ends what the fight on show holds: its playback, its line-ups and the morale plates.
    void teardownFight();
    void setBackground(const std::shared_ptr<const engine::display::TextureAtlas>& atlas);
    // A page atlas that cannot load: the scene is built without it rather than never.
    void onUiAtlasError();

    std::shared_ptr<const net::data::fight::FightReport> _report;
    std::string _bgId;
    engine::core::NodeRef<engine::display::Sprite> _effectContainer;
    std::unique_ptr<FightIntro> _intro;
    engine::core::Connection _introLoad;
    // Where the report in hand is: waiting for its loads, built and playing, or handed over to
    // where the fight leads (once). A new report starts again from LOADING.
    enum class Phase { LOADING, PLAYING, ROUTED };
    Phase _phase = Phase::LOADING;
    // The three loads a fight is built from, in whatever order they come: the banners (per
    // report), and once for the page, its scene and the fight atlases.
    bool _introLoaded = false;
    bool _sceneBuilt = false;
    bool _fightAssetsIn = false;
    int _fightAssetsPending = 0;
    std::vector<engine::core::Connection> _assetLoads;
    engine::core::Connection _bgLoad;
    engine::core::Connection _atlasErrors;
    engine::core::NodeRef<engine::display::Image> _bg;
    engine::core::NodeRef<engine::display::Image> _badge;
    engine::core::NodeRef<engine::display::Sprite> _qishi1;
    engine::core::NodeRef<engine::display::Sprite> _qishi2;
    engine::core::NodeRef<ui::components::KLButton> _jumpBtn;
    SkipGate _skipGate;
    engine::core::Connection _jumpTick;
    std::unique_ptr<Battle> _battle;
    bool _building = false;
    bool _readyWhileBuilding = false;
    bool _needStartBattle = false;
    int _pendingRound = 0;
    std::vector<engine::core::NodeRef<cards::Frame>> _selfLineup;
    std::vector<engine::core::NodeRef<cards::Frame>> _enemyLineup;
    engine::core::Connection _resultTick;
    engine::core::Connection _rootTouch;
    engine::core::Subscriptions _subscriptions;  // last: gone first
};

}  // namespace client::fight
