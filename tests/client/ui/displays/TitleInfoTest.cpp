/*
 * Checks the title bar inside the home page system by reading back what it shows. The four number
 * labels are read from the bar itself, while name, level and experience are read from a recording
 * block that SetUp injects through the bar's factory. Player stats are pushed as JSON into the
 * shared data, and the bar takes them up only once a full second has passed on the test clock. The
 * last test follows the other direction, from a tap through the query it sends to the window that
 * the reply opens.
 */
#include "HomeFixture.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/title/IBaseInfoView.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace home {
namespace {

using client::net::data::player::TiliRecoverRes;
using client::ui::displays::pop::InfoPopWindow;
using client::ui::displays::title::TitleInfoUI;

// An info block that shows what the bar tells it as one line.
struct InfoLine : engine::display::Sprite, client::ui::displays::title::IBaseInfoView {
    std::string line;
    std::string name;
    // The experience pair starts at -1, so a block that was never given its experience cannot be
    // mistaken for one that was given 0.
    int lv = 0, vipLevel = 0, exp = -1, full = -1;
    void teamName(const std::string& n) override { name = n; }
    void level(int l) override { lv = l; }
    void vip(int v) override { vipLevel = v; }
    void setExp(int current, int max) override { exp = current, full = max; }
};

class TitleInfoTest : public HomeFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that a bar built from then on gets the recording block.
        // block() dereferences its cast without a check and depends on this.
        TitleInfoUI::setInfoViewFactory([](const TitleInfoUI::Atlas&) { return std::make_unique<InfoLine>(); });
        HomeFixture::SetUp();
    }
    void TearDown() override {
        HomeFixture::TearDown();
        // The factory is a static setting that outlives the test, so an empty one replaces it once
        // the base has torn down.
        TitleInfoUI::setInfoViewFactory({});
    }
    // Null while the current page has no bar, as on "02". labels() and block() dereference the
    // result, so call them only with the bar on the stage.
    TitleInfoUI* bar() const {
        return dynamic_cast<TitleInfoUI*>(ui->getUiFromStage(client::ui::data::PageClass::of<TitleInfoUI>("")));
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        // The tests index this order: 0 strength, 1 breath, 2 gold, 3 silver. A missing label
        // becomes "(none)", which fails a comparison readably instead of crashing.
        for (auto* label : {bar()->strengthLabel(), bar()->breathLabel(), bar()->goldLabel(), bar()->silverLabel()})
            texts.push_back(label ? label->text() : "(none)");
        return texts;
    }
    InfoLine& block() const { return *dynamic_cast<InfoLine*>(bar()->infoView()); }
    void push(const std::string& stats) {
        const Json parsed = Json::parse(stats);
        data().updatePlayerState(&parsed);
    }
};

TEST_F(TitleInfoTest, BeforeAnyPlayerTheLabelsShowTheirFirstTexts) {
    go("01");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(labels(), (std::vector<std::string>{"0/30", "0/12", "0", "0"}));
    EXPECT_EQ(block().lv, 0);
}

TEST_F(TitleInfoTest, StatPushesReachTheBarASecondLaterWithTheCapsOfTheNewLevel) {
    login(10);
    go("01");
    EXPECT_EQ(labels(), (std::vector<std::string>{"20/40", "5/12", "100", "5000"}));
    EXPECT_EQ(block().name, "船长");
    EXPECT_EQ(block().lv, 10);
    EXPECT_EQ(block().exp, 40);
    EXPECT_EQ(block().full, 1000);

    // Gold, silver, stamina and the level in one push.
    push(R"({"4": 250, "5": 1234567, "1": 33, "7": 11})");
    after(999);
    EXPECT_EQ(labels()[2], "100");
    after(1);
    // 1234567 holds 123 whole ten thousands, hence "123万". Level 11 came in the same push, so the
    // cap moves from 40 to 41. Breath was not pushed and keeps 5/12.
    EXPECT_EQ(labels(), (std::vector<std::string>{"33/41", "5/12", "250", "123万"}));
    EXPECT_EQ(block().lv, 11);
    EXPECT_EQ(block().full, 1100);
}

TEST_F(TitleInfoTest, APushWhileTheBarIsAwayShowsWhenItReturns) {
    login(10);
    go("01");
    go("02");  // a page without the bar
    ASSERT_EQ(bar(), nullptr);
    push(R"({"4": 999})");
    // The second runs out with no bar on the stage, so the returning bar has to take its gold from
    // the kept data.
    after(1000);
    go("01");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(labels()[2], "999");
}

TEST_F(TitleInfoTest, ALevelWithoutARowShowsTheValuesWithoutCaps) {
    login(10);
    go("01");
    push(R"({"7": 99, "1": 7})");
    after(1000);
    EXPECT_EQ(labels()[0], "7");
    EXPECT_EQ(block().lv, 99);
    EXPECT_EQ(block().full, 1000);  // the bar keeps the last full bar it had
}

TEST_F(TitleInfoTest, SilverAboveAMillionShowsWholeTenThousands) {
    // The limit itself is still written in full: 1000000 stays as it is and 1000001 becomes
    // "100万". The remainder is dropped, not rounded, so 12345678 gives 1234.
    struct Case {
        int yinbi;
        const char* shown;
    } cases[] = {{0, "0"}, {1000000, "1000000"}, {1000001, "100万"}, {12345678, "1234万"}, {-5, "-5"}};
    for (const Case& c : cases) EXPECT_EQ(TitleInfoUI::silverText(c.yinbi), c.shown) << c.yinbi;
}

TEST_F(TitleInfoTest, ATapAsksForTheRecoveryTimesAndOneWindowOpensForTwoReplies) {
    cmd.answer(3, 14,
               Json::array({devserver::CmdService::packet(
                   3, 14, {{"nextTiliInc", 30}, {"tiliFullSec", 600}, {"nextYizhiInc", 0}, {"YizhiFullSec", 0}})}));
    login(10);
    go("01");
    auto& manager = *data().infoPopData;
    // Waits until the query's reply has been handled (the busy overlay is gone).
    auto answered = [&](std::size_t queries) {
        // The argument is the running total of queries in this test, which is why the calls pass
        // 1, 2 and 3.
        commandsAfter(queries);
        testsupport::pumpUntil(client::croe::loading::URLLoaderManage::instance().httpClient(),
                               [] { return !client::ui::components::Loading::isLoading(); });
        turn();
    };
    ASSERT_TRUE(tap(*bar()));
    answered(1);
    const auto sent = cmd.commands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(action(sent[0]), "3/14");
    EXPECT_EQ(sent[0].formValue("data"), "{}");
    auto* window = dynamic_cast<InfoPopWindow*>(manager.pop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->recovery().nextTiliInc, 30);
    EXPECT_EQ(window->recovery().tiliFullSec, 600);

    // A second query while the window is open opens no second one.
    manager.requestTiliRecoverQuery();
    answered(2);
    EXPECT_EQ(manager.pop(), window);
    // Once the window has left the screen, by any way, the next reply opens a new one.
    client::ui::components::KLPopUpManager::removePopUp(*manager.pop(), true);
    turn();
    EXPECT_EQ(manager.pop(), nullptr);
    manager.requestTiliRecoverQuery();
    answered(3);
    EXPECT_NE(dynamic_cast<InfoPopWindow*>(manager.pop()), nullptr);
}

}  // namespace
}  // namespace home
