// The skills end to end on a headless stage against the local game world, by taps: the skill
// bag from the home menu, a skill's information panel, a comprehension with two consumed
// copies to its result page, a skill put into a member's empty slot from the line-up, and an
// engraving fitted into the lead's skill.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/components/EquipCell.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillPage.h"
#include "client/ui/displays/skill/SkillSelectPage.h"
#include "client/ui/displays/skill/SkillThinkPage.h"
#include "client/ui/displays/skill/SkillThinkResultPage.h"
#include "client/ui/displays/skill/SkillThinkSelectPage2.h"
#include "client/ui/displays/taben/TaBenSelectPopWindow.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/kit/List.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "support/NewPlayerRoad.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using namespace client::ui::displays::skill;

constexpr int LEAD_SKILL = 21010001;

class SkillRoadTest : public e2e::NewPlayerRoad {
protected:
    SkillRoadTest() {
        packArt = true;
        // A captain of level 25 with engravings on: two engraving slots are open.
        seedPlayer({{"level", 25}});
        seedWorld({{"newPlayer", {{"setting", {{"openCVR", true}}}}}});
    }

    template <class T>
    static T* childOf(engine::display::DisplayObjectContainer& parent, bool last = false) {
        T* found = nullptr;
        for (int i = 0; i < parent.numChildren(); ++i)
            if (auto* child = dynamic_cast<T*>(parent.getChildAt(i))) {
                found = child;
                if (!last) return found;
            }
        return found;
    }
    // A tap on the centre of a part of a row, which takes no touches of its own.
    bool tapCentre(engine::display::DisplayObject* part) {
        if (!part) return false;
        engine::testing::validateAll(*stage);
        engine::testing::tapAt(*stage, engine::testing::stageCentre(*part));
        turn();
        return true;
    }
};

TEST_F(SkillRoadTest, TheSkillBagInspectsAndComprehendsASkill) {
    reachHomePastTutorial("skillman1");
    ASSERT_TRUE(openFromHomeMenu("0103"));
    ASSERT_TRUE(framesUntil([&] {
        return page<SkillPage>() && page<SkillPage>()->skillList() && page<SkillPage>()->skillList()->size() > 0;
    }));
    EXPECT_EQ(ui()->nowPageIndex(), "0103");
    EXPECT_EQ(page<SkillPage>()->tabCount(), 4)
        << "engravings and fusion on at level 25: skills, engravings, fragments, fusion";
    auto* list = page<SkillPage>()->skillList();
    std::size_t lead = list->size();
    for (std::size_t i = 0; i < list->size(); ++i)
        if (list->rows()[i].skill_id == LEAD_SKILL && list->rows()[i].teamMember == 0) lead = i;
    ASSERT_LT(lead, list->size());

    // The skill's icon opens its information panel; its close button closes it.
    auto* row = cellOf(*list, lead);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapCentre(childOf<client::ui::components::SkillIcon>(*row)));
    ASSERT_TRUE(framesUntil([] { return KLPopUpManager::getPopUpByClassName<SkillInfoPanel>() != nullptr; }));
    waitMs(300);
    auto* panel = KLPopUpManager::getPopUpByClassName<SkillInfoPanel>();
    EXPECT_EQ(panel->attrText(), "12单体攻击");
    ASSERT_TRUE(tapOn(panel->changeButton()));
    waitMs(300);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<SkillInfoPanel>(), nullptr);

    // Comprehension of the lead's skill: a slot opens the picker, two free copies of the same
    // skill are picked, and the quote comes for both.
    row = cellOf(*list, lead);
    ASSERT_TRUE(tapOn(childOf<client::ui::components::KLButton>(*row, true)));
    ASSERT_TRUE(framesUntil([] { return page<SkillThinkPage>() && page<SkillThinkPage>()->thinkButton(); }));
    EXPECT_FALSE(page<SkillThinkPage>()->thinkButton()->isEnabled());
    ASSERT_TRUE(tapOn(page<SkillThinkPage>()->slot(0)));
    ASSERT_TRUE(framesUntil([] {
        return page<SkillThinkSelectPage2>() && page<SkillThinkSelectPage2>()->list() &&
               page<SkillThinkSelectPage2>()->list()->size() > 0;
    }));
    waitMs(500);
    auto* picker = page<SkillThinkSelectPage2>();
    std::vector<std::string> picked;
    for (std::size_t i = 0; i < picker->list()->size() && picked.size() < 2; ++i) {
        const auto& candidate = picker->list()->rows()[i];
        if (candidate.skill_id != LEAD_SKILL || candidate.teamMember != -1) continue;
        auto* cell = cellOf(*picker->list(), i);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(tapOn(childOf<engine::display::Image>(*cell, true)));
        picked.push_back(candidate.uid);
    }
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(SkillThinkSelectPage2::selectCount, 2u);
    ASSERT_TRUE(tapOn(picker->okButton()));
    ASSERT_TRUE(framesUntil([] {
        return page<SkillThinkPage>() && page<SkillThinkPage>()->probText() &&
               page<SkillThinkPage>()->probText()->text() == "成功概率：100%";
    }));
    auto* think = page<SkillThinkPage>();
    EXPECT_TRUE(think->slotFilled(1));
    EXPECT_FALSE(think->slotFilled(2));
    ASSERT_FALSE(commands(6, 9).empty());
    EXPECT_EQ(commands(6, 9).back()["consumes"], engine::codec::Json(picked));
    EXPECT_EQ(commands(6, 9).back()["teamMember"], 0);

    // The comprehension: the effect plays, then the result page shows the new level.
    ASSERT_TRUE(think->thinkButton()->isEnabled());
    ASSERT_TRUE(tapOn(think->thinkButton()));
    ASSERT_TRUE(framesUntil(
        [] {
            return ui()->nowPageIndex() == "02010303" && page<SkillThinkResultPage>() &&
                   page<SkillThinkResultPage>()->resultImage();
        },
        15000));
    auto* result = page<SkillThinkResultPage>();
    EXPECT_TRUE(result->success());
    EXPECT_EQ(result->oldLevel()->text(), "2");
    EXPECT_EQ(result->newLevel()->text(), "3");
    EXPECT_EQ(commands(6, 2).back()["consumes"], engine::codec::Json(picked));
    // The consumed copies are gone from the bag.
    ASSERT_TRUE(framesUntil([&] {
        const auto bag = data().get(ClientDataType::SKILL_BAG_DATA);
        return bag && std::none_of(bag->skills.begin(), bag->skills.end(),
                                   [&](const auto& s) { return s.uid.value_or("") == picked[0]; });
    }));
    // The target row and the bag have the new level while the result page is still up.
    const auto target = data().skillData->selectThinkSkill;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->level, 3);
    const auto bag = data().get(ClientDataType::SKILL_BAG_DATA);
    const auto copy = std::find_if(bag->skills.begin(), bag->skills.end(),
                                   [&](const auto& s) { return s.uid.value_or("") == target->uid; });
    ASSERT_NE(copy, bag->skills.end());
    EXPECT_EQ(copy->level, 3);
    ASSERT_TRUE(tapOn(result->closeButton()));
    ASSERT_TRUE(framesUntil([] { return ui()->nowPageIndex() == "0103"; }));
}

TEST_F(SkillRoadTest, TheLineUpFillsAnEmptySlotAndFitsAnEngraving) {
    reachHomePastTutorial("skillman2");
    ASSERT_TRUE(openFromBottomBar("02"));
    ASSERT_TRUE(framesUntil([] { return page<client::ui::displays::team::TeamPage>() != nullptr; }));
    waitMs(800);
    auto* team = page<client::ui::displays::team::TeamPage>();
    team->selectRole(0);
    waitMs(300);

    // The lead's empty second slot leads to the choice; a free skill goes into it.
    auto* lead = team->memberPages()[0];
    ASSERT_NE(lead->slotCell(1), nullptr);
    ASSERT_EQ(lead->slotCell(1)->data(), nullptr);
    ASSERT_TRUE(tapOn(lead->slotCell(1)));
    ASSERT_TRUE(framesUntil([] {
        return page<SkillSelectPage>() && page<SkillSelectPage>()->list() &&
               page<SkillSelectPage>()->list()->size() > 0;
    }));
    waitMs(500);
    auto* choice = page<SkillSelectPage>();
    std::size_t free = choice->list()->size();
    for (std::size_t i = 0; i < choice->list()->size(); ++i)
        if (choice->list()->rows()[i].teamMember == -1) free = i;
    ASSERT_LT(free, choice->list()->size());
    const std::string uid = choice->list()->rows()[free].uid;
    auto* cell = cellOf(*choice->list(), free);
    ASSERT_TRUE(tapOn(childOf<engine::display::Image>(*cell, true)));
    EXPECT_EQ(choice->selected(), int(free));
    ASSERT_TRUE(tapOn(choice->okButton()));
    ASSERT_TRUE(framesUntil([&] { return ui()->nowPageIndex() == "02" && !commands(9, 3).empty(); }));
    ASSERT_EQ(commands(9, 3).size(), 1u);
    EXPECT_EQ(commands(9, 3)[0]["teamMember"], 0);
    EXPECT_EQ(commands(9, 3)[0]["skillPos"], 1);
    EXPECT_EQ(commands(9, 3)[0]["uid"], uid);
    ASSERT_TRUE(framesUntil([&] {
        const auto stored = data().get(ClientDataType::TEAM_RES);
        if (!stored || stored->team.members.empty()) return false;
        for (const auto& skill : stored->team.members.value()[0].skills)
            if (skill.memberPos == 1 && skill.uid.value_or("") == uid) return true;
        return false;
    }));

    // The lead's first skill: its panel shows the open first engraving slot, which takes a
    // free engraving of that skill.
    team = page<client::ui::displays::team::TeamPage>();
    team->selectRole(0);
    waitMs(300);
    ASSERT_TRUE(tapOn(team->memberPages()[0]->slotCell(0)));
    ASSERT_TRUE(framesUntil([] { return KLPopUpManager::getPopUpByClassName<SkillInfoPanel>() != nullptr; }));
    waitMs(300);
    auto* panel = KLPopUpManager::getPopUpByClassName<SkillInfoPanel>();
    ASSERT_TRUE(panel->showsSlotRow());
    // The panel asked for the skill bag, which the engraving choice lists from.
    ASSERT_TRUE(framesUntil([&] { return data().get(ClientDataType::SKILL_BAG_DATA) != nullptr; }));
    EXPECT_EQ(panel->slotState(0), SkillInfoPanel::OPEN);
    EXPECT_EQ(panel->slotState(1), SkillInfoPanel::OPEN);
    EXPECT_EQ(panel->slotState(2), SkillInfoPanel::LOCKED);
    // A tap on a locked slot, on its lock picture, says that it is not open yet.
    ASSERT_TRUE(tapOn(panel->slotButton(2)));
    EXPECT_TRUE(noticed(SkillInfoPanel::SOON_NOTICE));
    ASSERT_TRUE(tapOn(panel->slotButton(0)));

    ASSERT_TRUE(framesUntil([] {
        auto* window = KLPopUpManager::getPopUpByClassName<client::ui::displays::taben::TaBenSelectPopWindow>();
        return window && window->list() && window->list()->size() > 0;
    }));
    waitMs(300);
    auto* engravings = KLPopUpManager::getPopUpByClassName<client::ui::displays::taben::TaBenSelectPopWindow>();
    EXPECT_EQ(engravings->list()->rows().front().apt, "A") << "the best engraving first";
    ASSERT_TRUE(tapCentre(cellOf(*engravings->list(), 0)));
    EXPECT_EQ(engravings->selected(), 0);
    const std::string tuid = engravings->list()->rows().front().uid;
    ASSERT_TRUE(tapOn(engravings->okButton()));
    ASSERT_TRUE(framesUntil([&] { return !commands(6, 15).empty() && panel->slotState(0) == SkillInfoPanel::FILLED; }));
    EXPECT_EQ(commands(6, 15).back()["tuid"], tuid);
    EXPECT_EQ(commands(6, 15).back()["pos"], 0);
    EXPECT_EQ(commands(6, 15).back()["teamMember"], 0);
    ASSERT_EQ(panel->tabenLines().size(), 1u);
    EXPECT_EQ(panel->tabenLines()[0], "增强:伤害提升。");
    // A tap on the filled slot, on the engraving's pictures, offers to take it off.
    waitMs(300);
    ASSERT_TRUE(tapOn(panel->slotButton(0)));
    ASSERT_TRUE(framesUntil([this] { return !testsupport::allOn<client::croe::PopNoticeWindow>(*stage).empty(); }));
}

}  // namespace
