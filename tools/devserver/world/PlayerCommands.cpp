// The player module: entering the game (the player record, the line-up, the unread mail and
// the chat lines ride on its reply), and the user data the client keeps on the server.
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/Recharge.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_PLAYER;
using Act = actions::PlayerProcessor;

Json enterGame(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (!player.created) return Json::array({GameWorld::hint("请先创建角色")});
    Json packets = Json::array({GameWorld::packet(MOD, Act::ACT_LOAD_PLAYER, player.record),
                                GameWorld::packet(MOD, Act::ACT_LOAD_TEAM, teamRes(world, player)),
                                GameWorld::packet(ModuleCodes::MOD_MAIL, actions::MailProcessor::ACT_UPDATE_MAIL_LEN,
                                                  {{"count", unreadMails(player)}})});
    constexpr int ACT_CHAT = actions::MessageProcessor::ACT_CHAT;
    for (const Json& line : world.seed().value("chat", Json::array()))
        packets.push_back(GameWorld::packet(ModuleCodes::MOD_MESSAGE, ACT_CHAT, line));
    for (const Json& line : world.chat())
        packets.push_back(GameWorld::packet(ModuleCodes::MOD_MESSAGE, ACT_CHAT, line));
    packets.push_back(firstChargePacket(player));
    for (Json& packet : guildOnEnter(world, player)) packets.push_back(std::move(packet));
    if (Json week = weekSignOnEnter(world, player); !week.is_null()) packets.push_back(std::move(week));
    packets.push_back(GameWorld::packet(MOD, Act::ACT_ENTER_GAME, Json::object()));
    return packets;
}

Json userDataQuery(GameWorld&, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_USER_DATA_QUERY, {{"config", command.player->userData}})});
}

// The whole map comes back with every save; members the server does not know are kept as sent.
Json userDataSave(GameWorld&, Command& command) {
    if (!command.payload.isObject()) return Json::array({GameWorld::hint("数据格式错误")});
    command.player->userData = command.payload.json();
    return Json::array();
}

}  // namespace

void registerPlayerCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_ENTER_GAME, enterGame);
    world.on(MOD, Act::ACT_USER_DATA_QUERY, userDataQuery);
    world.on(MOD, Act::ACT_USER_DATA_SAVE, userDataSave);
}

}  // namespace devserver::world
