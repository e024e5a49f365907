#pragma once

#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/Takes.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class Sprite;
}

namespace client::ui::displays::fight {

// Page "0701": how a fight ended. Win or loss with the rounds fought and the rating stars, the
// prestige and silver gained, the crew with their experience (after a loss the crew that
// fought, and a way to strengthen it), or the battle tower's anchors. OK returns to the page
// the fight came from; replay plays the same report again.
class FightResultPage : public UIWindow, public kit::Takes<net::data::fight::FightReport> {
public:
    static constexpr const char* ROUNDS_TEXT = "战斗回合数:";
    static constexpr const char* RATING_TEXT = "评分:";
    static constexpr const char* WIN_HEADING = "船员出战奖励";
    static constexpr const char* FAIL_HEADING = "出战船员";
    static constexpr const char* ANCHORS_TEXT = "最终得船锚:";
    static constexpr std::uint32_t HEADING_COLOR = 0x442E13;

    // The page OK leads to: the return page a feature set, else the default of the type (empty
    // for none).
    static std::string targetPage(const net::data::fight::FightReport& report, const std::string& fightFromPage);
    // The rounds as the pictures show them: 1 to 3.
    static int shownRounds(const net::data::fight::FightReport& report);

    FightResultPage();
    ~FightResultPage() override;

    // The entry: the key is ignored.
    void setData(const std::string& key, const net::data::fight::FightReport& report) override;
    void dispose() override;

    const net::data::fight::FightReport* report() const { return _report.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawContent(engine::display::Sprite& panel);
    void drawCrew(engine::display::Sprite& panel);
    void drawButtons(engine::display::Sprite& panel, const kit::Size& panelSize);
    void onOk();
    void onReplay();
    void onStrength();
    void jumpToFromPage();

    std::shared_ptr<const net::data::fight::FightReport> _report;
    std::string _bgAtlas;
    bool _sceneBuilt = false;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::Subscriptions _subscriptions;  // last: gone first
};

}  // namespace client::ui::displays::fight
