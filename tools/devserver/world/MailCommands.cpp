// The mail module: the mailbox, messages left for other players, and prize claims. A system
// mail's prize (silver and items) stays on the server until it is claimed, once: the silver
// reaches the player as a stat push, the items as item pushes. A mail's status means what its
// type says (a fight won or lost, a prize to claim or claimed, a friend request answered); that
// it was read is a mark of its own. A mailbox keeps mails for MAIL_DAYS days, as a game
// server's does, and within them its latest MAX_MESSAGES messages from players and its latest
// MAX_MAILS other mails: older ones go when the box is read or receives. A prize still to claim
// never goes to make room, so no player's messages can take another's prizes away; and a player
// leaves another at most MESSAGES_A_DAY messages a day.
#include <algorithm>

#include "client/net/client/handlers/MailProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_MAIL;
using Act = actions::MailProcessor;
constexpr int STAT_YINBI = 5;
constexpr int PRIZE_TO_CLAIM = 1;
constexpr int PRIZE_CLAIMED = 2;
constexpr int TYPE_MESSAGE = 3;
constexpr int TYPE_SYSTEM = 4;
// As long as the leave-a-message window lets a message be.
constexpr std::size_t MAX_CONTENT_CHARS = 200;
constexpr std::size_t MAX_MAILS = 100;
constexpr std::size_t MAX_MESSAGES = 50;
constexpr int MESSAGES_A_DAY = 10;
constexpr std::int64_t MAIL_DAYS = 30;
constexpr std::int64_t MS_A_DAY = 86400000;
// What a player sent today: {day, to: {"serverId:playerId": messages}}.
constexpr const char* SENT_FEATURE = "mailSent";

bool prizeToClaim(const Json& mail) {
    return mail.value("type", 0) == TYPE_SYSTEM && mail.value("status", 0) == PRIZE_TO_CLAIM;
}

// Drops the mails past their days and past the box's sizes (the oldest go first).
void prune(const GameWorld& world, Player& player) {
    Json& mails = player.mails;
    const std::int64_t oldest = world.nowMs() - MAIL_DAYS * MS_A_DAY;
    Json kept = Json::array();
    std::size_t messages = 0, others = 0;
    for (Json& mail : mails) {
        const auto sent = mail.find("sentAt");
        const bool expired = sent != mail.end() && sent->is_number_integer() && sent->get<std::int64_t>() < oldest;
        if (expired) continue;
        const bool room = mail.value("type", 0) == TYPE_MESSAGE ? messages++ < MAX_MESSAGES : others++ < MAX_MAILS;
        if (room || prizeToClaim(mail)) kept.push_back(std::move(mail));
    }
    mails = std::move(kept);
}

// Counts a message from the sender to the player, unless the sender has left him
// MESSAGES_A_DAY today: false then.
bool countMessage(const GameWorld& world, Player& sender, const Player& to) {
    Json& sent = sender.features[SENT_FEATURE];
    const long long today = localDay(world);
    const bool counting = sent.is_object() && sent.contains("to") && sent["to"].is_object() && sent.contains("day") &&
                          sent["day"] == today;
    if (!counting) sent = {{"day", today}, {"to", Json::object()}};
    Json& count = sent["to"][std::to_string(to.serverId) + ":" + std::to_string(to.playerId)];
    const int already = count.is_number_integer() ? count.get<int>() : 0;
    if (already >= MESSAGES_A_DAY) return false;
    count = already + 1;
    return true;
}

Json mailList(GameWorld& world, Command& command) {
    prune(world, *command.player);
    Json mails = Json::array();
    for (Json& mail : command.player->mails) {
        mails.push_back(shownMail(world, mail));
        mail["read"] = true;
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
    // A development player plays nowhere and keeps no mailbox: his message is taken and kept
    // nowhere.
    if (!to && serverId && playerId && developmentPlayer(world, *serverId, *playerId))
        return Json::array({GameWorld::hint("留言已送出")});
    if (!to) return Json::array({GameWorld::hint("玩家不存在")});
    if (!countMessage(world, sender, *to)) return Json::array({GameWorld::hint("今日给该玩家的留言已达上限")});
    const Json mail = {{"type", TYPE_MESSAGE},
                       {"serverid", sender.serverId},
                       {"playerid", sender.playerId},
                       {"name", sender.record.value("name", "")},
                       {"content", content},
                       {"time", 0},
                       {"status", 0},
                       {"sentAt", world.nowMs()}};
    to->mails.insert(to->mails.begin(), mail);
    prune(world, *to);
    world.push(*to, GameWorld::packet(MOD, Act::ACT_SEND_MAIL, shownMail(world, mail)));
    return Json::array({GameWorld::hint("留言已送出")});
}

// The claim has no reply of its own; the prize comes as stat and item pushes. Only a system
// mail whose prize is still to claim gives it, so a second claim gives nothing.
Json gainPrize(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    const std::optional<int> serverId = p.intAt("serverid"), playerId = p.intAt("playerid");
    if (!serverId || !playerId) return Json::array();
    Player& player = *command.player;
    prepareBag(world, player);
    for (Json& mail : player.mails) {
        if (!prizeToClaim(mail)) continue;
        if (mail.value("serverid", 0) != *serverId || mail.value("playerid", 0) != *playerId) continue;
        mail["status"] = PRIZE_CLAIMED;
        const Json prize = mail.value("prize", Json::object());
        if (const int yinbi = prize.value("yinbi", 0); yinbi > 0)
            world.setStat(player, "yinbi", STAT_YINBI, player.record.value("yinbi", 0) + yinbi);
        for (const Json& item : prize.value("items", Json::array()))
            if (item.is_object() && item.value("count", 0) > 0)
                changeBagItem(world, player, item.value("itemid", 0LL), item.value("count", 0));
        break;
    }
    return Json::array();
}

}  // namespace

// A mail as the client sees it: the prize and the read mark stay on the server, and its time is
// its age in seconds.
Json shownMail(const GameWorld& world, const Json& mail) {
    Json out = mail;
    out.erase("prize");
    out.erase("sentAt");
    out.erase("read");
    if (const auto sent = mail.find("sentAt"); sent != mail.end() && sent->is_number_integer())
        out["time"] = std::max<std::int64_t>(0, (world.nowMs() - sent->get<std::int64_t>()) / 1000);
    return out;
}

int unreadMails(const Player& player) {
    int count = 0;
    for (const Json& mail : player.mails) count += mail.value("read", false) ? 0 : 1;
    return count;
}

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
