// The story missions end to end by taps against the local game world: a new player goes from
// home to the story map and the first chapter, fights its first mission and watches the fight
// to its result page, comes back to the chapter with the mission won and stamina spent, quick
// battles it, wins the rest of the chapter with three stars, reads the chapter's story talk
// once and eats the chapter meal.
#include "support/NewPlayerRoad.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/fight/FightTimeline.h"
#include "client/idea/fb/EnterFBWindow.h"
#include "client/idea/fb/FBPage.h"
#include "client/idea/fb/FBSubPage.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/displays/war/QuestTimePopWindow.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/SuZhanPopWindow.h"
#include "client/ui/displays/war/WarListCell.h"
#include "client/ui/displays/war/WarPage.h"
#include "client/ui/displays/war/WarSubPage.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/warbook/WarBookItemRender.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/pop/LevelUpWindow.h"
#include "client/ui/displays/secretshop/CorvassePage.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/displays/title/BaseInfoView.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace {

using namespace e2e;
using client::game::dataCenter::ClientDataType;
using client::idea::fb::EnterFBWindow;
using client::idea::fb::FBPage;
using client::idea::fb::FBSubListCell;
using client::idea::fb::FBSubPage;
using client::ui::components::KLPopUpManager;
using client::ui::displays::war::JuQingView;
using client::ui::displays::war::WarListCell;
using client::ui::displays::war::WarPage;
using client::ui::displays::war::WarSubPage;

class StoryRoadTest : public NewPlayerRoad {
protected:
    StoryRoadTest() { packArt = true; }

    std::shared_ptr<client::net::data::quest::QuestData> progress() { return data().get(ClientDataType::CHAPTER_DATA); }
    int starOf(int chapter, int mission) {
        const auto held = progress();
        const auto* c = held ? held->chapter(chapter) : nullptr;
        const auto* m = c ? c->mission(mission) : nullptr;
        return m ? m->star : -1;
    }
    // A new player on the first chapter's page, from home through the story map.
    void toFirstChapter() {
        reachHomePastTutorial("story001", "storypw1");
        openFirstChapter();
    }
    void openFirstChapter() {
        // Home to the story map: the first chapter is current, the others locked.
        ASSERT_TRUE(openFromBottomBar("03"));
        ASSERT_TRUE(waitFor(
            [&] { return page<WarPage>() && page<WarPage>()->list() && page<WarPage>()->list()->size() == 3; }));
        EXPECT_EQ(ui()->nowPageIndex(), "03");
        const auto rows = page<WarPage>()->list()->rows();
        EXPECT_EQ(rows[0].state, client::ui::data::WarDataManager::MAP_CURRENT);
        EXPECT_EQ(rows[2].state, client::ui::data::WarDataManager::MAP_LOCKED);
        waitMs(300);
        ASSERT_TRUE(tapOn(page<WarPage>()->list()->cellAt(0)));
    }
    WarSubPage* chapterPage() { return ui()->nowPageIndex() == "0302" ? page<WarSubPage>() : nullptr; }
    // The chapter page's cell of a row once the page has its rows.
    WarListCell* cell(std::size_t row) {
        WarSubPage* sub = chapterPage();
        if (!sub || sub->cells().size() <= row) return nullptr;
        WarListCell* found = sub->cells()[row].get();
        return found && found->state() != 0 ? found : nullptr;
    }
    // A tap on the cell itself, away from its buttons: on its left end.
    bool tapCell(WarListCell* target) {
        if (!target) return false;
        engine::testing::validateAll(*stage);
        engine::testing::tapAt(*stage, target->localToGlobal({30, 5}));
        turn();
        return true;
    }
    // The fight of a mission by its fight button, watched to the result page and left by its OK
    // button; the windows queued meanwhile are closed. Returns the talks read on the way.
    int fightMission(std::size_t row) {
        EXPECT_TRUE(waitFor([&] { return cell(row) && cell(row)->mainButton(); }));
        return watchFight(cell(row)->mainButton(), "0302");
    }
    // The first mission fought, then quick battled from its expanded cell; the windows closed.
    void fightAndQuickBattleFirstMission() {
        fightMission(0);
        ASSERT_TRUE(tapCell(cell(0)));
        ASSERT_NE(cell(0)->suZhanButton(), nullptr);
        ASSERT_TRUE(tapOn(cell(0)->suZhanButton()));
        ASSERT_TRUE(
            waitFor([] { return KLPopUpManager::getPopUpByClassName<client::ui::displays::war::SuZhanPopWindow>(); }));
        ASSERT_TRUE(settle());
        closeWindows();
    }
    // A fight from its button, watched to the result page and left by its OK button back to
    // the page it came from; the windows queued meanwhile are closed. The talks read.
    int watchFight(engine::display::DisplayObject* button, const std::string& back,
                   const std::function<void()>& beforeClosing = {}) {
        client::fight::FightTimeline timeline;
        EXPECT_TRUE(tapOn(button));
        EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "07"; }));
        for (int s = 0; s < 120 && ui()->nowPageIndex() != "0701"; ++s) {
            waitMs(500);
            settle();
        }
        EXPECT_EQ(ui()->nowPageIndex(), "0701");
        EXPECT_EQ(timeline.texts("route"), std::vector<std::string>{"route 0701"});
        waitMs(1500);
        auto* result = page<client::ui::displays::fight::FightResultPage>();
        EXPECT_NE(result, nullptr);
        EXPECT_TRUE(tapOn(testsupport::findOn(result, "btn_ok")));
        EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == back; }));
        if (beforeClosing) beforeClosing();
        return closeWindows();
    }
    // Closes every window over the page, reading a story talk to its end; the talks read.
    int closeWindows() {
        int talks = 0;
        for (int guard = 0; guard < 20; ++guard) {
            waitMs(300);
            if (auto* talk = KLPopUpManager::getPopUpByClassName<JuQingView>()) {
                ++talks;
                for (int lines = 0; lines < 60 && KLPopUpManager::getPopUpByClassName<JuQingView>() == talk; ++lines)
                    tapAt(320, 900);
                continue;
            }
            auto* window = KLPopUpManager::getPopUpByClassName<client::ui::components::KLPopupWindow>();
            if (!window) break;
            tapOn(window->closeButton());
        }
        return talks;
    }
    void tapAt(float x, float y) {
        engine::testing::validateAll(*stage);
        engine::testing::tapAt(*stage, {x, y});
        turn();
    }
};

TEST_F(StoryRoadTest, ANewPlayerFightsTheFirstChapterQuickBattlesReadsItsStoryAndEatsItsMeal) {
    toFirstChapter();
    const int stamina = data().player->tili;
    // The chapter page: the first mission to fight and the second locked.
    ASSERT_TRUE(waitFor([&] { return cell(1) != nullptr; }));
    EXPECT_EQ(page<WarSubPage>()->title()->text(), "启航");
    EXPECT_EQ(cell(0)->data().star, 0);
    EXPECT_EQ(cell(1)->data().star, -1);

    EXPECT_EQ(fightMission(0), 0);
    EXPECT_GE(starOf(1, 0), 1);
    EXPECT_EQ(data().player->tili, stamina - 2);
    ASSERT_TRUE(waitFor([&] { return cell(1) && cell(1)->data().star == 0; }));
    EXPECT_EQ(cell(0)->starCount(), starOf(1, 0));

    // The quick battle of the won mission, from its expanded cell; the cool-down starts.
    ASSERT_TRUE(tapCell(cell(0)));
    ASSERT_TRUE(cell(0)->isSelected());
    ASSERT_NE(cell(0)->suZhanButton(), nullptr);
    EXPECT_EQ(cell(0)->suZhanLabel()->text(), "速战9次");
    ASSERT_TRUE(tapOn(cell(0)->suZhanButton()));
    // The level-up's recharge-rebate query may answer first: wait for the quick battle's own reply.
    ASSERT_TRUE(
        waitFor([] { return KLPopUpManager::getPopUpByClassName<client::ui::displays::war::SuZhanPopWindow>(); }));
    ASSERT_TRUE(settle());
    auto* sweep = KLPopUpManager::getPopUpByClassName<client::ui::displays::war::SuZhanPopWindow>();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->list()->size(), 9u);
    EXPECT_EQ(data().warData->suZhanCD, 300);
    closeWindows();

    // The rest of the chapter; the story talk of the completed chapter comes after the fight.
    int talks = fightMission(1);
    talks += fightMission(2);
    EXPECT_EQ(talks, 1);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(starOf(1, m), 3) << m;

    // The meal, once every mission has three stars.
    ASSERT_TRUE(waitFor([&] { return cell(3) && cell(3)->state() == client::ui::data::WarDataManager::ROW_MEAL; }));
    EXPECT_TRUE(cell(3)->data().canEat);
    const int before = data().player->tili;
    ASSERT_TRUE(tapOn(cell(3)->mainButton()));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(noticed(client::ui::data::WarDataManager::MEAL_NOTICE));
    waitMs(1500);
    EXPECT_EQ(data().player->tili, before + 10);
    EXPECT_TRUE(progress()->chapter(1)->eated);
    EXPECT_EQ(commands(4, 5).size(), 1u);
}

TEST_F(StoryRoadTest, ANewPlayerEntersTheFirstDungeonWinsAStarAndResetsIt) {
    // The first mission and its quick battle bring the crew to level 10, where dungeons open.
    toFirstChapter();
    ASSERT_NO_FATAL_FAILURE(fightAndQuickBattleFirstMission());
    waitMs(1500);
    ASSERT_GE(data().player->level, 10);

    // Home, the dungeon button, the list: the first dungeon open, the second not yet.
    ui()->swapPage("01");
    waitMs(500);
    ASSERT_TRUE(tapOn(testsupport::findOn(page<client::ui::displays::index::FirstPage>(), "btnFB")));
    ASSERT_TRUE(
        waitFor([&] { return ui()->nowPageIndex() == "9901" && page<FBPage>() && page<FBPage>()->dungeonButton(1); }));
    waitMs(300);
    EXPECT_TRUE(page<FBPage>()->dungeonButton(0)->isEnabled());
    EXPECT_FALSE(page<FBPage>()->dungeonButton(1)->isEnabled());
    ASSERT_TRUE(tapOn(page<FBPage>()->dungeonButton(0)));
    auto* enter = KLPopUpManager::getPopUpByClassName<EnterFBWindow>();
    ASSERT_NE(enter, nullptr);
    ASSERT_TRUE(tapOn(enter->enterButton()));

    // The dungeon's page: its description, the first mission and the return row.
    auto sub = [&] { return ui()->nowPageIndex() == "9902" ? page<FBSubPage>() : nullptr; };
    ASSERT_TRUE(waitFor([&] { return sub() && sub()->cells().size() == 3; }));
    waitMs(300);
    FBSubListCell* first = sub()->cells()[1].get();
    ASSERT_NE(first->fightButton(), nullptr);
    watchFight(first->fightButton(), "9902");
    ASSERT_TRUE(waitFor([&] { return sub() && sub()->cells().size() == 4; }));
    EXPECT_GE(sub()->cells()[1].get()->starCount(), 1);
    EXPECT_EQ(sub()->cells()[1].get()->data().challengeTimes, 1);

    // Back to the list by the return row, and one reset of the dungeon for gold.
    ASSERT_TRUE(tapOn(sub()->cells()[3].get()->returnButton()));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "9901"; }));
    waitMs(300);
    ASSERT_TRUE(tapOn(page<FBPage>()->dungeonButton(0)));
    enter = KLPopUpManager::getPopUpByClassName<EnterFBWindow>();
    ASSERT_NE(enter, nullptr);
    ASSERT_TRUE(tapOn(enter->resetButton()));
    waitMs(800);
    auto* confirm = testsupport::findOn<client::croe::PopNoticeWindow>(*stage);
    ASSERT_NE(confirm, nullptr);
    const int gold = data().player->yuanbao;
    ASSERT_TRUE(tapOn(confirm->okButton()));
    ASSERT_TRUE(settle());
    waitMs(1500);
    EXPECT_EQ(commands(99, 5).size(), 1u);
    EXPECT_EQ(data().player->yuanbao, gold - 20);
}

TEST_F(StoryRoadTest, TheHandbookOpensFromTheHomeMenuWithTheCrewOwnedAndMet) {
    using client::ui::displays::warbook::WarBookItemRender;
    using client::ui::displays::warbook::WarBookPage;
    toFirstChapter();
    fightMission(0);
    ui()->swapPage("01");
    ASSERT_TRUE(openFromHomeMenu("0106"));
    auto book = [&] { return ui()->nowPageIndex() == "0106" ? page<WarBookPage>() : nullptr; };
    // The crew grid fills when the collection arrives: every crew member of the tables.
    const auto crewCount = int(client::common::dat::DatTool::getAllRoleId().size());
    ASSERT_GT(crewCount, 0);
    ASSERT_TRUE(waitFor([&] { return book() && book()->grid(0) && book()->grid(0)->numElements() == crewCount; }));
    EXPECT_TRUE(book()->showsGrid(0));
    std::map<long long, int> shows;
    std::map<long long, std::size_t> masks;
    for (int i = 0; i < book()->grid(0)->numElements(); ++i)
        if (auto* entry = dynamic_cast<WarBookItemRender*>(book()->grid(0)->getElementAt(i))) {
            shows[entry->id()] = entry->show();
            masks[entry->id()] = entry->getChildrenByName(WarBookItemRender::LAYER_BG_MASK)
                                     .value_or(std::vector<engine::display::DisplayObject*>{})
                                     .size();
        }
    const auto team = data().get(ClientDataType::TEAM_RES);
    ASSERT_TRUE(team && team->team.members.at(0));
    EXPECT_EQ(shows[team->team.members.at(0)->role.role_id], WarBookItemRender::SHOW_OWNED);
    EXPECT_EQ(shows[10000101], WarBookItemRender::SHOW_SEEN) << "the enemy of the first mission";
    EXPECT_EQ(shows[10000106], WarBookItemRender::SHOW_NONE);
    EXPECT_EQ(masks[10000101], 1u) << "a met entry is dimmed";
    EXPECT_EQ(masks[team->team.members.at(0)->role.role_id], 0u) << "an owned one is not";
    EXPECT_EQ(commands(3, 8).size(), 1u);

    // A tap on a met or owned entry opens its view-only window, which closes again by its button.
    const auto tapFirstMet = [&](int tab) -> long long {
        for (int i = 0; i < book()->grid(tab)->numElements(); ++i) {
            auto* entry = dynamic_cast<WarBookItemRender*>(book()->grid(tab)->getElementAt(i));
            if (entry && entry->opens()) return tapOn(entry->background()) ? entry->id() : 0;
        }
        return 0;
    };
    const auto close = [&](engine::display::DisplayObject* button) {
        ASSERT_TRUE(tapOn(button));
        waitMs(300);
    };
    const long long crewId = tapFirstMet(WarBookPage::TAB_ROLE);
    ASSERT_NE(crewId, 0);
    waitMs(300);
    auto* crew = KLPopUpManager::getPopUpByClassName<client::ui::displays::team::RoleInfoPanel>();
    ASSERT_NE(crew, nullptr) << "the crew entry opens the crew window";
    EXPECT_EQ(crew->type(), 1) << "view only";
    EXPECT_EQ(crew->role().role_id, crewId);
    EXPECT_EQ(crew->role().level, 1);
    close(crew->closeOnlyButton());
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<client::ui::displays::team::RoleInfoPanel>(), nullptr);

    // The equipment tab asks for its own collection and shows only its grid.
    book()->tabPanel()->setSelectIndex(WarBookPage::TAB_EQUIP);
    ASSERT_TRUE(waitFor([&] { return book()->grid(1) && book()->grid(1)->numElements() > 0; }));
    waitMs(300);
    EXPECT_TRUE(book()->showsGrid(1));
    EXPECT_FALSE(book()->showsGrid(0));
    const long long equipId = tapFirstMet(WarBookPage::TAB_EQUIP);
    ASSERT_NE(equipId, 0) << "the starting equipment is owned";
    waitMs(300);
    auto* piece = KLPopUpManager::getPopUpByClassName<client::ui::displays::equip::EquipInfoPanel>();
    ASSERT_NE(piece, nullptr) << "the equipment entry opens the equipment window";
    EXPECT_EQ(piece->kind(), 3) << "view only";
    close(piece->firstButton());
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<client::ui::displays::equip::EquipInfoPanel>(), nullptr);

    book()->tabPanel()->setSelectIndex(WarBookPage::TAB_SKILL);
    ASSERT_TRUE(waitFor([&] { return book()->grid(2) && book()->grid(2)->numElements() > 0; }));
    waitMs(300);
    const long long skillId = tapFirstMet(WarBookPage::TAB_SKILL);
    ASSERT_NE(skillId, 0) << "the lead's skill is owned";
    waitMs(300);
    auto* skill = KLPopUpManager::getPopUpByClassName<client::ui::displays::skill::SkillInfoPanel>();
    ASSERT_NE(skill, nullptr) << "the skill entry opens the skill window";
    EXPECT_EQ(skill->index(), 101) << "view only";
    EXPECT_EQ(skill->skill().itemid, skillId);
    EXPECT_EQ(skill->skill().level, 1);
}

// The story's windows that sell for gold: a captain (VIP 3) who starts with stamina for one fight
// and one quick battle runs out of both, buys a stamina meal from the cook when he taps a fight,
// and resets the used-up mission's challenges from its gold fight button.
class StoryGoldRoadTest : public StoryRoadTest {
protected:
    void SetUp() override {
        seedPlayer({{"tili", 20}, {"vip", 3}});
        StoryRoadTest::SetUp();
    }
};

TEST_F(StoryGoldRoadTest, OutOfStaminaTheCookSellsAMealAndAUsedUpMissionIsResetForGold) {
    using client::ui::displays::pop::TiLiAddPopWindow;
    using client::ui::displays::war::QuestTimePopWindow;
    toFirstChapter();
    // One fight and a quick battle of nine use the stamina and the ten challenges of the day.
    ASSERT_NO_FATAL_FAILURE(fightAndQuickBattleFirstMission());
    ASSERT_TRUE(waitFor([&] { return data().player->tili == 0 && cell(1); }));

    // A fight with no stamina: the cook's window instead of a fight, with today's meals.
    const std::size_t fights = commands(4, 4).size();
    ASSERT_TRUE(tapOn(cell(1)->mainButton()));
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<TiLiAddPopWindow>(); }));
    auto* cook = KLPopUpManager::getPopUpByClassName<TiLiAddPopWindow>();
    ASSERT_TRUE(waitFor([&] {
        return cook->countField() &&
               cook->countField()->text().starts_with(
                   "已吃<font color='#FF0000'>0</font>份（最多<font color='#FF0000'>3</font>份）");
    }));
    EXPECT_EQ(data().warData->tiliPop.get(), cook);
    EXPECT_EQ(commands(4, 4).size(), fights) << "no fight without stamina";
    const int gold = data().player->yuanbao;
    ASSERT_TRUE(tapOn(cook->restoreButton()));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(waitFor([&] { return data().player->tili == 8; }));
    EXPECT_EQ(data().player->yuanbao, gold - 20);
    EXPECT_EQ(commands(4, 8).size(), 1u);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<TiLiAddPopWindow>(), nullptr);
    EXPECT_EQ(data().warData->tiliPop.get(), nullptr);

    // The meal's stamina fights the next mission from its expanded cell; the chapter comes back
    // with that cell expanded again and the first mission's challenges used up.
    ASSERT_TRUE(tapCell(cell(1)));
    ASSERT_TRUE(cell(1)->isSelected());
    fightMission(1);
    EXPECT_GE(starOf(1, 1), 1);
    ASSERT_TRUE(waitFor([&] { return cell(1) && cell(1)->data().star >= 1 && cell(1)->isSelected(); }));
    EXPECT_EQ(data().player->tili, 6);
    ASSERT_TRUE(waitFor([&] { return cell(0) && cell(0)->data().challengeTimes == 10; }));

    // The used-up mission: its fight button opens the reset window, whose OK pays 10 gold.
    ASSERT_TRUE(tapOn(cell(0)->mainButton()));
    auto* reset = KLPopUpManager::getPopUpByClassName<QuestTimePopWindow>();
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(tapOn(reset->okButton()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(4, 7).back(), (engine::codec::Json{{"chapter", 1}, {"mission", 0}}));
    ASSERT_TRUE(waitFor([&] { return cell(0) && cell(0)->data().challengeTimes == 0; }));
    EXPECT_EQ(cell(0)->data().refreshCount, 1);
    EXPECT_EQ(data().player->yuanbao, gold - 30);
}

// A captain of level 19 near the end of his bar, with stamina short of its cap, and a lead
// near his next level: the secret shop is closed to him; the first mission's win lifts him to 20
// with one level-up window that pays the level's gold and silver, the lead who fought to level 2,
// the secret shop opens, and half an hour later a stamina point has come back, as the top bar's
// information window shows.
class StoryGrowthRoadTest : public StoryRoadTest {
protected:
    void SetUp() override {
        seedPlayer({{"level", 19}, {"weiwang", 450}, {"tili", 40}});
        seedWorld({{"newPlayer", {{"role", {{"exp", 95}}}}}});
        startWorldClockAt(1400000000000LL);
        StoryRoadTest::SetUp();
        // What the game's root installs: the top bar's player block.
        client::ui::displays::title::TitleInfoUI::setInfoViewFactory(
            [](const auto& atlas) { return std::make_unique<client::ui::displays::title::BaseInfoView>(atlas); });
    }
    void TearDown() override {
        client::ui::displays::title::TitleInfoUI::setInfoViewFactory({});
        StoryRoadTest::TearDown();
    }
    client::ui::displays::title::TitleInfoUI* topBar() {
        return testsupport::findOn<client::ui::displays::title::TitleInfoUI>(*stage);
    }
};

TEST_F(StoryGrowthRoadTest, AWinLiftsTheCaptainPastTheOldCapAndTheLeadAndTheSecretShopOpens) {
    using client::ui::displays::pop::LevelUpWindow;
    reachHomePastTutorial("grow0001");
    ASSERT_TRUE(tapHomeTool("btnCorvasse"));
    waitMs(300);
    EXPECT_TRUE(noticed("船员等级达到20级开放"));
    EXPECT_EQ(ui()->nowPageIndex(), "01");

    openFirstChapter();
    const int gold = data().player->yuanbao, silver = data().player->yinbi;
    ASSERT_TRUE(waitFor([&] { return cell(0) && cell(0)->mainButton(); }));
    // Back on the chapter after the fight: one level-up window, for level 20, with its rewards.
    watchFight(cell(0)->mainButton(), "0302", [&] {
        ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<LevelUpWindow>() != nullptr; }));
        waitMs(300);
        const auto shown = testsupport::allOn<LevelUpWindow>(*stage);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->level(), 20);
        EXPECT_TRUE(shown[0]->textField()->text().starts_with("恭喜船长升级到：20级"));
        EXPECT_EQ(shown[0]->goldLabel()->text(), "30");
        EXPECT_EQ(shown[0]->silverLabel()->text(), "10000");
    });
    EXPECT_EQ(data().player->level, 20);
    EXPECT_EQ(data().player->weiwang, 20) << "450 + 160 less the bar of 590";
    EXPECT_EQ(data().player->yuanbao, gold + 30);
    EXPECT_EQ(data().player->yinbi, silver + 100 + 10000);
    ASSERT_TRUE(waitFor([&] {
        auto* bar = topBar() ? dynamic_cast<client::ui::displays::title::BaseInfoView*>(topBar()->infoView()) : nullptr;
        return bar && bar->expBar()->textField()->text() == "20/620";
    })) << "the top bar's experience against level 20's bar";

    // The lead fought and gained his level: the world's member push reached the line-up.
    const auto lineUp = data().get(ClientDataType::TEAM_RES);
    ASSERT_NE(lineUp, nullptr);
    ASSERT_FALSE(lineUp->team.members.value().empty());
    EXPECT_EQ(lineUp->team.members.value()[0].role.level, 2);
    EXPECT_EQ(lineUp->team.members.value()[0].role.exp, 15);

    // The secret shop opens now.
    ASSERT_TRUE(tapHomeTool("btnCorvasse"));
    using client::ui::displays::secretshop::CorvassePage;
    EXPECT_TRUE(waitFor([] { return CorvassePage::onStage() != nullptr; }));

    // Half an hour later a stamina point has come back: the top bar's information window says
    // so, with the cap of level 20.
    stepWorldClock(30LL * 60 * 1000);
    ASSERT_TRUE(tapOn(topBar()));
    using client::ui::displays::pop::InfoPopWindow;
    ASSERT_TRUE(waitFor([] { return KLPopUpManager::getPopUpByClassName<InfoPopWindow>() != nullptr; }));
    waitMs(300);
    const auto lines = KLPopUpManager::getPopUpByClassName<InfoPopWindow>()->lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "体力：39/98"), lines.end()) << testing::PrintToString(lines);
    EXPECT_EQ(data().player->tili, 39);
}

}  // namespace
