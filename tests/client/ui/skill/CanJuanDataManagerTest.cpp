// The skill-fragment data: the fragment id arithmetic, the fragment pages and holder rows, the
// merge's patch of the stored fragment bag, the debounced single-skill pushes and the robbery
// result windows.
#include "client/ui/data/CanJuanDataManager.h"

#include "SkillTables.h"
#include "client/GlobalVars.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/qiyu/CanJuanFailPopWindow.h"
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "support/UnsentRequests.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::canjuan::CanjuanBag;
using client::net::data::canjuan::CanjuanRobRes;
using client::net::data::canjuan::CanjuanSkill;
using client::ui::components::KLPopUpManager;
using client::ui::data::CanJuanDataManager;
using client::ui::displays::qiyu::CanJuanFailPopWindow;
using client::ui::displays::qiyu::CanJuanSuccessPopWindow;
using client::ui::displays::skill::SkillInfoPanel;
using skilltest::Json;

// Builds a skill from JSON with one piece for each count given. Piece ids join 121, 122 and so on
// to the last five digits of the skill id, so the second piece of 21010003 is 12210003. The last
// argument is how many times the skill has already been merged.
CanjuanSkill fragmentSkill(int skillId, std::vector<int> counts, int merged = 0) {
    Json pieces = Json::array();
    for (std::size_t i = 0; i < counts.size(); ++i)
        pieces.push_back({{"id", (121 + int(i)) * 100000 + skillId % 100000}, {"count", counts[i]}});
    CanjuanSkill skill;
    skill.fromObject(Json{{"skill_id", skillId}, {"skill_count", merged}, {"canjuan", pieces}});
    return skill;
}

class CanJuanDataManagerTest : public skilltest::SkillTables {
protected:
    CanJuanDataManager& manager() { return *centre().canjuanData; }
    // Returns the same object that is stored in the data centre, so a test sees the manager's
    // changes to the bag through the pointer it holds.
    std::shared_ptr<CanjuanBag> cacheBag(std::vector<CanjuanSkill> skills) {
        auto bag = std::make_shared<CanjuanBag>();
        bag->skills.value() = std::move(skills);
        centre().save(ClientDataType::CAN_JUAN_BAG_DATA, bag);
        return bag;
    }
    // The waiting windows by what they say, the one shown next last.
    static std::vector<std::string> queued() {
        // Tells the windows apart by their type. The card-turning window matches neither of the
        // two known types and is listed as "other".
        std::vector<std::string> names;
        for (const auto* window : KLPopUpManager::delayed()) {
            if (dynamic_cast<const CanJuanSuccessPopWindow*>(window))
                names.push_back("success");
            else if (dynamic_cast<const CanJuanFailPopWindow*>(window))
                names.push_back("fail");
            else
                names.push_back("other");
        }
        return names;
    }
    // Puts a whole new settings object in place, with just this one switch set.
    static void switches(bool cardTurning) {
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openCJFP = cardTurning;
        client::GlobalVars::setting() = setting;
    }
};

TEST_F(CanJuanDataManagerTest, FragmentIdsKeepTheSkillsLastFiveDigitsAndRefuseOtherPieces) {
    const struct {
        // For skill 21010003, piece 3 gives 123 * 100000 + 10003 = 12310003. Pieces count from 1
        // up to the skill's piece total, and anything outside that range gives no id.
        int skill, piece;
        std::optional<int> id;
    } cases[] = {{21010003, 3, 12310003},
                 {21010003, 1, 12110003},
                 {21010001, 2, 12210001},
                 {21010003, 0, std::nullopt},
                 {21010003, 4, std::nullopt} /* the skill has 3 pieces */,
                 {21999999, 1, std::nullopt} /* no table row, no pieces */};
    for (const auto& c : cases)
        EXPECT_EQ(CanJuanDataManager::getCanjuanIdFromSkillId(c.skill, c.piece), c.id) << c.skill << "/" << c.piece;
}

TEST_F(CanJuanDataManagerTest, PagesHoldSixSkillsAndKeepTheirPlaceForUnknownSkills) {
    std::vector<CanjuanSkill> skills;
    // The index wraps after five, so the sixth entry repeats skill 21010001; repeats still take a
    // place each.
    for (int i = 0; i < 6; ++i) skills.push_back(fragmentSkill(21010001 + i % 5, {1}));
    // The seventh entry opens a second page. The skill has no table row, so it is dropped, but the
    // page it opened stays.
    skills.push_back(fragmentSkill(21999999, {1}));
    CanjuanBag bag;
    bag.skills.value() = skills;
    const auto pages = CanJuanDataManager::getCanJuanList(&bag);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].skills.size(), 6u);
    // Page ids count from zero.
    EXPECT_EQ(pages[1].pageid, 1);
    EXPECT_TRUE(pages[1].skills.empty()) << "a skill without a table row leaves an empty page";
    EXPECT_EQ(pages[0].skills[2].canjuanType, 3);
    EXPECT_EQ(pages[0].skills[2].color, 1);
    // No bag and a bag without skills both give no pages at all, not one empty page.
    EXPECT_TRUE(CanJuanDataManager::getCanJuanList(nullptr).empty());
    const CanjuanBag empty;
    EXPECT_TRUE(CanJuanDataManager::getCanJuanList(&empty).empty());
}

TEST_F(CanJuanDataManagerTest, HolderRowsAreTheFirstThreeAndTheButton) {
    client::net::data::canjuan::CanjuanOwnerList list;
    Json holders = Json::array();
    // Five holders are more than fit, so the cut after the third can be seen.
    for (int i = 1; i <= 5; ++i) holders.push_back({{"sid", 1}, {"pid", i}, {"name", "p"}, {"canjuan_id", 12110001}});
    list.fromObject(Json{{"owner_list", holders}});
    // The 4 asked for includes the button, which leaves room for three holders.
    const auto rows = CanJuanDataManager::getOwnerList(&list, 4);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].pid, 3);
    EXPECT_EQ(rows[2].canjuanId, 12110001);
    EXPECT_TRUE(rows[3].isBtn);
    list.fromObject(Json{{"owner_list", Json::array()}});
    // Without holders the button row still comes, whereas a missing list gives no rows.
    EXPECT_EQ(CanJuanDataManager::getOwnerList(&list, 4).size(), 1u);
    EXPECT_TRUE(CanJuanDataManager::getOwnerList(nullptr, 4).empty());
}

TEST_F(CanJuanDataManagerTest, SingleSkillPushesWithinASecondDeliverOnlyTheLast) {
    auto bag = cacheBag({fragmentSkill(21010001, {1})});
    // Each push starts the one-second wait again. The pushes come at 0, 500 and 1000 ms, so the
    // delivery falls due at 2000 ms: nothing has arrived after a further 999 ms, and one more
    // brings it.
    manager().onCanjuanSingleSkillData(std::make_shared<CanjuanSkill>(fragmentSkill(21010002, {1})));
    after(500);
    manager().onCanjuanSingleSkillData(std::make_shared<CanjuanSkill>(fragmentSkill(21010003, {1})));
    after(500);
    manager().onCanjuanSingleSkillData(std::make_shared<CanjuanSkill>(fragmentSkill(21010001, {2})));
    // The last push is waiting in the hub, while the data centre does not have it yet.
    EXPECT_TRUE(hub().hasPendingDelivery(ClientDataType::CAN_JUAN_SINGLE_DATA.text));
    EXPECT_FALSE(centre().get(ClientDataType::CAN_JUAN_SINGLE_DATA));
    after(999);
    EXPECT_FALSE(centre().get(ClientDataType::CAN_JUAN_SINGLE_DATA));
    after(1);
    ASSERT_TRUE(centre().get(ClientDataType::CAN_JUAN_SINGLE_DATA));
    EXPECT_EQ(centre().get(ClientDataType::CAN_JUAN_SINGLE_DATA)->skill_id, 21010001);
    // Only the single-skill data is delivered late; the bag has nothing waiting.
    EXPECT_FALSE(hub().hasPendingDelivery(ClientDataType::CAN_JUAN_BAG_DATA.text));
    // Skills 21010002 and 21010003 were added to the one already there, while the last push
    // updated 21010001 in place, raising its piece count from 1 to 2. The debounce therefore holds
    // back the delivery and not the changes to the bag.
    EXPECT_EQ(bag->skills.size(), 3u) << "the bag carries every pushed skill";
    EXPECT_EQ(bag->skills.value()[0].canjuan.value()[0].count, 2);
}

TEST_F(CanJuanDataManagerTest, MergeLowersThePiecesOfThatSkillOnly) {
    // The counts differ between the skills, so lowering the wrong one would show. The third skill
    // has already been merged 4 times.
    auto bag = cacheBag({fragmentSkill(21010001, {1, 1, 1}), fragmentSkill(21010002, {2, 2, 2}),
                         fragmentSkill(21010003, {1, 3, 2}, 4)});
    auto res = std::make_shared<client::net::data::canjuan::CanjuanMergeRes>();
    res->skill_id = 21010003;
    manager().onCanjuanMergeRes(res);
    const auto& merged = bag->skills.value()[2];
    // The merge raises the merged count from 4 to 5.
    EXPECT_EQ(merged.skill_count, 5);
    // The second piece goes from 3 to 2. It is still found at index 1, so the first piece, whose
    // single copy was used up, keeps its place in the list.
    EXPECT_EQ(merged.canjuan.value()[1].count, 2);
    EXPECT_EQ(bag->skills.value()[1].canjuan.value()[0].count, 2);
    // Read without any wait: a merge hands over its skill at once, unlike the debounced pushes.
    EXPECT_EQ(centre().get(ClientDataType::CAN_JUAN_SINGLE_DATA)->skill_id, 21010003);
    auto* panel = KLPopUpManager::getPopUpByClassName<SkillInfoPanel>();
    ASSERT_NE(panel, nullptr) << "without a game root the panel opens at once";
    EXPECT_EQ(panel->skill().itemid, 21010003);
    EXPECT_EQ(panel->skill().level, 1);
    EXPECT_EQ(panel->index(), CanJuanDataManager::MERGE_PANEL_INDEX);
}

TEST_F(CanJuanDataManagerTest, AWonPiecesNoteNamesTheFragmentCountOfItsSkillAndNoneWithoutOne) {
    // The second skill has no merge value, so its note leaves the number out and the sentence
    // simply closes up around the gap.
    write("Skill", {{"21010003", {{"name", "破甲"}, {"desc", "防御提升"}, {"merge", 3}}},
                    {"21010006", {{"name", "散技"}, {"desc", "无"}}}});
    const struct {
        int canjuan;
        const char* piece;
        const char* note;
    } cases[] = {{12210003, "破甲碎片之2", "破甲碎片之2是破甲的一部分碎片，收集齐3份碎片后，通过拼合即可得到"},
                 {12110006, "散技碎片之1", "散技碎片之1是散技的一部分碎片，收集齐份碎片后，通过拼合即可得到"}};
    for (const auto& c : cases) {
        // The text needs nothing but the fragment id: 12210003 leads to skill 21010003 and to
        // piece number 2.
        const CanJuanSuccessPopWindow::Texts texts = CanJuanSuccessPopWindow::textsOf(c.canjuan);
        EXPECT_EQ(texts.piece, c.piece) << c.canjuan;
        EXPECT_EQ(texts.note, c.note) << c.canjuan;
    }
}

TEST_F(CanJuanDataManagerTest, RobberyResultsChooseTheirWindow) {
    const auto result = [](int win, int canjuan) {
        auto res = std::make_shared<CanjuanRobRes>();
        res->win = win;
        res->canjuan_id = canjuan;
        return res;
    };
    // With card turning on, a won piece queues the card-turning window and the result is kept for
    // later.
    switches(true);
    manager().onCanjuanRobberyRes(result(1, 12110001));
    EXPECT_TRUE(manager().canjuanResult);
    EXPECT_EQ(KLPopUpManager::delayCount(), 1u) << "the card-turning window waits for the fight's end";
    // Cleared by hand so that the last check speaks only of the calls that follow; a robbery
    // result that is not kept leaves an earlier one where it is.
    manager().canjuanResult.reset();
    // A win that brings no piece is shown with the fail window, even while card turning is on.
    manager().onCanjuanRobberyRes(result(1, 0), 1);
    switches(false);
    manager().onCanjuanRobberyRes(result(1, 12110001));
    manager().onCanjuanRobberyRes(result(0, 0));
    // The windows stand in the order they were queued, one for each call above, so the newest is
    // the next to show.
    EXPECT_EQ(queued(), (std::vector<std::string>{"other", "fail", "success", "fail"}));
    EXPECT_FALSE(manager().canjuanResult) << "without card turning the result is not kept";
}

TEST_F(CanJuanDataManagerTest, RobberyKeepsItsTargetAndTheSkipDelay) {
    player(30, 5);
    manager().requestCanjuanRobbery(3, 44, 12110001);
    ASSERT_TRUE(manager().canjuanRobberyTempObject);
    // The target is remembered when the request is made, which is what lets a refight name the
    // same holder later.
    EXPECT_EQ(manager().canjuanRobberyTempObject->playerId, 44);
    EXPECT_EQ(centre().warData->jumpRound, 0);
    // Only the second player value changes, from 5 to 4, and that alone moves the jump round from
    // 0 to 1.
    player(30, 4);
    manager().requestCanjuanRobbery(3, 44, 12110001);
    EXPECT_EQ(centre().warData->jumpRound, 1);
}

TEST_F(CanJuanDataManagerTest, ARefightFightsTheRememberedHolderAndWithNoneSendsNothing) {
    player(30, 4);
    centre().player->yuanqi = 3;
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(remembered ? "remembered" : "none");
        manager().canjuanRobberyTempObject.reset();
        // These are the same three values that a robbery request takes, set directly so that no
        // first request has to be made.
        if (remembered) manager().canjuanRobberyTempObject = CanJuanDataManager::RobberyTarget{3, 44, 12110001};
        CanjuanRobRes res;
        auto* window =
            dynamic_cast<CanJuanFailPopWindow*>(KLPopUpManager::addPopUp(std::make_unique<CanJuanFailPopWindow>(res)));
        ASSERT_NE(window, nullptr);
        // Created just before the refight, so it counts the requests of that call alone.
        testsupport::UnsentRequests sent;
        window->onRefight();
        EXPECT_EQ(sent.count("fragment robbery"), remembered ? 1 : 0);
        // The window closes with or without a target. It is looked up afresh here because the old
        // pointer must not be used after the refight.
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<CanJuanFailPopWindow>(), nullptr) << "the window closes";
    }
}

TEST_F(CanJuanDataManagerTest, ARobberyFightOverCountsAWonPieceTowardsTheSetAndShowsTheQueuedWindow) {
    struct Case {
        int win, canjuan, expectedGot;
    };
    // The set starts at 1 of 3 pieces. Only a win with a piece id raises it to 2; a win without a
    // piece and a loss both leave it at 1.
    for (const Case c : {Case{1, 12220001, 2}, Case{1, 0, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.win * 10 + (c.canjuan != 0));
        manager().curSkillGot = 1;
        manager().curSkillTotal = 3;
        // Stands for the result kept from the robbery, and it is the one that the end of the fight
        // counts.
        manager().canjuanResult = std::make_shared<CanjuanRobRes>();
        manager().canjuanResult->win = c.win;
        manager().canjuanResult->canjuan_id = c.canjuan;
        switches(false);
        // An empty result queues a fail window and, with card turning off, does not replace the
        // kept result set above.
        manager().onCanjuanRobberyRes(std::make_shared<CanjuanRobRes>());
        ASSERT_EQ(KLPopUpManager::delayCount(), 1u);
        manager().onRobberyFightOver();
        EXPECT_EQ(manager().curSkillGot, c.expectedGot);
        // The end of the fight takes the window out of the queue and shows it, whether or not a
        // piece was won.
        EXPECT_EQ(KLPopUpManager::delayCount(), 0u);
        auto* shown = KLPopUpManager::getPopUpByClassName<CanJuanFailPopWindow>();
        ASSERT_NE(shown, nullptr) << "the queued window shows";
        // Closed so that the next case cannot find this window and take it for its own.
        shown->closeWindow();
    }
}

}  // namespace
