#include "client/game/dataCenter/UiKeyRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/Feature.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/title/TitleInfoUI.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::game::dataCenter::UiKeyRegistry;

// A writer cannot push a record its key's readers do not take: the push compiles only with
// the key's record type, and a registry row only with a screen that takes the key. (That
// every key a screen reads has a writer is the check tests/uikeys runs over the sources.)
template <const auto& Key, class Record>
concept Pushable = requires(client::croe::GameHandle& hub, std::shared_ptr<Record> record) {
    hub.sendDataToUI(Key, record);
};
static_assert(Pushable<ClientDataType::TEAM_RES, client::net::data::team::TeamRes>);
static_assert(!Pushable<ClientDataType::TEAM_RES, client::net::data::player::PlayerData>);
static_assert(!Pushable<ClientDataType::REWARD_ITEMS_UPDATE, client::net::data::player::PlayerData>);
static_assert(client::ui::kit::TakesKeyOf<client::ui::displays::index::FirstPage, ClientDataType::TEAM_RES>);
static_assert(!client::ui::kit::TakesKeyOf<client::ui::displays::title::TitleInfoUI, ClientDataType::TEAM_RES>);

TEST(UiKeyRegistryTest, HoldsEveryKeyOnceAndEveryRegistrationOfTheTable) {
    const std::set<std::string> keys(ClientDataType::ALL.begin(), ClientDataType::ALL.end());
    EXPECT_EQ(keys.size(), 129u);

    // A feature's rows may name keys of its own, declared with its manager.
    std::set<std::string> featureKeys;
    for (const client::game::Feature& feature : client::game::features())
        for (const UiKeyRegistry::Row& row : feature.keys()) featureKeys.insert(row.key);
    EXPECT_TRUE(featureKeys.count("MysteryData"));
    // So may the table's rows, for the keys of a manager that is not a feature of its own.
    for (const char* managerKey :
         {client::ui::data::RoleDataManger::FUSE_DONE.text, client::ui::data::RoleDataManger::FUSION_CHANGED.text})
        featureKeys.insert(managerKey);

    std::set<std::string> registeredKeys, screens;
    for (const UiKeyRegistry::Row& row : UiKeyRegistry::rows()) {
        EXPECT_TRUE(keys.count(row.key) || featureKeys.count(row.key)) << row.key;
        registeredKeys.insert(row.key);
        screens.insert(row.screen);
    }
    EXPECT_EQ(UiKeyRegistry::rows().size(), 147u);
    EXPECT_EQ(registeredKeys.size(), 128u);
    EXPECT_EQ(screens.size(), 61u);
    for (const char* storedOnly :
         {"UserData", "kaorouFirstPage", "kaorouDianCan", "kaorouDuiHuan", "xiulianSelectRole"})
        EXPECT_FALSE(registeredKeys.count(storedOnly)) << storedOnly;
}

TEST(UiKeyRegistryTest, KeepsTheGivenSpellingsAndTheScreenOrderOfAKey) {
    EXPECT_STREQ(ClientDataType::FAMILY_SHENGQING, "familyGuanli");
    EXPECT_STREQ(ClientDataType::BAOSHI_CHAIQU_RES, "baoshiChaiChuRes");
    EXPECT_STREQ(ClientDataType::FAMILY_ZHANKONG_RES, "familyZhanKuangRes");
    EXPECT_STREQ(ClientDataType::ARENA_PANEL_DATA, "AreanPanelData");
    EXPECT_STREQ(ClientDataType::MAIL_NEW_MESSEGE, "mailNewMessege");
    EXPECT_STREQ(ClientDataType::FAMILY_APPLY_RES, "FamilyApplyRes");

    std::vector<std::string> playerScreens;
    for (const UiKeyRegistry::Row& row : UiKeyRegistry::rows())
        if (std::string(row.key) == ClientDataType::PLAYER_DATA.text) playerScreens.push_back(row.screen);
    EXPECT_EQ(playerScreens, (std::vector<std::string>{"TitleInfoUI", "QiYuPage", "BottomView"}));
}

}  // namespace
