// The fight result page of every fight fixture, as the fight hands over to it.
#include <fstream>
#include <functional>
#include <sstream>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/utils/Constants.h"
#include "engine/display/DisplayObjectContainer.h"
#include "gallery/ArenaSeeds.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

constexpr int KUAFU_TAB = 2;

class GalleryFights : public GalleryFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void playFixture(const std::string& name) {
        std::ifstream in(std::string(TOLVANE_FIGHTS_DIR) + "/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto report = std::make_shared<client::net::data::fight::FightReport>();
        report->fromObject(engine::codec::Json::parse(text.str()));
        client::croe::GameHandle::getInstance().data().fightData->onFight(report);
        settleFrames(60000);
    }
};

TEST_P(GalleryFights, Result) {
    // The captain fought from the arena's cross-server tab, which the arena page opens on again.
    if (GetParam() == "kuafu") {
        seeds::seedArenaPlayer();
        client::croe::GameHandle::getInstance().data().pkData->curPageIndex = KUAFU_TAB;
    }
    playFixture(GetParam());
    // A cross-server fight leaves straight for the arena page, with no result page; the page
    // asks for the ladder again and shows it when it comes.
    if (GetParam() == "kuafu") {
        EXPECT_EQ(ui()->nowPageIndex(), "05");
        client::croe::GameHandle::getInstance().sendDataToUI(client::game::dataCenter::ClientDataType::KUAFU_PK_PLAYER,
                                                             seeds::arenaPanel(9, 1002, 5));
        settleFrames();
        return;
    }
    // A world-boss fight goes back to the boss's fight page, which shows the fight prize.
    if (GetParam() == "worldboss") {
        EXPECT_EQ(ui()->nowPageIndex(), "0502");
        return;
    }
    ASSERT_EQ(ui()->nowPageIndex(), "0701");
    auto* result = page<client::ui::displays::fight::FightResultPage>();
    ASSERT_NE(result, nullptr);
    // The result panel hides the battlefield it comes over.
    auto* panel = largestPicture(*result);
    ASSERT_NE(panel, nullptr);
    modalPanel(*panel);
    // The rating stars stand inside the result panel's border.
    auto* resultPanel = dynamic_cast<engine::display::DisplayObjectContainer*>(result->getChildByName("panel"));
    ASSERT_NE(resultPanel, nullptr);
    ASSERT_GT(resultPanel->numChildren(), 0);
    const auto inside = resultPanel->getChildAt(0)->boundsIn(nullptr);
    const float border = 4 * float(client::utils::Constants::uiScale());
    std::function<void(engine::display::DisplayObject&)> stars = [&](engine::display::DisplayObject& o) {
        if (o.name() == "star") {
            const auto r = o.boundsIn(nullptr);
            EXPECT_TRUE(r.x >= inside.x + border && r.right() <= inside.right() - border)
                << "a star at " << r.x << ".." << r.right() << " meets the border of " << inside.x << ".."
                << inside.right();
        }
        if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* child = c->getChildAt(i)) stars(*child);
    };
    stars(*result);
}

INSTANTIATE_TEST_SUITE_P(Fight, GalleryFights,
                         ::testing::Values("quest", "arena", "robbery", "tower", "worldboss", "kuafu", "fbsub"),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

}  // namespace
}  // namespace gallery
