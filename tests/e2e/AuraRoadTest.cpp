// The aura end to end on a headless stage against the local game world, by taps: from the
// home menu to the aura list, an attribute's upgrade page, crew members and souls picked on
// their tiles, the confirmation a grade A pick brings, and back on the list with the
// attribute's new level; the members consumed have left the crew and the souls are fewer.
#include <gtest/gtest.h>

#include "client/croe/PopNoticeWindow.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/xinfa/XinFaUpWindow.h"
#include "client/ui/displays/xinfa/XinFaWindow.h"
#include "support/NewPlayerRoad.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::xinfa::XinFaUpWindow;
using client::ui::displays::xinfa::XinFaWindow;
using testsupport::Json;

class AuraRoadTest : public e2e::NewPlayerRoad {
protected:
    AuraRoadTest() {
        packArt = true;
        bottomBoard = true;
        // The aura list opens from level 5.
        seedPlayer({{"level", 10}});
    }
    XinFaWindow* auraList() {
        auto* shown = page<XinFaWindow>();
        return shown && shown->list() && shown->list()->size() == 4 ? shown : nullptr;
    }
    XinFaUpWindow* upgradePage() {
        auto* shown = page<XinFaUpWindow>();
        return shown && shown->roleList() && !shown->roles().empty() ? shown : nullptr;
    }
    // The aura entry of an attribute as the list stores it.
    std::pair<int, int> stored(const std::string& attr) {
        const auto list = data().get(ClientDataType::XIN_FA_LIST_DATA);
        if (list)
            for (const auto& jue : list->juelist.value())
                if (jue.attr == attr) return {jue.level, jue.vigour};
        return {-1, -1};
    }
    const client::net::data::role::RoleBagData* bag() { return data().get(ClientDataType::ROLE_BAG_DATA).get(); }
    int soulsHeld(int soulId) {
        for (const auto& soul : bag()->souls.value())
            if (soul.id == soulId) return soul.count;
        return 0;
    }
    // The head of a tile (a member's id, or a soul's), scrolled into view.
    engine::display::DisplayObject* tile(bool soul, int id) {
        XinFaUpWindow* up = upgradePage();
        if (!up) return nullptr;
        const auto& tiles = soul ? up->souls() : up->roles();
        auto* list = soul ? up->soulList() : up->roleList();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if ((soul ? tiles[i].soul_id : tiles[i].role_id) != id) continue;
            auto* cell = cellOf(*list, i / XinFaUpWindow::TILES_PER_ROW);
            const auto heads = cell ? testsupport::allOn<client::ui::components::RoleHeadCell>(*cell)
                                    : std::vector<client::ui::components::RoleHeadCell*>{};
            return i % XinFaUpWindow::TILES_PER_ROW < heads.size() ? heads[i % XinFaUpWindow::TILES_PER_ROW] : nullptr;
        }
        return nullptr;
    }
    bool offered(bool soul, int id) {
        XinFaUpWindow* up = upgradePage();
        for (const auto& t : up ? (soul ? up->souls() : up->roles()) : std::vector<XinFaUpWindow::Tile>{})
            if ((soul ? t.soul_id : t.role_id) == id) return true;
        return false;
    }
    client::croe::PopNoticeWindow* confirmation() {
        const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(*stage);
        return open.empty() ? nullptr : open.back();
    }
    // From the aura list, the upgrade page of the attack aura.
    void openAttackUpgrade() {
        ASSERT_TRUE(framesUntil([&] { return auraList() != nullptr; }));
        ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
            auto* list = auraList() ? auraList()->list() : nullptr;
            auto* cell = list ? rowWhere(*list, [](const auto& row) { return row.attr == "atk"; }) : nullptr;
            return cell ? testsupport::findOn<client::ui::components::KLButton>(cell) : nullptr;
        }));
        ASSERT_TRUE(pageIsUp("01010401"));
        ASSERT_TRUE(framesUntil([&] { return upgradePage() != nullptr; }));
    }
};

TEST_F(AuraRoadTest, MembersAndSoulsRaiseTheAttackAuraAndLeaveTheCrew) {
    reachHomePastTutorial("aura0001");
    ASSERT_TRUE(openFromHomeMenu("0104"));
    EXPECT_EQ(stored("atk"), (std::pair{0, 0}));

    // Each visit picks on the tiles and sends what was picked; a grade A pick asks first.
    const struct {
        std::vector<std::pair<bool, int>> picks;  // soul?, id (a soul's tile once per soul)
        Json roles;
        std::pair<int, int> reached;  // level, vigour
    } visits[] = {
        // Two grade-A members: 27 + 27 over the 50 of level 0.
        {{{false, 10000003}, {false, 10000010}}, {{"10000003", 1}, {"10000010", 1}}, {1, 4}},
        // A grade-C member and two grade-A souls of one kind: 1 + 2 x 3 more.
        {{{false, 10000008}, {true, 11000010}, {true, 11000010}}, {{"10000008", 1}, {"11000010", 2}}, {1, 11}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.roles.dump());
        openAttackUpgrade();
        for (const auto& pick : visit.picks)
            ASSERT_TRUE(tapWhenUp([&] { return tile(pick.first, pick.second); })) << pick.second;
        const std::size_t sent = commands(14, 2).size();
        ASSERT_TRUE(tapWhenUp([&] { return upgradePage() ? upgradePage()->okButton() : nullptr; }));
        ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr; }));
        EXPECT_EQ(confirmation()->text(), XinFaUpWindow::CONFIRM_TEXT);
        EXPECT_EQ(commands(14, 2).size(), sent) << "nothing goes before the confirmation";
        ASSERT_TRUE(tapWhenUp([&] { return confirmation() ? confirmation()->okButton() : nullptr; }));
        ASSERT_TRUE(pageIsUp("0104"));
        ASSERT_EQ(commands(14, 2).size(), sent + 1);
        EXPECT_EQ(commands(14, 2).back(), (Json{{"jue", "atk"}, {"roles", visit.roles}}));
        ASSERT_TRUE(framesUntil([&] { return stored("atk") == visit.reached && auraList() != nullptr; }));
        // The list shows the new level and vigour.
        auto* row = rowWhere(*auraList()->list(), [](const auto& r) { return r.attr == "atk"; });
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(testsupport::showsText(*row, "灵力：" + std::to_string(visit.reached.second) + "/"));
        // The crew bag came again: what was consumed has left it.
        for (const auto& [soul, id] : visit.picks)
            EXPECT_TRUE(soul || client::ui::data::RoleDataManger::getRoleInBag(id, bag()) == nullptr) << id;
    }
    EXPECT_EQ(soulsHeld(11000010), 58);
    // The next upgrade page offers the members left, and not those consumed.
    openAttackUpgrade();
    EXPECT_FALSE(offered(false, 10000003));
    EXPECT_FALSE(offered(false, 10000008));
    EXPECT_TRUE(offered(false, 10000011));
    EXPECT_TRUE(offered(true, 11000010));
}

}  // namespace
