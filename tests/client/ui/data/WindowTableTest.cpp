// The window table and the road a manager opens a window by: a row of each kind (made from the
// record, made by a function of it, awaited), a key's view of its window, where a raised window
// goes, and what the rows and the raising compile with.
#include "client/game/dataCenter/WindowTable.h"

#include <set>
#include <string>

#include "../UiFixture.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/kuafu/JiLiPopWindow.h"
#include "client/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/war/SuZhanPopWindow.h"

namespace {

using client::game::dataCenter::WindowTable;
using client::ui::components::KLPopUpManager;
using client::ui::components::VJBaseControl;
using client::ui::data::openWindow;
using client::ui::data::Show;
namespace data = client::ui::data;
namespace displays = client::ui::displays;

template <const auto& Key, class W>
concept Rowable = requires {
    WindowTable::row<Key, W>("");
};
template <const auto& Key, class Record>
concept Raisable = requires(const Record& record) {
    openWindow(Key, record);
};

// A row compiles only with a window made from the key's record that is the key's view, and a
// key is raised only with its record.
static_assert(Rowable<data::PkDataManager::REFILL_WINDOW, displays::pk::HuiFuYiZhiWindow>);
static_assert(!Rowable<data::PkDataManager::REFILL_WINDOW, displays::pk::PkPrizeGetResultPop>);
static_assert(Rowable<data::WarDataManager::SWEEP_WINDOW, displays::war::SuZhanPopWindow>);
static_assert(!Rowable<data::WarDataManager::TILI_WINDOW, displays::war::SuZhanPopWindow>,
              "made from nothing, but not the key's view");
static_assert(Raisable<data::PkDataManager::REFILL_WINDOW, client::net::data::arena::BuyYiZhiRes>);
static_assert(!Raisable<data::PkDataManager::REFILL_WINDOW, client::net::data::arena::Attributes>);

class WindowTableTest : public uitest::UiFixture {};

TEST_F(WindowTableTest, EveryKeyHasOneRowAndEveryRowButAnAwaitedOneMakesItsWindow) {
    std::set<const void*> keys;
    for (const WindowTable::Row& row : WindowTable::rows()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.keyName << " has two rows";
        EXPECT_EQ(WindowTable::find(row.key), &row);
        EXPECT_EQ(row.make == nullptr, row.view == nullptr) << row.keyName;
        EXPECT_TRUE(row.window && *row.window)
            << row.keyName << ": a row names its window, an awaited one the feature that brings it";
    }
    const WindowTable::Row* rankings = WindowTable::find(&data::DruskManager::PAIHANG_WINDOW);
    ASSERT_NE(rankings, nullptr);
    EXPECT_NE(rankings->make, nullptr) << "the world boss's rankings window came with its feature";
    static constexpr client::ui::kit::OpenKey<int> UNLISTED{"UNLISTED"};
    EXPECT_EQ(WindowTable::find(&UNLISTED), nullptr);
}

TEST_F(WindowTableTest, ARaisedKeyOpensItsWindowFromTheRecordOrNothingWhileAwaited) {
    // Made from the record.
    client::net::data::item::SimpleItemData gold;
    gold.itemid = -1;
    gold.quantity = 30;
    EXPECT_TRUE(openWindow(data::BagDataManager::GAINED_ITEMS_WINDOW, {gold}));
    auto* items = KLPopUpManager::getPopUpByClassName<displays::bag::LiBaoInfoWindow>();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->items().size(), 1u);
    EXPECT_EQ(items->items()[0].quantity, 30);
    EXPECT_STREQ(displays::bag::LiBaoInfoWindow::titleOf(items->winType()), "获得物品");

    // Made by a function of the record: the view-only skill window.
    client::net::data::skill::SkillData skill;
    skill.itemid = 21010001;
    skill.level = 1;
    openWindow(data::SkillDataManager::VIEW_SKILL_WINDOW, skill);
    auto* panel = KLPopUpManager::getPopUpByClassName<displays::skill::SkillInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->index(), 101);
    EXPECT_EQ(panel->skill().itemid, 21010001);

    // A prize shell of an id the shell table has no row for: nothing opens.
    EXPECT_FALSE(openWindow(displays::reward::ItemPreview::SHELL_WINDOW, {26010001, 0}));
}

TEST_F(WindowTableTest, AKeysViewReachesTheOpenWindowUntilItIsGone) {
    engine::core::InterfaceRef<data::IJiLiPop> view =
        openWindow(data::PkDataManager::JILI_WINDOW, std::make_shared<client::net::data::arena::Attributes>());
    auto* window = KLPopUpManager::getPopUpByClassName<displays::kuafu::JiLiPopWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(view.get(), static_cast<data::IJiLiPop*>(window));
    (void)window->removeFromParent(true);
    engine::core::Graveyard::instance().flush();
    EXPECT_FALSE(view);

    // A window made from nothing, kept by its view.
    engine::core::InterfaceRef<data::ITiLiPop> stamina = openWindow(data::WarDataManager::TILI_WINDOW);
    EXPECT_EQ(stamina.get(), KLPopUpManager::getPopUpByClassName<displays::pop::TiLiAddPopWindow>());
}

TEST_F(WindowTableTest, QueuedWindowsWaitTheLastOnesBehindTheOthers) {
    openWindow(data::WarDataManager::SWEEP_WINDOW, Show::QUEUED);
    openWindow(data::WarDataManager::TILI_WINDOW, Show::QUEUED_LAST);
    openWindow(data::PkDataManager::REFILL_WINDOW, client::net::data::arena::BuyYiZhiRes{}, Show::QUEUED);
    const auto waiting = KLPopUpManager::delayed();
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_NE(dynamic_cast<const displays::pop::TiLiAddPopWindow*>(waiting[0]), nullptr) << "shown last";
    EXPECT_NE(dynamic_cast<const displays::war::SuZhanPopWindow*>(waiting[1]), nullptr);
    EXPECT_NE(dynamic_cast<const displays::pk::HuiFuYiZhiWindow*>(waiting[2]), nullptr) << "shown next";
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<VJBaseControl>(), nullptr) << "nothing shows before the queue pops";
}

}  // namespace
