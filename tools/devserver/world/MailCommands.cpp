// The mail module: the mailbox, messages left for other players, and prize claims, whose
// silver reaches the player as a stat push. A mailbox keeps its latest MAX_MAILS mails for
// MAIL_DAYS days, as a game server's does: older ones go when the box is read or receives.
#include <algorithm>

#include "client/net/client/handlers/MailProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_MAIL;
using Act = actions::MailProcessor;
constexpr int STAT_YINBI = 5;
constexpr int STATUS_UNREAD = 0;
constexpr int STATUS_READ = 1;
constexpr int STATUS_CLAIMED = 2;
constexpr int TYPE_MESSAGE = 5;
constexpr std::size_t MAX_CONTENT_CHARS = 100;
constexpr std::size_t MAX_MAILS = 100;
constexpr std::int64_t MAIL_DAYS = 30;
constexpr std::int64_t MS_A_DAY = 86400000;

// A mail as the client sees it: the prize stays on the server, and its time is its age in
// seconds.
Json shown(const GameWorld& world, const Json& mail) {
    Json out = mail;
    out.erase("prize");
    out.erase("sentAt");
    if (const auto sent = mail.find("sentAt"); sent != mail.end() && sent->is_number_integer())
        out["time"] = std::max<std::int64_t>(0, (world.nowMs() - sent->get<std::int64_t>()) / 1000);
    return out;
}

// Drops the mails past their days and past the box's size (the oldest go first).
void prune(const GameWorld& world, Player& player) {
    Json& mails = player.mails;
    const std::int64_t oldest = world.nowMs() - MAIL_DAYS * MS_A_DAY;
    Json kept = Json::array();
    for (Json& mail : mails) {
        const auto sent = mail.find("sentAt");
        const bool expired = sent != mail.end() && sent->is_number_integer() && sent->get<std::int64_t>() < oldest;
        if (!expired && kept.size() < MAX_MAILS) kept.push_back(std::move(mail));
    }
    mails = std::move(kept);
}

Json mailList(GameWorld& world, Command& command) {
    prune(world, *command.player);
    Json mails = Json::array();
    for (Json& mail : command.player->mails) {
        mails.push_back(shown(world, mail));
        if (mail.value("status", STATUS_UNREAD) == STATUS_UNREAD) mail["status"] = STATUS_READ;
    }
    return Json::array({GameWorld::packet(MOD, Act::ACT_QUERY_MAILS, {{"mails", mails}}),
                        GameWorld::packet(MOD, Act::ACT_UPDATE_MAIL_LEN, {{"count", 0}})});
}

Json sendMail(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    if (!p.isObject()) return Json::array({GameWorld::hint("参数错误")});
    const std::string content = p.text("content");
    const std::size_t length = textLength(content);
    if (length == 0 || length > MAX_CONTENT_CHARS) return Json::array({GameWorld::hint("留言内容不合适")});
    Player& sender = *command.player;
    const std::optional<int> serverId = p.intAt("serverid"), playerId = p.intAt("playerid");
    Player* to = serverId && playerId ? world.findPlayer(*serverId, *playerId) : nullptr;
    if (!to) return Json::array({GameWorld::hint("玩家不存在")});
    const Json mail = {{"type", TYPE_MESSAGE},        {"serverid", sender.serverId},
                       {"playerid", sender.playerId}, {"name", sender.record.value("name", "")},
                       {"content", content},          {"time", 0},
                       {"status", STATUS_UNREAD},     {"sentAt", world.nowMs()}};
    to->mails.insert(to->mails.begin(), mail);
    prune(world, *to);
    world.push(*to, GameWorld::packet(MOD, Act::ACT_SEND_MAIL, shown(world, mail)));
    return Json::array({GameWorld::hint("留言已送出")});
}

// The claim has no reply of its own; the silver comes as a stat push.
Json gainPrize(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    const std::optional<int> serverId = p.intAt("serverid"), playerId = p.intAt("playerid");
    if (!serverId || !playerId) return Json::array();
    Player& player = *command.player;
    for (Json& mail : player.mails) {
        if (!mail.contains("prize") || mail.value("status", 0) == STATUS_CLAIMED) continue;
        if (mail.value("serverid", 0) != *serverId || mail.value("playerid", 0) != *playerId) continue;
        mail["status"] = STATUS_CLAIMED;
        const int yinbi = player.record.value("yinbi", 0) + mail["prize"].value("yinbi", 0);
        world.setStat(player, "yinbi", STAT_YINBI, yinbi);
        break;
    }
    return Json::array();
}

}  // namespace

Json newMailbox(const GameWorld& world) {
    Json mails = world.seed().value("mails", Json::array());
    if (!mails.is_array()) return Json::array();
    for (Json& mail : mails)
        if (mail.is_object()) mail["sentAt"] = world.nowMs() - mail.value("time", 0LL) * 1000;
    return mails;
}

void registerMailCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY_MAILS, mailList);
    world.on(MOD, Act::ACT_SEND_MAIL, sendMail);
    world.on(MOD, Act::ACT_GAIN_PRIZE, gainPrize);
}

}  // namespace devserver::world
