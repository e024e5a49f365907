#include "client/game/dataCenter/UiKeyRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/game/dataCenter/ClientDataType.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::game::dataCenter::UiKeyRegistry;

TEST(UiKeyRegistryTest, HoldsEveryKeyOnceAndEveryRegistrationOfTheTable) {
    const std::set<std::string> keys(ClientDataType::ALL.begin(), ClientDataType::ALL.end());
    EXPECT_EQ(keys.size(), 127u);

    std::set<std::string> registeredKeys, screens;
    for (const UiKeyRegistry::Row& row : UiKeyRegistry::rows()) {
        EXPECT_TRUE(keys.count(row.key)) << row.key;
        registeredKeys.insert(row.key);
        screens.insert(row.screen);
    }
    EXPECT_EQ(UiKeyRegistry::rows().size(), 138u);
    EXPECT_EQ(registeredKeys.size(), 122u);
    EXPECT_EQ(screens.size(), 56u);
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
