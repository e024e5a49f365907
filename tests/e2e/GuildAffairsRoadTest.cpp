// The guild hub's affairs end to end on a headless stage against the local game world, by
// taps: a captain founds a guild and, as its leader, approves one applicant and rejects the
// others; builds once plainly and sees his event; takes the rock-paper-scissors seat, comes
// back after the round has run on the world's clock to its result and reads the record; and on
// the ranking opens a guild's row, its details and its leader's line-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/family/FamilyCaiQuanPage.h"
#include "client/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyInfoPopWindow.h"
#include "client/ui/displays/family/FamilyJianShePage.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "client/ui/displays/family/FamilyRankPage.h"
#include "client/ui/displays/family/FamilyShenQingPage.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "engine/ui/TextInput.h"
#include "support/GuildRoad.h"

namespace {

using client::ui::components::KLButton;
using namespace client::ui::displays::family;

constexpr std::int64_t MINUTE_MS = 60LL * 1000;
constexpr int GUILD = 34;

class GuildAffairsRoadTest : public e2e::GuildRoad {
protected:
    GuildAffairsRoadTest() {
        packArt = true;
        seedPlayer({{"level", 20}, {"vip", 2}, {"yuanbao", 1000}});
        // A founded guild starts at level 2, where the rock-paper-scissors opens.
        seedWorld({{"guild", {{"foundedLevel", 2}}}});
        startWorldClockAt(1773300000000);
    }
    engine::display::DisplayObject* backButton() const override {
        if (auto* p = page<FamilyShenQingPage>()) return p->backButton();
        if (auto* p = page<FamilyJianShePage>()) return p->backButton();
        if (auto* p = page<FamilyCaiQuanPage>()) return p->backButton();
        if (auto* p = page<FamilyRankPage>()) return p->backButton();
        return nullptr;
    }
    static std::vector<std::string> applicantNames() {
        std::vector<std::string> out;
        auto* applications = page<FamilyShenQingPage>();
        if (applications && applications->list())
            for (const auto& row : applications->list()->rows()) out.push_back(row.sname);
        return out;
    }
    // The row of an applicant and its buttons: approve, then reject.
    std::vector<KLButton*> applicantButtons(const std::string& name) {
        auto* list = page<FamilyShenQingPage>()->list();
        auto* cell = rowWhere(*list, [&](const FamilyShenQingPage::Row& row) { return row.sname == name; });
        return cell ? testsupport::allOn<KLButton>(*cell) : std::vector<KLButton*>{};
    }
};

TEST_F(GuildAffairsRoadTest, TheLeaderAdmitsBuildsPlaysAndLooksAtTheRanking) {
    reachHomePastTutorial("clan001");
    foundGuild();

    // Applications: three development players applied at once.
    openFromHub(FamilyContent::MANAGEMENT, "0508");
    ASSERT_TRUE(framesUntil([] { return applicantNames().size() == 3; }));
    EXPECT_EQ(applicantNames(), (std::vector<std::string>{"海鸥", "北风", "飞鱼号船长"})) << "by level";
    auto buttons = applicantButtons("北风");
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(tapOn(buttons[0]));
    ASSERT_TRUE(framesUntil([] { return applicantNames().size() == 2; }));
    ASSERT_EQ(commands(GUILD, 6).size(), 1u);
    EXPECT_EQ(commands(GUILD, 6)[0]["player_id"], 800103);
    buttons = applicantButtons("海鸥");
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(tapOn(buttons[1]));
    ASSERT_TRUE(framesUntil([] { return applicantNames().size() == 1; }));
    EXPECT_EQ(commands(GUILD, 7).size(), 1u);
    ASSERT_TRUE(tapOn(page<FamilyShenQingPage>()->rejectAllButton()));
    ASSERT_TRUE(framesUntil([] { return applicantNames().empty(); }));
    EXPECT_EQ(commands(GUILD, 24).size(), 1u);

    // Construction: once, plainly; the event shows and a second press is refused on the page.
    openFromHub(FamilyContent::CONSTRUCTION, "0511");
    ASSERT_TRUE(tapWhenUp([] { return page<FamilyJianShePage>()->plainButton(); }));
    ASSERT_TRUE(framesUntil([] {
        auto* events = page<FamilyJianShePage>()->events();
        return events && !events->rows().empty() && events->rows()[0].text.find("建设了联盟") != std::string::npos;
    }));
    EXPECT_TRUE(noticed(FamilyJianShePage::DONE));
    ASSERT_EQ(commands(GUILD, 12).size(), 1u);
    EXPECT_EQ(commands(GUILD, 12)[0]["type"], 0);
    EXPECT_GT(page<FamilyJianShePage>()->contrib(), 0);
    ASSERT_TRUE(tapOn(page<FamilyJianShePage>()->goldButton()));
    EXPECT_TRUE(noticed(FamilyJianShePage::BUILT));
    EXPECT_EQ(commands(GUILD, 12).size(), 1u);

    // Rock-paper-scissors: the free seat, the hand, the round on the world's clock.
    openFromHub(FamilyContent::CAIQUAN, "0512");
    ASSERT_TRUE(tapWhenUp([] { return page<FamilyCaiQuanPage>()->playButton(); }));
    ASSERT_TRUE(framesUntil([&] {
        auto* hand = popUp<FamilyCaiQuanPopWindow>();
        return hand && hand->handButton(1);
    }));
    EXPECT_FALSE(popUp<FamilyCaiQuanPopWindow>()->attacker());
    ASSERT_TRUE(tapOn(popUp<FamilyCaiQuanPopWindow>()->handButton(1)));
    ASSERT_TRUE(framesUntil([] { return page<FamilyCaiQuanPage>()->countdownRunning(); }));
    EXPECT_FALSE(page<FamilyCaiQuanPage>()->playButton()->isEnabled()) << "the player holds the seat";
    EXPECT_EQ(page<FamilyCaiQuanPage>()->seatName(true)->text(), data().player->name.value_or(""));

    stepWorldClock(61 * MINUTE_MS);
    ASSERT_TRUE(tapOn(page<FamilyCaiQuanPage>()->recordButton()));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyCaiQuanResultPopWindow>() != nullptr; }));
    ASSERT_TRUE(framesUntil([] {
        auto* record = popUp<FamilyCaiQuanZhanJiPopWindow>();
        return record && record->list();
    }));
    EXPECT_EQ(popUp<FamilyCaiQuanZhanJiPopWindow>()->list()->size(), 1u) << "the recruit's challenge";

    // The ranking: the own guild's strip, a row's details and its leader's line-up.
    ASSERT_TRUE(tapOn(popUp<FamilyCaiQuanZhanJiPopWindow>()->closeButton()));
    ASSERT_TRUE(tapWhenUp([] {
        auto* result = popUp<FamilyCaiQuanResultPopWindow>();
        return result ? result->closeButton() : nullptr;
    }));
    openFromHub(FamilyContent::RANKING, "0509");
    ASSERT_TRUE(framesUntil([] { return page<FamilyRankPage>()->list()->size() == 4; }));
    EXPECT_EQ(page<FamilyRankPage>()->stripTexts()[1], "新盟");
    auto* first = cellOf(*page<FamilyRankPage>()->list(), 0);
    ASSERT_TRUE(tapOn(first));
    ASSERT_TRUE(framesUntil([] { return page<FamilyRankPage>()->list()->rows()[0].open; }));
    auto rowButtons = testsupport::allOn<KLButton>(*cellOf(*page<FamilyRankPage>()->list(), 0));
    ASSERT_EQ(rowButtons.size(), 2u);
    ASSERT_TRUE(tapOn(rowButtons[1]));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyInfoPopWindow>() != nullptr; }));
    ASSERT_TRUE(tapOn(popUp<FamilyInfoPopWindow>()->closeButton()));
    settle();
    rowButtons = testsupport::allOn<KLButton>(*cellOf(*page<FamilyRankPage>()->list(), 0));
    ASSERT_TRUE(tapOn(rowButtons[0]));
    ASSERT_TRUE(framesUntil([] { return popUp<client::ui::displays::pop::ShowTeamPopWindow>() != nullptr; }, 15000));
}

}  // namespace
