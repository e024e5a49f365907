// The player module: entering the game (the player record, the line-up, the unread mail and
// the chat lines ride on its reply), and the user data the client keeps on the server.
#include "devserver/world/CrewRoster.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/Recharge.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = 3;

int unread(const Player& player) {
    int count = 0;
    for (const Json& mail : player.mails) count += mail.value("status", 0) == 0 ? 1 : 0;
    return count;
}

Json enterGame(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (!player.created) return Json::array({GameWorld::hint("请先创建角色")});
    Json packets =
        Json::array({GameWorld::packet(MOD, 1, player.record), GameWorld::packet(MOD, 2, teamRes(world, player)),
                     GameWorld::packet(15, 4, {{"count", unread(player)}})});
    for (const Json& line : world.seed().value("chat", Json::array()))
        packets.push_back(GameWorld::packet(10, 0, line));
    for (const Json& line : world.chat()) packets.push_back(GameWorld::packet(10, 0, line));
    packets.push_back(firstChargePacket(player));
    if (Json week = weekSignOnEnter(world, player); !week.is_null()) packets.push_back(std::move(week));
    packets.push_back(GameWorld::packet(MOD, 3, Json::object()));
    return packets;
}

Json userDataQuery(GameWorld&, Command& command) {
    return Json::array({GameWorld::packet(MOD, 6, {{"config", command.player->userData}})});
}

// The whole map comes back with every save; members the server does not know are kept as sent.
Json userDataSave(GameWorld&, Command& command) {
    if (!command.payload.is_object()) return Json::array({GameWorld::hint("数据格式错误")});
    command.player->userData = command.payload;
    return Json::array();
}

}  // namespace

void registerPlayerCommands(GameWorld& world) {
    world.on(MOD, 3, enterGame);
    world.on(MOD, 6, userDataQuery);
    world.on(MOD, 7, userDataSave);
}

}  // namespace devserver::world
