#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/RecruitShow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/team/RoleCardFace.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/Takes.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class TextField;
}  // namespace engine::display
namespace client::ui::components {
class ItemIcon2;
}
namespace client::skills::effects {
class EffectSet;
}

namespace client::ui::displays::team {

// The crew-obtained view "06010105": the recruited member's picture over a black layer, with a
// crew and a continue button. A cash-shop recruit can carry a bonus: six items in two rows that
// a highlight runs over (20 random jumps 100 ms apart, landing on the won item on the 21st), and
// 300 ms after the landing the won item with its reward lines; the buttons show only then.
class RoleGetView : public UIWindow,
                    public kit::Takes<net::data::cashshop::RecruitRes>,
                    public kit::Takes<data::RecruitShow> {
public:
    static constexpr const char* ATLAS = "ui_team";
    static constexpr const char* ROSTER_PAGE = "0101";
    static constexpr const char* TEAM_PAGE = "02";
    static constexpr int GUIDE_STEP = 6;
    static constexpr int GUIDE_TEXT = 5;
    static constexpr int BONUS_CELLS = 6;
    static constexpr int RANDOM_STEPS = 20;
    static constexpr int RESULT_DELAY_MS = 300;

    enum class Phase { Hidden, Shown, Rolling, Landed, Result };

    explicit RoleGetView(int unused = 0);
    ~RoleGetView() override;

    // The view on the stage, or null.
    static RoleGetView* onStage();

    void loadAtlasComplete() override;
    void initUI() override;
    void setData(const std::string& key, const net::data::cashshop::RecruitRes& result) override;
    // Opened after a recruit: the recruit effect plays the member's card while the view waits
    // hidden; when it stops the view shows (and a cash-shop recruit's bonus rolls).
    void setData(const std::string& key, const data::RecruitShow& show) override;
    // The recruit effect has stopped: the view shows, also when it is still being built.
    void reveal();
    void startSoulSelectAnimation();
    void showGuideView();
    void onContinue();
    void onCrew();
    void dispose() override;

    // The page the continue button returns to.
    std::string fromPage = ROSTER_PAGE;

    // The reward lines of a won item: the title and the line under it.
    static std::pair<std::string, std::string> rewardLines(long long itemId, int quantity);
    // The name of a won item by its kind.
    static std::string itemName(long long itemId);

    Phase phase() const { return _phase; }
    // The cells the highlight stood on, in order.
    const std::vector<int>& highlights() const { return _highlights; }
    const RoleCardFace& face() const { return _face; }
    const std::pair<std::string, std::string>& shownReward() const { return _reward; }
    components::KLButton* continueButton() const { return _continueBtn.get(); }
    components::KLButton* crewButton() const { return _crewBtn.get(); }
    bool buttonsShown() const;

protected:
    void initialize() override;

private:
    void build();
    void drawResult();
    void buildBonusBoard();
    void buildButtons(float y);
    void step();
    void showResult();
    void showButtons(bool shown);
    void endEffect();

    std::shared_ptr<const net::data::cashshop::RecruitRes> _data;
    std::unique_ptr<skills::effects::EffectSet> _effect;
    bool _roulette = false;
    Phase _phase = Phase::Hidden;
    bool _built = false;
    bool _drawn = false;
    bool _revealRequested = false;
    // The bonus can be rolled: six items and the won one among them.
    bool _canAnimation = false;
    int _finalSoulPos = -1;
    int _finalSoulCount = -1;
    int _loop = 0;
    std::vector<int> _highlights;
    std::pair<std::string, std::string> _reward;
    std::minstd_rand _random;
    client::common::image::ResTexturePool::Handle _namePool;
    client::common::image::ResTexturePool::Handle _bonusPool;
    RoleCardFace _face;
    std::vector<engine::core::NodeRef<components::ItemIcon2>> _getSoulSelects;
    engine::core::NodeRef<engine::display::DisplayObject> _highlight;
    engine::core::NodeRef<engine::display::DisplayObject> _board;
    engine::core::NodeRef<components::KLButton> _continueBtn;
    engine::core::NodeRef<components::KLButton> _crewBtn;
    kit::PageTimer _resultTimer;
    engine::core::Connection _ticker;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
