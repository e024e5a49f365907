// The skill screens with the development world's kind of skill bag: the skill bag's tabs, the
// slot choice, the comprehension pages, the information panel with its engraving slots and the
// engraving choice window.
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel2.h"
#include "client/ui/displays/skill/SkillPage.h"
#include "client/ui/displays/team/RonghePopWindow.h"
#include "client/ui/displays/skill/SkillThinkPage.h"
#include "client/ui/displays/skill/SkillThinkResultPage.h"
#include "client/ui/displays/taben/TaBenSelectPopWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace skill = client::net::data::skill;
using client::ui::displays::skill::SkillPage;

// The order matters: chooseTarget and several tests take the first skill, "lead", by position. It
// is the only skill with an engraving in tuoBen, and that engraving's id matches "t1", the only
// one with a skillPos other than -1. "lead" and "a" share an itemid, so the uid alone tells them
// apart.
const Json BAG = Json::parse(R"({
    "skills": [
        {"uid": "lead", "itemid": 21010001, "level": 2, "shenjia": 520, "teamMember": -1, "memberPos": 0, "quantity": 1,
         "tuoBen": [{"pos": 0, "id": 28000001}]},
        {"uid": "a", "itemid": 21010001, "level": 1, "shenjia": 500, "teamMember": -1, "quantity": 1},
        {"uid": "b", "itemid": 21020001, "level": 3, "shenjia": 1500, "teamMember": -1, "quantity": 1},
        {"uid": "c", "itemid": 21030002, "level": 1, "shenjia": 800, "teamMember": -1, "quantity": 1},
        {"uid": "d", "itemid": 21040001, "level": 2, "shenjia": 300, "teamMember": -1, "quantity": 1},
        {"uid": "e", "itemid": 21040002, "level": 16, "shenjia": 300, "teamMember": -1, "quantity": 1}],
    "tuobens": [
        {"uid": "t1", "itemid": 28000001, "skillPos": 0, "quantity": 1},
        {"uid": "t2", "itemid": 28000010, "skillPos": -1, "quantity": 1},
        {"uid": "t3", "itemid": 28000005, "skillPos": -1, "quantity": 1}],
    "suiPians": [{"itemid": 14000001, "quantity": 6}, {"itemid": 14000009, "quantity": 3}]})");

// The tests use TEST_F on this fixture because they share its members; their names keep the
// page__case pattern.
class SkillGallery : public GalleryFixture {
protected:
    client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // A level-25 player with engravings on and the world's kind of skill bag.
    void seed() {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 25;
        player->yinbi = 50000;
        player->vip = 3;
        data().player = player;
        // A new settings object for each seed means that a switch changed by one test, such as
        // openSkillXL, does not reach the next test that seeds. Tests that change a switch must
        // therefore do so after seed().
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openCVR = true;
        client::GlobalVars::setting() = setting;
        auto bag = std::make_shared<skill::SkillBagData>();
        bag->fromObject(BAG);
        data().save(ClientDataType::SKILL_BAG_DATA, bag);
    }
    // Reads back the bag stored by seed(), so it must not be dereferenced before seed() has run.
    std::shared_ptr<skill::SkillBagData> bag() { return data().get(ClientDataType::SKILL_BAG_DATA); }
    // Makes "lead" the skill to be levelled up. It needs a seeded bag and has to run before the
    // comprehension pages open.
    void chooseTarget() {
        data().skillData->selectThinkSkill = client::ui::data::SkillDataManager::skillRow(bag()->skills.value()[0], 0);
    }
};

TEST_F(SkillGallery, SkillPage__skills) {
    seed();
    showPage("0103");
    ASSERT_NE(page<SkillPage>(), nullptr);
}

TEST_F(SkillGallery, SkillPage__engravings) {
    seed();
    showPage("0103");
    ASSERT_NE(page<SkillPage>(), nullptr);
    page<SkillPage>()->tabBar_changeHandler(SkillPage::TAB_TABEN);
    // "t2" is one of the two engravings with skillPos -1, so the row that is toggled is not one
    // set in a skill.
    page<SkillPage>()->toggleTaben("t2");
    settleFrames(300);
}

TEST_F(SkillGallery, SkillPage__fragments) {
    seed();
    showPage("0103");
    ASSERT_NE(page<SkillPage>(), nullptr);
    page<SkillPage>()->tabBar_changeHandler(SkillPage::TAB_SUIPIAN);
    settleFrames(300);
}

TEST_F(SkillGallery, SkillPage__fusion) {
    seed();
    // Set after seed(), which would otherwise replace the settings object, and before the page
    // opens.
    client::GlobalVars::setting()->openSkillXL = true;
    showPage("0103");
    ASSERT_NE(page<SkillPage>(), nullptr);
    page<SkillPage>()->tabBar_changeHandler(SkillPage::TAB_XIULIAN);
    settleFrames(400);
    // A missing panel fails the test, so a picture of the page without its fusion tab cannot pass
    // unnoticed.
    ASSERT_NE(page<SkillPage>()->fusionPanel(), nullptr);
}

TEST_F(SkillGallery, RonghePopWindow__skills) {
    seed();
    client::ui::data::crew::FuseConfirmData fuse;
    fuse.targetId = 21030001;
    // Both uids name skills in the bag, "a" at level 1 and "e" at level 16, while the target id is
    // not among the bag's skills.
    fuse.skills = {{21010001, "a"}, {21040002, "e"}};
    openWindow(std::make_unique<client::ui::displays::team::RonghePopWindow>(
        fuse, client::ui::displays::team::RonghePopWindow::LAYOUT_TYPE_SKILL));
}

TEST_F(SkillGallery, SkillSelectPage__emptySlot) {
    seed();
    showPage("0205");
}

TEST_F(SkillGallery, SkillThinkPage__quoted) {
    seed();
    chooseTarget();
    showPage("02010301");
    auto* think = page<client::ui::displays::skill::SkillThinkPage>();
    ASSERT_NE(think, nullptr);
    // The candidates come from the manager, asked for the uid "lead". Cutting them to two assumes
    // it offers at least that many; with fewer, resize would add default rows.
    auto rows = data().skillData->getSkillLevelUpListData("lead", bag().get(), 0);
    rows.resize(2);
    think->setSelectSkills(rows);
    auto prob = std::make_shared<skill::ProbData>();
    prob->prob = 100;
    prob->yinbi = 400;
    // The quote is handed straight to the page, with no request made. The empty From tag carries
    // only a type, which picks the setData overload for this kind of data.
    think->setData(client::ui::kit::From<ClientDataType::SKILL_THINK_PRO_DATA>{}, prob);
    settleFrames(300);
}

TEST_F(SkillGallery, SkillThinkSelectPage2__bag) {
    seed();
    chooseTarget();
    showPage("02010302");
}

TEST_F(SkillGallery, SkillThinkResultPage__success) {
    seed();
    chooseTarget();
    // A copy is raised to level 3, so the skill in the bag stays at level 2 and the page can be
    // given a result that differs from the stored skill.
    auto levelled = std::make_shared<skill::SkillData>(bag()->skills.value()[0]);
    levelled->level = 3;
    data().save(ClientDataType::SKILL_LEVEL_UP_DATA, levelled);
    showPage("02010303");
    ASSERT_NE(page<client::ui::displays::skill::SkillThinkResultPage>(), nullptr);
}

TEST_F(SkillGallery, SkillThinkResultPage__failure) {
    seed();
    chooseTarget();
    // A null record stands for a failed attempt. Saving it also replaces a result left by the
    // success screen.
    data().save(ClientDataType::SKILL_LEVEL_UP_DATA, std::shared_ptr<skill::SkillData>());
    showPage("02010303");
}

TEST_F(SkillGallery, SkillInfoPanel__slotWithEngraving) {
    seed();
    // "lead" is passed because its tuoBen list has an engraving at pos 0, which gives the panel a
    // filled slot to draw.
    openWindow(std::make_unique<client::ui::displays::skill::SkillInfoPanel>(bag()->skills.value()[0], 1));
}

TEST_F(SkillGallery, SkillInfoPanel__preview) {
    seed();
    // Only the item id and level are set: a preview describes a skill that is not in the bag and
    // has no uid.
    skill::SkillData preview;
    preview.itemid = 21020001;
    preview.level = 1;
    openWindow(std::make_unique<client::ui::displays::skill::SkillInfoPanel>(preview, 101));
}

TEST_F(SkillGallery, SkillInfoPanel2__piecesToMerge) {
    seed();
    // The fragment blocks open this variant only while engravings are off, so it has no slot row.
    client::GlobalVars::setting()->openCVR = false;
    client::ui::data::canjuan::CanJuanSkillEntry fragments;
    fragments.skillId = 21020001;
    fragments.canjuanType = 3;
    fragments.canjuans.resize(3);
    // The three ids differ only in their leading part: 12120001, 12220001 and 12320001. Their
    // counts are 1, 2 and 3, so each piece shows a different number. The resize above must match
    // the loop's bound.
    for (int i = 0; i < 3; ++i) {
        fragments.canjuans[std::size_t(i)].id = (121 + i) * 100000 + 20001;
        fragments.canjuans[std::size_t(i)].count = i + 1;
    }
    skill::SkillData preview;
    preview.itemid = 21020001;
    preview.level = 1;
    auto& panel =
        openWindow(std::make_unique<client::ui::displays::skill::SkillInfoPanel2>(preview, 0, "碎片信息", fragments));
    // Checks what the picture alone might hide: with engravings off, not even the first slot has a
    // button.
    EXPECT_EQ(panel.slotButton(0), nullptr);
}

TEST_F(SkillGallery, TaBenSelectPopWindow__freeEngravings) {
    seed();
    // Opened for "lead" and its item id; the bag offers "t2" and "t3" as engravings that are in no
    // skill.
    openWindow(std::make_unique<client::ui::displays::taben::TaBenSelectPopWindow>(-1, 0, "lead", 1, 21010001));
}

}  // namespace
}  // namespace gallery
