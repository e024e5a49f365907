// The home page of a logged-in player: the line-up on deck, the tool bar with its entries, the
// top bar and the bottom bar; and the top bar with the largest values it shows.
#include <limits>
#include <string>
#include <utility>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;

using HomeGallery = GalleryFixture;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

void logIn(const client::net::data::player::PlayerData& values) {
    auto switches = std::make_shared<client::net::data::SwitchSetting>();
    switches->fromObject({{"openFB", true}, {"openLT", true}, {"openJiZhan", true}, {"openCVR", true}});
    client::GlobalVars::setting() = switches;
    auto player = std::make_shared<client::net::data::player::PlayerData>(values);
    data().initPlayerData(player);
    data().save(ClientDataType::PLAYER_DATA, player);
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject(Json::parse(R"({"team": {"members": [
        {"teamMember": 0, "role": {"role_id": 10000001, "level": 10}},
        {"teamMember": 1, "role": {"role_id": 10000002, "level": 8}},
        {"teamMember": 2, "role": {"role_id": 10000003, "level": 7}}]}})"));
    data().save(ClientDataType::TEAM_RES, team);
}

// A player record of the values the top bar shows.
client::net::data::player::PlayerData player(std::string name, int level, int vip, int prestige, int stamina,
                                             int energy, int gold, int silver) {
    client::net::data::player::PlayerData values;
    values.name = std::move(name);
    values.level = level;
    values.vip = vip;
    values.weiwang = prestige;
    values.tili = stamina;
    values.yuanqi = energy;
    values.yuanbao = gold;
    values.yinbi = silver;
    return values;
}

TEST_F(HomeGallery, FirstPage__loggedIn) {
    logIn(player("飞鱼号", 6, 2, 420, 36, 9, 350, 12800));
    showPage("01");
}

// Prizes of the timed activities waiting to be taken: the reward entry carries their count.
TEST_F(HomeGallery, FirstPage__rewardsWaiting) {
    logIn(player("飞鱼号", 12, 2, 420, 36, 9, 350, 12800));
    data().save(ClientDataType::REWARD_ITEMS_UPDATE, std::make_shared<Json>(Json{{"num", 17}, {"open", 1}}));
    showPage("01");
}

// A crew name of the 20 characters the naming window takes, the top level of the level table,
// the top VIP level, stamina and energy far above their caps, and the largest gold and silver a
// record holds.
TEST_F(HomeGallery, TitleInfoUI__largest) {
    constexpr int MOST = std::numeric_limits<int>::max();
    logIn(player("无敌海盗船长黑胡子的复仇女王号远征舰队旗", 10, 13, 1400, 999, 999, MOST, MOST));
    showPage("01");
}

// The home menu open over the home page with four new mails: the mail button carries the count.
TEST_F(HomeGallery, IndexBottomView__mailBadge) {
    logIn(player("飞鱼号", 6, 2, 420, 36, 9, 350, 12800));
    showPage("01");
    auto* board = dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    ASSERT_NE(board, nullptr);
    client::ui::displays::bottom::IndexBottomView* menu = board->indexBottomView();
    ASSERT_NE(menu, nullptr);
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, std::make_shared<int>(4));
    if (!menu->menuOpen()) menu->toggleMenu();
    settleFrames();
    EXPECT_EQ(menu->mailBadge(), "4");
}

// The home page with a notice running in the marquee and the stamina window open over it: the
// window covers the strip and the top bar's counters.
using MarqueeGallery = GalleryFixture;

TEST_F(MarqueeGallery, NoticeUI__underTheStaminaWindow) {
    logIn(player("飞鱼号", 6, 2, 420, 3, 9, 350, 12800));
    showPage("01");
    auto notice = std::make_shared<client::net::data::message::MessageChat>();
    notice->message = "船长们注意：今晚八点，海神宝藏限时开放，所有航线奖励翻倍！";
    client::croe::GameHandle::getInstance().onMessagePubNotice(notice);
    waitMs(2000);
    openWindow(std::make_unique<client::ui::displays::pop::TiLiAddPopWindow>());
}

}  // namespace
}  // namespace gallery
