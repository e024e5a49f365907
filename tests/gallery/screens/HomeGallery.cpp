// The home page of a logged-in player: the line-up on deck, the tool bar with its entries, the
// top bar and the bottom bar; and the top bar with the largest values it shows.
#include <limits>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;

// The home page under the game's bottom bar and top bar, as after a login.
class HomeGallery : public GalleryFixture {
protected:
    HomeGallery() { gameBars = true; }
};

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

TEST_F(HomeGallery, FirstPage__loggedIn) {
    client::net::data::player::PlayerData player;
    player.name = "飞鱼号";
    player.level = 6;
    player.vip = 2;
    player.weiwang = 420;
    player.tili = 36;
    player.yuanqi = 9;
    player.yuanbao = 350;
    player.yinbi = 12800;
    logIn(player);
    showPage("01");
}

// A crew name of the 20 characters the naming window takes, the top level of the level table,
// the top VIP level, stamina and energy far above their caps, and the largest gold and silver a
// record holds.
TEST_F(HomeGallery, TitleInfoUI__largest) {
    client::net::data::player::PlayerData player;
    player.name = "无敌海盗船长黑胡子的复仇女王号远征舰队旗";
    player.level = 10;
    player.vip = 13;
    player.weiwang = 1400;
    player.tili = 999;
    player.yuanqi = 999;
    player.yuanbao = std::numeric_limits<int>::max();
    player.yinbi = std::numeric_limits<int>::max();
    logIn(player);
    showPage("01");
}

}  // namespace
}  // namespace gallery
