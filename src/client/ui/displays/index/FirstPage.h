#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/ui/displays/UIWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/CountBadge.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Animatable.h"

namespace engine::display {
class Image;
class Sprite;
class Stage;
}  // namespace engine::display
namespace client::net::data::team {
class TeamRes;
}
namespace client::ui::components {
class KLButton;
class ToolBarV;
}  // namespace client::ui::components

namespace client::ui::displays::index {

class ActivityPanel;
class HomeTeam;

// The home page "01": a rocking ship with its scenery, the line-up standing on the deck, a
// vertical tool bar of feature entries (each present when its server switch is on, each gated
// by level), the activity panel that slides out of the bar's last entry, and the badge with the
// number of timed-activity prizes ready to be taken.
class FirstPage : public UIWindow,
                  public engine::display::Animatable,
                  public kit::TakesKey<game::dataCenter::ClientDataType::TEAM_RES>,
                  public kit::TakesKey<game::dataCenter::ClientDataType::REWARD_ITEMS_UPDATE> {
public:
    using TeamRecord = std::shared_ptr<net::data::team::TeamRes>;
    using JsonRecord = std::shared_ptr<engine::codec::Json>;

    static constexpr const char* ATLAS = "ui_index";
    static constexpr const char* TITLE_ATLAS = "ui_title";
    static constexpr float TOOL_BAR_X = 0;
    static constexpr float TOOL_BAR_Y = 170;
    static constexpr float TEAM_ABOVE_BOARD = 60;
    static constexpr double ROCK_STEP = 0.001;
    static constexpr double ROCK_AMPLITUDE = 0.05;
    static constexpr float PANEL_DROP = 10;
    static constexpr float PANEL_SLIDE = 140;
    static constexpr double PANEL_SECONDS = 0.2;

    FirstPage();
    ~FirstPage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::TEAM_RES>, const TeamRecord& data) override;
    void setData(kit::From<game::dataCenter::ClientDataType::REWARD_ITEMS_UPDATE>, const JsonRecord& data) override;
    // Each world or guild chat line while the page is shown: the home page shows no chat.
    void onMessageChat(const std::string& line) { (void)line; }

    void advanceTime(double seconds) override;
    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

    // The ship's rocking draws from this generator (tests seed it).
    void seedRocking(unsigned seed) { _random.seed(seed); }
    double targetAngle() const { return _shipTargetAngle; }

    engine::display::Image* ship() const;
    HomeTeam* homeTeam() const;
    components::ToolBarV* toolBar() const;
    components::KLButton* toolButton(const std::string& name) const;
    ActivityPanel* activityPanel() const;
    engine::display::Sprite* rewardBadge() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildScenery();
    void buildToolBar();
    void rebuildTeam();
    void onToolTap(const std::string& name);
    void toggleActivityPanel();
    void drawReward(const engine::codec::Json& data);
    void drawStoredReward();
    void joinClock();
    void leaveClock();
    double nextTarget();

    TeamRecord _teamRes;
    engine::core::NodeRef<HomeTeam> _homeTeam;
    engine::core::NodeRef<engine::display::Image> _ship;
    double _shipTargetAngle = 0;
    std::minstd_rand _random{std::random_device{}()};
    engine::core::NodeRef<components::ToolBarV> _toolBar;
    engine::core::NodeRef<kit::CountBadge> _rewardBadge;
    engine::core::NodeRef<ActivityPanel> _activityPanel;
    // The stage whose frame clock rocks the ship, while the page is on it.
    engine::core::NodeRef<engine::display::Stage> _clock;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::index
