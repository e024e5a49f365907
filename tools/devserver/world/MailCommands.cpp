// The mail module: the mailbox, messages left for other players, and prize claims, whose
// silver reaches the player as a stat push.
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = 15;
constexpr int STAT_YINBI = 5;
constexpr int STATUS_UNREAD = 0;
constexpr int STATUS_READ = 1;
constexpr int STATUS_CLAIMED = 2;
constexpr int TYPE_MESSAGE = 5;
constexpr std::size_t MAX_CONTENT_CHARS = 100;

// A mail as the client sees it: the prize stays on the server.
Json shown(const Json& mail) {
    Json out = mail;
    out.erase("prize");
    return out;
}

Json mailList(GameWorld&, Command& command) {
    Json mails = Json::array();
    for (Json& mail : command.player->mails) {
        mails.push_back(shown(mail));
        if (mail.value("status", STATUS_UNREAD) == STATUS_UNREAD) mail["status"] = STATUS_READ;
    }
    return Json::array({GameWorld::packet(MOD, 1, {{"mails", mails}}), GameWorld::packet(MOD, 4, {{"count", 0}})});
}

Json sendMail(GameWorld& world, Command& command) {
    const Json& p = command.payload;
    if (!p.is_object()) return Json::array({GameWorld::hint("参数错误")});
    const std::string content = p.value("content", "");
    const std::size_t length = textLength(content);
    if (length == 0 || length > MAX_CONTENT_CHARS) return Json::array({GameWorld::hint("留言内容不合适")});
    Player& sender = *command.player;
    Player* to = world.findPlayer(p.value("serverid", 0), p.value("playerid", 0));
    if (!to) return Json::array({GameWorld::hint("玩家不存在")});
    const Json mail = {{"type", TYPE_MESSAGE},        {"serverid", sender.serverId},
                       {"playerid", sender.playerId}, {"name", sender.record.value("name", "")},
                       {"content", content},          {"time", 0},
                       {"status", STATUS_UNREAD}};
    to->mails.insert(to->mails.begin(), mail);
    world.push(*to, GameWorld::packet(MOD, 2, mail));
    return Json::array({GameWorld::hint("留言已送出")});
}

// The claim has no reply of its own; the silver comes as a stat push.
Json gainPrize(GameWorld& world, Command& command) {
    const Json& p = command.payload;
    if (!p.is_object()) return Json::array();
    Player& player = *command.player;
    for (Json& mail : player.mails) {
        if (!mail.contains("prize") || mail.value("status", 0) == STATUS_CLAIMED) continue;
        if (mail.value("serverid", 0) != p.value("serverid", -1) ||
            mail.value("playerid", 0) != p.value("playerid", -1))
            continue;
        mail["status"] = STATUS_CLAIMED;
        const int yinbi = player.record.value("yinbi", 0) + mail["prize"].value("yinbi", 0);
        world.setStat(player, "yinbi", STAT_YINBI, yinbi);
        break;
    }
    return Json::array();
}

}  // namespace

void registerMailCommands(GameWorld& world) {
    world.on(MOD, 1, mailList);
    world.on(MOD, 2, sendMail);
    world.on(MOD, 5, gainPrize);
}

}  // namespace devserver::world
