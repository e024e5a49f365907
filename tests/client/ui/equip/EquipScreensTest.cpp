// The equipment and gem screens driven by taps: the equipment page's tabs, filters and
// decomposition, the change list, and the gem windows' checks.
#include "EquipScreensFixture.h"
#include "client/ui/components/EquipBodyCell.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "support/GuideProgress.h"

namespace {

using namespace equiptest;

TEST_F(EquipScreensTest, FilterSurvivesTabChangesAndTheReforgeTabKeepsTheTopGrades) {
    // Armour of grades 4, 3 and 1, a grade 2 weapon and a grade 2 accessory.
    bag({{22020001, "a1", 1, -1},
         {22020002, "a2", 1, -1},
         {22020003, "a3", 1, 0},
         {22010003, "w1", 1, -1},
         {22030003, "n1", 1, -1}});
    // The fragment bag is cached too, so the visit to the fragment tab below has data to show.
    data().save(ClientDataType::EQUIP_FRAGMENT_BAG_DATA,
                record<equip::FragmentBagData>(Json::parse(R"({"fragments": [{"id": 13010002, "count": 4}]})")));
    EquipPage* shown = openEquipPage();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->equipList()->size(), 5u) << "the cached bag shows at once, every type";
    EXPECT_TRUE(commands(5, 1).empty());

    // Button positions run one ahead of the type numbers: button 2 sets filter 1, which is armour.
    ASSERT_TRUE(tapOn(shown->filterButtons()[2].get()));
    EXPECT_EQ(shown->filter(), 1);
    ASSERT_TRUE(tapOn(shown->tabs()->tab(2)));
    waitMs(100);
    std::vector<std::string> kept = uids(shown->equipList()->rows());
    std::sort(kept.begin(), kept.end());
    // Of the three armour pieces a3 alone has a high enough grade. The grade 2 weapon and
    // accessory would pass the tab's rule but not the filter, so both rules must apply together.
    EXPECT_EQ(kept, (std::vector<std::string>{"a3"})) << "armour only, of grades 1 and 2";
    EXPECT_TRUE(shown->filterButtons()[2]->isSelect());
    // The choice is also kept in the manager, outside the page.
    EXPECT_EQ(manager().selectType, 1);

    ASSERT_TRUE(tapOn(shown->tabs()->tab(4)));
    waitMs(100);
    // The fragment tab hides the filter buttons without clearing the choice, which is why button 2
    // is still selected on the way back and the list holds the three armour pieces.
    EXPECT_FALSE(shown->filterButtons()[0]->visible());
    ASSERT_TRUE(tapOn(shown->tabs()->tab(0)));
    waitMs(100);
    EXPECT_TRUE(shown->filterButtons()[2]->visible());
    EXPECT_TRUE(shown->filterButtons()[2]->isSelect()) << "back from the fragments, the remembered filter";
    EXPECT_EQ(shown->equipList()->size(), 3u);
}

TEST_F(EquipScreensTest, RowButtonsFollowTheLevelCapTheRefineRuleAndTheGemSwitch) {
    // Grade 2 at the cap of a level-20 player, grade 1 one below it, and grade 3: in the list's
    // order (grade first) the grade 1 piece leads.
    bag({{22010003, "capped", 60, -1}, {22020003, "open", 59, -1}, {22010002, "low", 1, -1}});
    // On tab 0 a row has a strengthen button and, with the switch on, a gem button; at strength 60
    // = 3 x 20 the strengthen button is there but disabled. Tab 1 gives no buttons at player level
    // 17 and from 18 gives them to grades 1 and 2. Tab 2 does not list the grade 3 piece at all,
    // hence two entries.
    const struct {
        int level;
        bool gemsOn;
        int tab;
        // Buttons per row in the list's order (grade 1 rows first), and the enabled ones.
        std::vector<int> buttons;
        std::vector<int> enabled;
    } cases[] = {
        {20, true, 0, {2, 2, 2}, {2, 1, 2}}, {20, false, 0, {1, 1, 1}, {1, 0, 1}}, {17, true, 1, {0, 0, 0}, {0, 0, 0}},
        {18, true, 1, {1, 1, 0}, {1, 1, 0}}, {20, true, 2, {1, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        // Level and switch are set before the page opens, so its rows are built from this case's
        // values.
        player(c.level);
        gems(c.gemsOn);
        EquipPage* shown = openEquipPage();
        ASSERT_NE(shown, nullptr);
        shown->selectTab(c.tab);
        waitMs(300);
        engine::testing::validateAll(*stage);
        std::vector<int> buttons, enabled;
        for (int row = 0; row < static_cast<int>(shown->equipList()->size()); ++row) {
            int made = 0, on = 0;
            client::ui::kit::Cell* cell = cellOf(*shown->equipList(), row);
            ASSERT_NE(cell, nullptr);
            // Counts the buttons that are direct children of the cell, enabled or not, so a
            // disabled button differs from a missing one.
            for (int i = 0; i < cell->numChildren(); ++i)
                if (auto* b = dynamic_cast<client::ui::components::KLButton*>(cell->getChildAt(i))) {
                    ++made;
                    on += b->isEnabled() ? 1 : 0;
                }
            buttons.push_back(made);
            enabled.push_back(on);
        }
        EXPECT_EQ(buttons, c.buttons) << "level " << c.level << " tab " << c.tab;
        EXPECT_EQ(enabled, c.enabled) << "level " << c.level << " tab " << c.tab;
        // Leaves the page, so that the next case enters it again with its own level and switch.
        ui()->swapPage("0108");
        waitMs(300);
    }
}

TEST_F(EquipScreensTest, AutoPickTakesTenOfTheLowestGradesAndAnAccessoryAsksFirst) {
    // Six grade 4 armour and six grade 3 weapons, a grade 3 accessory, a grade 2 weapon and a worn piece.
    std::vector<std::tuple<int, std::string, int, int>> pieces;
    for (int i = 0; i < 6; ++i) pieces.push_back({22020001, "c" + std::to_string(i), 1 + i, -1});
    for (int i = 0; i < 6; ++i) pieces.push_back({22010002, "b" + std::to_string(i), 1, -1});
    pieces.push_back({22030002, "ring", 1, -1});
    pieces.push_back({22010003, "top", 1, -1});
    // Worn by member 0 and of the lowest grade, so wearing is the one thing that keeps it off the
    // list.
    pieces.push_back({22020001, "worn", 1, 0});
    bag(pieces);
    EquipPage* shown = openEquipPage();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(tapOn(shown->tabs()->tab(3)));
    waitMs(100);
    const auto listed = uids(shown->equipList()->rows());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "worn"), 0) << "a worn piece is never decomposed";

    // Nothing is picked yet, so OK answers with a notice.
    ASSERT_TRUE(tapOn(shown->okButton()));
    EXPECT_TRUE(noticed(EquipPage::PICK_NOTICE));

    ASSERT_TRUE(tapOn(shown->autoPickButton()));
    waitMs(100);
    // A reference to the manager's own collection, not a copy: the size of 11 further down is read
    // through it after another tap.
    const auto& picks = manager().equipFenJieIds;
    ASSERT_EQ(picks.size(), 10u);
    // Six of the ten are grade 4, which leaves four places for the six grade 3 weapons. The ring
    // shares their grade, so its absence shows that accessories are skipped by type.
    EXPECT_EQ(std::count_if(picks.begin(), picks.end(), [](const std::string& u) { return u[0] == 'c'; }), 6)
        << "every grade 4 first";
    EXPECT_EQ(std::count(picks.begin(), picks.end(), "ring"), 0);
    EXPECT_EQ(std::count(picks.begin(), picks.end(), "top"), 0);

    // Ticking the accessory by hand: OK asks before it sends.
    const auto rows = shown->equipList()->rows();
    const int ring = static_cast<int>(
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.uid == "ring"; }) - rows.begin());
    // The row has to be in view before its tick can be tapped.
    shown->equipList()->scrollToDisplayIndex(ring);
    waitMs(300);
    client::ui::kit::Cell* cell = cellOf(*shown->equipList(), ring);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tapOn(tickOf(*cell)));
    // The limit of ten binds the automatic pick alone; a tick by hand adds an eleventh.
    EXPECT_EQ(picks.size(), 11u);
    ASSERT_TRUE(tapOn(shown->okButton()));
    waitMs(300);
    EXPECT_TRUE(shows(EquipPage::CONFIRM_TEXT));
}

TEST_F(EquipScreensTest, ADecomposeTickBelongsToItsRowAndThePicksFollowIt) {
    std::vector<std::tuple<int, std::string, int, int>> pieces;
    // Fourteen pieces are more than the ten that get picked, and the strengths 1 to 14 give them a
    // definite order.
    for (int i = 0; i < 14; ++i) pieces.push_back({22020001, "c" + std::to_string(i), 1 + i, -1});
    bag(pieces);
    EquipPage* shown = openEquipPage();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(tapOn(shown->tabs()->tab(3)));
    waitMs(100);
    ASSERT_TRUE(tapOn(shown->autoPickButton()));
    waitMs(100);
    auto* list = shown->equipList();
    // Back to the top, since the checks below work on row 0, which is among the picked ones.
    list->scrollToDisplayIndex(0);
    waitMs(300);
    const auto& picks = manager().equipFenJieIds;
    ASSERT_EQ(picks.size(), 10u);
    const std::string first = list->rows()[0].uid;
    // Counts instead of testing for presence, so a uid added twice would show up as 2.
    auto held = [&] { return std::count(picks.begin(), picks.end(), first); };
    ASSERT_TRUE(ticked(*cellOf(*list, 0)));

    // A picked row unticked by hand stays so when it scrolls away and back.
    ASSERT_TRUE(tapOn(tickOf(*cellOf(*list, 0))));
    // The cell is looked up again for each check rather than kept, because layout and scrolling
    // may change which cell stands for row 0.
    EXPECT_FALSE(ticked(*cellOf(*list, 0)));
    EXPECT_EQ(held(), 0);
    // Row 13 is the last one, so this scrolls as far from row 0 as the list goes. On return the
    // mark must follow the row's state and not the automatic pick made earlier.
    list->scrollToDisplayIndex(13);
    waitMs(300);
    list->scrollToDisplayIndex(0);
    waitMs(300);
    EXPECT_FALSE(ticked(*cellOf(*list, 0)));
    EXPECT_EQ(picks.size(), 9u);

    // Ticked, unticked and ticked again: the uid is there once.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn(tickOf(*cellOf(*list, 0))));
    EXPECT_TRUE(ticked(*cellOf(*list, 0)));
    // The taps start from an unticked row and go on, off, on. The uid must be added, removed and
    // added again, which brings the total from 9 back to 10.
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(picks.size(), 10u);
}

TEST_F(EquipScreensTest, ChangeListLeavesOutTheWornPieceAndItsRadioBoxTogglesTheChoice) {
    bag({{22010003, "now", 5, 0}, {22010001, "other", 1, -1}, {22010002, "third", 1, -1}, {22020001, "armour", 1, -1}});
    // Position and selection have to be in the manager before the page opens, as the list is built
    // from them: position 0 keeps the weapons, and the uid "now" leaves out the worn one.
    manager().selectEquipPos = 0;
    auto worn = std::make_shared<client::ui::data::EquipRow>();
    worn->uid = "now";
    manager().selectEquip = worn;
    ui()->swapPage("0207");
    waitMs(500);
    auto* list = page<client::ui::displays::equip::EquipSelectPage>();
    ASSERT_NE(list, nullptr);
    const auto first = uids(list->list()->rows());
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(std::count(first.begin(), first.end(), "now"), 0);
    ASSERT_TRUE(tapOn(list->sortButton()));
    ASSERT_TRUE(tapOn(list->sortButton()));
    // One tap reverses the order and the second restores it, so the first order serves as the
    // expected value.
    EXPECT_EQ(uids(list->list()->rows()), first) << "sorting twice gives the first order";
    waitMs(200);

    ASSERT_TRUE(tapOn(tickOf(*cellOf(*list->list(), 0))));
    EXPECT_EQ(list->selected(), 0);
    EXPECT_TRUE(ticked(*cellOf(*list->list(), 0)));
    ASSERT_TRUE(tapOn(tickOf(*cellOf(*list->list(), 0))));
    // A second tap on the same mark clears the choice, and -1 stands for no row chosen.
    EXPECT_EQ(list->selected(), -1);
    EXPECT_FALSE(ticked(*cellOf(*list->list(), 0)));
}

TEST_F(EquipScreensTest, MergeWindowStepsByTheMergeNumberAndALateReplyGoesNowhere) {
    auto& rules = *data().gemStoneData;
    // The number of gems per merge is read from the rules, so the counts below hold whatever the
    // tables say.
    const int m = baoshi::GemStoneDataManger::mergeReqNum();
    // With 2m + 1 gems in hand two merges are possible and one gem is left over.
    rules.showGemstoneLevelupPop({0, 27010001, 2 * m + 1, 1});
    waitMs(300);
    baoshi::GemstoneLevelUpPopWindow* window = rules.levelUpPop();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tapOn(window->minusButton()));
    EXPECT_EQ(window->count(), 0) << "minus at 0 does nothing";
    ASSERT_TRUE(tapOn(window->okButton()));
    EXPECT_TRUE(noticed(baoshi::GemstoneLevelUpPopWindow::SHORT_NOTICE));
    // Each plus adds one merge's worth: the taps go to m, then 2m, and the third changes nothing
    // because 3m is more than the gems held.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn(window->plusButton()));
    EXPECT_EQ(window->count(), 2 * m);
    // The pair shows the gems used and the gems made: 2m of them give 2.
    EXPECT_EQ(window->countBlock(), (std::pair<std::string, std::string>{std::to_string(2 * m), "2"}));

    window->closeWindow();
    waitMs(100);
    // The reply is handed to the rules directly after the window has closed, as when the server
    // answers late; no done notice may appear.
    rules.updateStoneLevelUpPop(equip::MergeStoneRes{});
    EXPECT_FALSE(noticed(baoshi::GemstoneLevelUpPopWindow::DONE_NOTICE)) << "the closed window is not touched";
}

TEST_F(EquipScreensTest, GemPickerRefusesAGemTooHighForTheStrengthLevel) {
    data().save(ClientDataType::BAOSHI_OPEN_RES,
                record<equip::StoneBagData>(Json::parse(R"({"items": [{"itemid": 27010003, "quantity": 1}]})")));
    const int need = baoshi::GemStoneDataManger::levelRequirement(3);
    // The window below is opened at need - 1, one level short, which would make no sense with a
    // requirement of 0.
    ASSERT_GT(need, 0) << "the pack's tables ask a strengthening level for level 3 gems";
    auto* window = dynamic_cast<baoshi::GemstoneSelectPopWindow*>(client::ui::components::KLPopUpManager::addPopUp(
        std::make_unique<baoshi::GemstoneSelectPopWindow>(need - 1, "w1", 0)));
    waitMs(300);
    ASSERT_NE(window, nullptr);
    window->toggle(0);
    waitMs(100);
    ASSERT_EQ(window->selected(), 0);
    ASSERT_TRUE(tapOn(window->okButton()));
    EXPECT_TRUE(noticed(baoshi::GemstoneSelectPopWindow::LEVEL_NOTICE));
    EXPECT_FALSE(window->disposed()) << "the window stays open with its choice";
    // The refusal leaves the chosen row as it was, so another try needs no new selection.
    EXPECT_EQ(window->selected(), 0);
}

TEST_F(EquipScreensTest, AGemReplyOnTheLevelUpTabStillUpdatesTheStoredPiece) {
    bag({{22010030, "w1", 12, -1}});
    auto row = std::make_shared<client::ui::data::EquipRow>();
    row->uid = "w1";
    row->equip_id = 22010030;
    row->level = 12;
    row->stones = std::vector<int>{0, 0};
    manager().selectEquip = row;
    // Fills the manager's gem view from the selection; this comes before the switch so that the
    // gem page finds it.
    manager().getEquipXiangQianInfo();
    ui()->swapPage("0517");
    waitMs(500);
    auto* gemPage = page<baoshi::GemstonePage>();
    ASSERT_NE(gemPage, nullptr);
    gemPage->selectTab(baoshi::GemstonePage::TAB_LEVEL_UP);
    // The tag type says which kind of data arrives, here the reply to setting a gem, while the
    // page stands on the level-up tab.
    gemPage->setData(
        client::ui::kit::From<ClientDataType::BAOSHI_XIANGQIAN_RES>{},
        record<equip::EquipData>(
            {{"itemid", 22010030}, {"uid", "w1"}, {"strength", 12}, {"teamMember", -1}, {"stones", {27010001, 0}}}));
    // Reads the bag from the data centre and not from the page: the piece was stored without
    // stones, so the gem in its first place can only have come from the reply.
    const auto stored = data().get(ClientDataType::EQUIP_BAG_DATA);
    ASSERT_EQ(stored->equips.size(), 1u);
    EXPECT_EQ(stored->equips.value()[0].stones.value(), (std::vector<Json>{27010001, 0}));
}

// Back on the equipment page from a page it leads to, the switch ends: the page shows and the
// busy overlay goes, both when the page cache kept the page (the tutorial done) and when it is
// built anew.
TEST_F(EquipScreensTest, GoingBackToTheEquipmentPageEndsTheSwitch) {
    using client::ui::components::Loading;
    using client::ui::displays::guide::GuideManager;
    bag({{22010001, "knife", 1, -1}, {22020001, "armour", 1, -1}});
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "kept by the page cache" : "built anew");
        // Progress must be stored before the page opens, because it decides whether the page is
        // kept on leaving.
        testsupport::storeGuideProgress(tutorialDone ? GuideManager::STEP_COUNT : 0);
        ASSERT_EQ(GuideManager::getInstance().isFinished(), tutorialDone);

        const engine::core::NodeRef<EquipPage> first(openEquipPage());
        ASSERT_TRUE(first);
        // Two visits, so that a page coming back from the cache is tested a second time as well.
        for (int visit = 0; visit < 2; ++visit) {
            ui()->swapPage("02010203");
            waitMs(500);
            ASSERT_FALSE(Loading::isLoading());
            ui()->swapPage("0102");
            waitMs(500);
            EXPECT_FALSE(Loading::isLoading()) << "visit " << visit;
            EXPECT_EQ(page<client::ui::displays::equip::EquipSellPage>(), nullptr) << "the page left is retired";
            EquipPage* back = page<EquipPage>();
            ASSERT_NE(back, nullptr);
            EXPECT_TRUE(back->visible());
            // With the tutorial done the same object returns; otherwise it must be a different one
            // on both visits.
            EXPECT_EQ(back == first.get(), tutorialDone);
        }
        ui()->swapPage("02010203");
        waitMs(500);
    }
}

// The name picture of the large card has its width only once it has loaded; it is centred on
// its plate then, not left where its left edge met the plate's middle.
TEST_F(EquipScreensTest, ThePictureCardCentresTheNameOnItsPlateOnceItHasLoaded) {
    auto& card = stage->addChild(std::make_unique<client::ui::components::EquipBodyCell>(22010030));
    waitMs(300);
    const auto* plate = card.namePlate();
    const auto* name = card.namePicture();
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(name, nullptr);
    // Without this check an unloaded picture of width 0 could pass, since its left edge on the
    // plate's middle would count as centred.
    ASSERT_GT(name->width(), 0.f) << "loaded";
    // Compares middles: on a plate from 100 to 300 a name 80 wide belongs at 160, not at 200. One
    // unit of tolerance allows for rounding.
    EXPECT_NEAR(name->x() + name->width() / 2, plate->x() + plate->width() / 2, 1.f);
    card.removeFromParent(true);
}

}  // namespace
