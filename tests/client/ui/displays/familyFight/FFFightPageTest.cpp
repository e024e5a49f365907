#include <functional>
#include <set>

#include "../../UiFixture.h"
#include "EffectArt.h"
#include "SkillArt.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/mp3/MP3Player.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/skills/Battle.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/KLWindowType.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/kit/PageSpec.h"
#include "engine/app/Folders.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/TextField.h"
#include "support/StageSearch.h"

namespace {

using client::ui::data::KLUiType;
using client::ui::data::PageKeys;
using client::ui::displays::family::familyFight::FFFightPage;
using client::ui::displays::family::familyFight::FFFightReport;
using client::ui::displays::family::familyFight::FFFightRoleCell;
using engine::codec::Json;

Json team(const std::string& name, std::initializer_list<int> hps, int face = 10000001) {
    Json members = Json::array();
    int i = 0;
    for (int hp : hps) members.push_back({{"face", face + i}, {"name", "水手" + std::to_string(++i)}, {"hp", hp}});
    return {{"name", name}, {"members", members}};
}

Json hit(int from, int fromPos, std::initializer_list<std::pair<int, int>> hits, int skill = 0) {
    Json list = Json::array();
    for (const auto& [pos, damage] : hits) list.push_back({{"pos", pos}, {"damage", damage}});
    return {{"fromTeam", from}, {"fromPos", fromPos}, {"skill", skill}, {"toTeam", 3 - from}, {"toList", list}};
}

// Round 0: a new left team (buffs, faces slide in) kills the right top member; round 1: the
// same left team goes on against five (its rows 3 and 4 have no left side) and takes a group
// hit; round 2: a special round whose damage shows nowhere.
Json warReport(int type = 3) {
    Json round0 = {{"showBuff", 1},
                   {"gate", 3},
                   {"team1", team("怒海联盟", {100, 80, 60})},
                   {"team2", team("", {50, 70}, 20000001)},
                   {"attrs", {5, 6, 7, 8}},
                   {"fight", Json::array({hit(1, 0, {{0, 150}}), hit(2, 1, {{1, 10}}, 21020003)})}};
    Json round1 = {{"showBuff", 0},
                   {"gate", 4},
                   {"team1", team("怒海联盟", {100, 80, 60})},
                   {"team2", team("", {10, 10, 10, 10, 10}, 20000101)},
                   {"fight", Json::array({hit(2, 1, {{0, 30}, {2, 70}}, 21020003), hit(1, 0, {{4, 1}})})}};
    Json round2 = {{"showBuff", 1},
                   {"isSpecial", 1},
                   {"gate", 5},
                   {"team1", team("白鲸号", {40})},
                   {"team2", team("", {40}, 20000201)},
                   {"fight", Json::array({hit(1, 0, {{0, 35}})})}};
    return {{"type", type}, {"rounds", Json::array({round0, round1, round2})}};
}

class FFFightPageTest : public uitest::UiFixture {
protected:
    struct WarPage : uitest::Probe {
        WarPage() : Probe({"ui_home"}) {}
    };

    void SetUp() override {
        UiFixture::SetUp();
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader(reader);
        const auto pack = dir / "app" / "andResources";
        ASSERT_TRUE(respack::writeEffectArt(pack, "/no/such/font.ttf").ok());
        ASSERT_TRUE(respack::writeSkillArt(pack, "/no/such/font.ttf").ok());
        client::skills::battle::BattleRes::setFileReader(
            [this](const std::filesystem::path& file, const std::string&,
                   client::skills::battle::BattleRes::BytesCallback done) { return reader(file, std::move(done)); });
        writeSharedAtlases();
        writeAtlas("ui_home");
        writeAtlas("ui_fight", {"fight_cell_bg", "fight_fail", "fm_ui_btn_jump1", "fm_ui_btn_jump2"});
        writeAtlas("ui_quest_bg_xuezhan");
        ui = &stage->addChild(std::make_unique<client::ui::GameUI>());
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 1);
        ui->registerPages(std::vector<client::ui::kit::PageSpec>{
            client::ui::kit::PageSpec::of<WarPage>(KLUiType::FAMILY_CHUANGGUAN_PAGE)});
        ui->swapPage(KLUiType::FAMILY_CHUANGGUAN_PAGE);
        turns(3);
        auto hooks = client::croe::GameHandle::getInstance().hooks();
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::unique_ptr<engine::display::DisplayObject>();
        };
        client::croe::GameHandle::getInstance().setHooks(std::move(hooks));
    }
    void TearDown() override {
        client::skills::battle::BattleRes::setFileReader({});
        UiFixture::TearDown();
    }
    client::ui::data::WarDataManager& war() { return *client::croe::GameHandle::getInstance().data().warData; }
    FFFightPage* replay() const {
        return dynamic_cast<FFFightPage*>(
            ui->getUiFromStage(client::ui::data::PageClass::of<FFFightPage>(typeid(FFFightPage).name())));
    }
    FFFightPage* open(const Json& json) {
        FFFightReport report;
        report.fromObject(json);
        ui->openPage(PageKeys::FAMILY_FIGHT, report);
        return replay();
    }
    std::string music() const {
        const auto& name = client::common::mp3::MP3Player::getInstance().mp3Name();
        return name ? *name : "";
    }
    // The 100 ms ticker and six frames per tick, until the condition holds (false if never).
    bool until(const std::function<bool()>& done, double seconds = 120) {
        for (int t = 0; t < int(seconds * 10); ++t) {
            if (done()) return true;
            ticks(1);
            turns(6);
        }
        return done();
    }
    bool backOnTheWarPage() const { return ui->nowPageIndex() == KLUiType::FAMILY_CHUANGGUAN_PAGE && !replay(); }

    client::ui::GameUI* ui = nullptr;
    std::vector<std::string> notices;
};

TEST_F(FFFightPageTest, ThePageIsRegisteredFullScreenAndNeverCached) {
    bool found = false;
    for (const auto& row : client::ui::data::PageTable::rows())
        if (row.uiType == KLUiType::FAMILY_FIGHT_PAGE) {
            found = true;
            EXPECT_EQ(row.entry.type, client::ui::data::KLWindowType::FULL_SCREEN);
            EXPECT_EQ(row.entry.isCache, false);
        }
    EXPECT_TRUE(found);
}

// The music and the skip gate by the report's type: type 5 lets the player skip ten seconds
// after the page is built (a tap before says why not), every other type at once. The gate is
// the replay's own: the fight screens' shared skip setting (here 2, twenty seconds) neither
// governs it nor changes while it plays or when it is left before its end.
TEST_F(FFFightPageTest, MusicAndSkipGateByType) {
    struct Case {
        int type;
        const char* music;
        int jumpRound;
        double skipAfter;
    };
    const Case cases[] = {
        {2, "xuezhan", 0, 0},     {3, "xuezhan", 0, 0}, {6, "xuezhan", 0, 0},
        {5, "drusklaixi", 1, 10}, {4, "fight", 0, 0},   {0, "fight", 0, 0},
    };
    constexpr int SHARED = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        notices.clear();
        war().jumpRound = SHARED;
        FFFightPage* page = open(warReport(c.type));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(music(), c.music);
        EXPECT_EQ(page->jumpRound(), c.jumpRound);
        ASSERT_TRUE(until([&] { return page->skipButton() != nullptr; }, 5));
        const auto built = clock.nowMs();
        ASSERT_TRUE(until([&] { return page->skipAllowed(); }, 15));
        EXPECT_NEAR(double(clock.nowMs() - built) / 1000, c.skipAfter, 0.15);
        EXPECT_EQ(war().jumpRound, SHARED);
        ui->swapPage(KLUiType::FAMILY_CHUANGGUAN_PAGE);
        turns(3);
        ASSERT_EQ(replay(), nullptr);
        EXPECT_EQ(war().jumpRound, SHARED) << "left before its end";
    }
    FFFightPage* page = open(warReport(5));
    ASSERT_TRUE(until([&] { return page->skipButton() != nullptr; }, 5));
    page->onSkipTapped();
    EXPECT_EQ(notices, std::vector<std::string>{FFFightPage::SKIP_REFUSED});
    EXPECT_EQ(replay(), page);
}

TEST_F(FFFightPageTest, TheReplayPlaysItsRoundsAndGoesBackToTheWarPage) {
    FFFightPage* page = open(warReport());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(until([&] { return page->rowCount(0) == 3 && page->row(0, 0)->movePro() == 1000; }, 10));
    EXPECT_EQ(page->gateLine(), "当前：第3关");
    EXPECT_EQ(page->teamLine(), "队伍：怒海联盟");
    EXPECT_EQ(page->attrTexts(), (std::array<std::string, 4>{"5", "6", "7", "8"}));
    // Three left members, two right: the third row has no right side.
    EXPECT_EQ(page->row(0, 2)->head(2), nullptr);
    const engine::core::NodeRef<engine::display::DisplayObject> leftFace(page->row(0, 0)->head(1));
    ASSERT_NE(leftFace.get(), nullptr);
    // What each round last showed, sampled while it is the round on screen.
    struct Seen {
        int hp = -1;
        bool mark = false;
    };
    Seen top0, row10, row12;
    auto sample = [&](int round, int i, int team, Seen& seen) {
        if (page->currentRound() != round || !page->row(round, i)) return;
        seen = {page->row(round, i)->curhp(team), page->row(round, i)->defeated(team)};
    };
    ASSERT_TRUE(until([&] {
        sample(0, 0, 2, top0);
        return page->currentRound() == 1;
    }));
    // Damage above the HP shows 0 and the mark.
    EXPECT_EQ(top0.hp, 0);
    EXPECT_TRUE(top0.mark);
    // The continuing round: five rows; the left faces of round 0 stay on screen and play on.
    ASSERT_EQ(page->rowCount(1), 5);
    EXPECT_EQ(page->row(1, 0)->head(1), nullptr);
    EXPECT_NE(page->row(1, 0)->head(2), nullptr);
    EXPECT_NE(page->row(1, 4)->head(2), nullptr);
    ASSERT_NE(leftFace.get(), nullptr);
    EXPECT_NE(leftFace->stage(), nullptr);
    EXPECT_EQ(page->gateLine(), "当前：第4关");
    // Without attrs the four bonuses read 0.
    EXPECT_EQ(page->attrTexts(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    ASSERT_TRUE(until([&] {
        sample(1, 0, 1, row10);
        sample(1, 2, 1, row12);
        return page->currentRound() == 2;
    }));
    // The group hit took 30 and 70 off the left side, the last entry first.
    EXPECT_EQ(row10.hp, 70);
    EXPECT_FALSE(row10.mark);
    EXPECT_EQ(row12.hp, 0);
    EXPECT_TRUE(row12.mark);
    // A new left team: the old faces go.
    turns(2);
    EXPECT_TRUE(!leftFace.get() || leftFace->stage() == nullptr);
    ASSERT_TRUE(until([&] { return backOnTheWarPage(); }));
    EXPECT_EQ(music(), client::common::mp3::MP3Player::MP3_BG);
    EXPECT_EQ(war().jumpRound, client::ui::data::WarDataManager::JUMP_ROUND_REST);
}

// A hit's damage figure rises beside the face it hit: while it is drawn at full strength it
// crosses neither side's name nor hp of its row, for the longest names and five-digit hits.
TEST_F(FFFightPageTest, DamageFiguresRiseClearOfTheNamesAndHp) {
    // The figures' bitmap font, as the app folder holds it, so they are drawn at their size.
    const auto fonts = engine::app::Folders::defaultAppFolder() / "resources" / "fonts";
    ASSERT_TRUE(std::filesystem::is_directory(fonts));
    std::filesystem::create_directories(dir / "app" / "resources");
    std::filesystem::copy(fonts, dir / "app" / "resources" / "fonts", std::filesystem::copy_options::recursive);
    client::ui::fonts::FontManager::reset();
    Json crew = {{"name", "怒海联盟"},
                 {"members", Json::array({{{"face", 10000001}, {"name", "鲨鱼帮主"}, {"hp", 99999}}})}};
    Json guards = {{"members", Json::array({{{"face", 20000001}, {"name", "骷髅船长"}, {"hp", 99999}}})}};
    Json round = {{"showBuff", 1},
                  {"gate", 1},
                  {"team1", crew},
                  {"team2", guards},
                  {"fight", Json::array({hit(1, 0, {{0, 88888}}), hit(2, 0, {{0, 77777}})})}};
    FFFightPage* page = open(Json{{"type", 3}, {"rounds", Json::array({round})}});
    ASSERT_NE(page, nullptr);
    const auto drawn = [](const engine::display::TextField& field) {
        const auto box = field.textBounds();
        const auto from = field.localToGlobal({box.x, box.y});
        const auto to = field.localToGlobal({box.right(), box.bottom()});
        return engine::display::Rectangle{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    // A line's box reaches a few pixels below its glyphs: a rising figure may graze that much.
    constexpr float LEADING = 5;
    std::set<std::string> figures;
    ASSERT_TRUE(until([&] {
        // The page as it is on stage now: once the replay ends it is gone, and so is its row.
        FFFightPage* const shownPage = replay();
        if (auto* row = shownPage ? shownPage->row(0, 0) : nullptr) {
            std::vector<engine::display::TextField*> shown;
            for (auto* field : testsupport::allOn<engine::display::TextField>(*row))
                if (field->stage() && field->visible()) shown.push_back(field);
            for (auto* figure : testsupport::allOn<engine::display::TextField>(*stage)) {
                if (figure->text().rfind('-', 0) != 0 || figure->alpha() < 1 || !figure->stage()) continue;
                figures.insert(figure->text());
                for (auto* text : shown) {
                    const auto overlap = drawn(*figure).intersection(drawn(*text));
                    EXPECT_TRUE(overlap.isEmpty() || overlap.height <= LEADING)
                        << figure->text() << " over " << text->text();
                }
            }
        }
        return backOnTheWarPage();
    }));
    EXPECT_EQ(figures, (std::set<std::string>{"-88888", "-77777"}));
}

TEST_F(FFFightPageTest, ASpecialRoundLeavesEveryHpAsItWas) {
    Json report = warReport();
    report["rounds"] = Json::array({report["rounds"][2]});
    FFFightPage* page = open(report);
    ASSERT_NE(page, nullptr);
    int hp = -1;
    // Read the row's HP just before the page goes.
    ASSERT_TRUE(until([&] {
        if (auto* p = replay(); p && p->row(0, 0)) hp = p->row(0, 0)->curhp(2);
        return backOnTheWarPage();
    }));
    EXPECT_EQ(hp, 40);
}

TEST_F(FFFightPageTest, ASkipDuringTheFirstSlideGoesBackAndStartsNothing) {
    FFFightPage* page = open(warReport(4));
    ASSERT_TRUE(until([&] { return page->skipAllowed(); }, 5));
    ASSERT_EQ(page->battle(), nullptr);
    page->onSkipTapped();
    turns(3);
    EXPECT_TRUE(backOnTheWarPage());
    EXPECT_EQ(music(), client::common::mp3::MP3Player::MP3_BG);
    EXPECT_EQ(war().jumpRound, client::ui::data::WarDataManager::JUMP_ROUND_REST);
    until([] { return false; }, 3);
    EXPECT_TRUE(backOnTheWarPage());
}

// What the server promises but a report may break: no rounds ends the replay at once; an
// action whose actor or skill is missing still takes its damage off the rows; a round without
// anybody counts as arrived and the replay goes on to its end.
TEST_F(FFFightPageTest, BrokenReportsEndOrPlayOnWithoutHanging) {
    open(Json{{"type", 3}, {"rounds", Json::array()}});
    ASSERT_TRUE(until([&] { return backOnTheWarPage(); }, 5));
    Json report = warReport();
    report["rounds"][0]["fight"].push_back(hit(1, 7, {{1, 30}}));
    report["rounds"][0]["fight"].push_back(hit(1, 0, {{1, 5}}, 99999999));
    report["rounds"][1]["fight"] = Json::array({hit(2, 0, {{0, 1}}, 21020003)});
    report["rounds"][2] = {
        {"showBuff", 0}, {"team1", {{"members", Json::array()}}}, {"team2", {{"members", Json::array()}}}};
    FFFightPage* page = open(report);
    ASSERT_TRUE(until([&] { return page->currentRound() == 1; }));
    // Round 0's rows stay (stripped to their left faces) under the continuing round.
    ASSERT_NE(page->row(0, 1), nullptr);
    EXPECT_EQ(page->row(0, 1)->curhp(2), 70 - 30 - 5);
    ASSERT_TRUE(until([&] { return backOnTheWarPage(); }));
}

}  // namespace
