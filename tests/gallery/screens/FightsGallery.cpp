// The fight result page of every fight fixture, as the fight hands over to it.
#include <fstream>
#include <sstream>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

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
    playFixture(GetParam());
    // A cross-server fight leaves straight for the arena page, with no result page.
    if (GetParam() == "kuafu") {
        EXPECT_EQ(ui()->nowPageIndex(), "05");
        return;
    }
    ASSERT_EQ(ui()->nowPageIndex(), "0701");
    auto* result = page<client::ui::displays::fight::FightResultPage>();
    ASSERT_NE(result, nullptr);
    // The result panel hides the battlefield it comes over.
    if (auto* panel = largestPicture(*result)) modalPanel(*panel);
}

INSTANTIATE_TEST_SUITE_P(Fight, GalleryFights,
                         ::testing::Values("quest", "arena", "robbery", "tower", "worldboss", "kuafu", "fbsub"),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

}  // namespace
}  // namespace gallery
