// The guild module: the guilds of the world (kept for the whole world, with its chat), founding,
// the list and the search, applications (a seeded guild takes an applicant at once), the members
// and their posts, the notice, leaving, expelling and disbanding, the guild-id push and the guild
// chat. Each player keeps his applications; the guilds keep their members. Every rule a guild
// server checks is checked here, whatever the client offered.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "devserver/CleanText.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/GuildWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

using namespace guild;
constexpr int MOD = ModuleCodes::MOD_BANGHUI;
using Act = actions::BanghuiProcessor;

constexpr int MAX_VICE = 2;
constexpr int MAX_ELITE = 5;
// A Chinese character takes two bytes in GB2312 and a Latin letter one, so ten bytes hold five
// characters, ten letters, or three characters and four letters.
constexpr int NAME_BYTES = 10;
constexpr std::size_t NOTICE_CHARS = 35;
constexpr std::size_t CHAT_CHARS = 40;
// Counts a player's open applications over all guilds; a guild that takes him at once adds none.
constexpr std::size_t MAX_APPLICATIONS = 3;
constexpr int STAT_YUANBAO = 4;

// The bytes a name takes in GB2312; none when a character of it cannot be written there.
std::optional<int> gb2312Bytes(const std::string& text) {
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    // Without a converter the UTF-8 length stands in. It is stricter for Chinese text, where a
    // character takes three bytes, so a limit of ten then lets three through.
    if (cd == reinterpret_cast<iconv_t>(-1)) return static_cast<int>(text.size());
    // The iconv interface asks for a non-const pointer, but it moves the pointer and does not
    // write to the text.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    int total = 0;
    bool ok = true;
    // Each pass converts into the same small buffer, whose content is thrown away; only the number
    // of bytes written matters. An empty text gives 0.
    while (inLeft > 0) {
        char buffer[256];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        total += static_cast<int>(sizeof buffer - outLeft);
        // E2BIG only says that the buffer is full. The input pointer has moved on, so the next
        // pass goes on from there. Other errors mean a character that cannot be converted or a
        // broken sequence.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return total;
}

Json shownMember(const Json& member) {
    // Sends a fixed choice of keys, so inner ones such as joinedAt stay on the server.
    Json out = Json::object();
    for (const char* key :
         {"server_id", "player_id", "name", "rank", "level", "arena_rank", "total_contrib", "last_login"})
        out[key] = member.value(key, Json(0));
    // A missing name was filled with the number 0 above; the client is to get text in its place.
    if (!out["name"].is_string()) out["name"] = "";
    return out;
}

bool hasApplied(const Player& player, int guildId) {
    // Reads without creating anything: a player who has not applied anywhere yields an empty
    // array, and his stored state remains as it is.
    const Json& applied = featureObject(player, FEATURE).value("applied", Json::array());
    return std::find(applied.begin(), applied.end(), Json(guildId)) != applied.end();
}

// The guild's line of a list: its place counts from 1 by level and experience.
Json shownGuild(const Json& guild, int place, const Player& player) {
    // A guild without a leader gives an empty object, which turns into ids of 0 and an empty name
    // below.
    const Json leader = [&] {
        for (const Json& member : guild["members"])
            if (member.value("rank", 0) == POST_LEADER) return member;
        return Json::object();
    }();
    // Here rank is the guild's place in the list, whereas in the member rows the same key is a
    // member's post.
    return {{"banghui_id", guild.value("id", 0)},
            {"leader_server_id", leader.value("server_id", 0)},
            {"leader_player_id", leader.value("player_id", 0)},
            {"rank", place},
            {"level", guild.value("level", 1)},
            {"name", guild.value("name", "")},
            {"leader_name", leader.value("name", "")},
            {"memberCount", guild["members"].size()},
            {"applied", hasApplied(player, guild.value("id", 0)) ? 1 : 0},
            {"notice", guild.value("notice", "")}};
}

// The guilds by level, then experience, highest first.
std::vector<const Json*> ranked(GameWorld& world) {
    // The pointers lead into the world's guild array and hold only until a guild is founded or
    // disbanded, so the order is made anew for each command.
    std::vector<const Json*> out;
    for (const Json& guild : guilds(world)) out.push_back(&guild);
    // Level goes before experience: level 3 with 10 stands above level 2 with 900. The sort is
    // stable, so equal guilds keep their stored order and their places do not jump between calls.
    std::stable_sort(out.begin(), out.end(), [](const Json* a, const Json* b) {
        if (a->value("level", 1) != b->value("level", 1)) return a->value("level", 1) > b->value("level", 1);
        return a->value("exp", 0) > b->value("exp", 0);
    });
    return out;
}

Json openInfo(GameWorld& world, Player& player) {
    Json* guild = guildOf(world, player);
    // Having no guild is a normal answer here, told by the id 0, and not a refusal.
    if (!guild) return {{"banghui_id", 0}, {"myrank", 0}, {"events", Json::array()}};
    // Comes before the post is read, so myrank already shows a promotion that has fallen due.
    promoteTrainees(world, *guild);
    Json& me = *memberOf(*guild, player.serverId, player.playerId);
    // The member row holds its own copy of login and level. It is brought up to date when the
    // player opens his guild, and others see the values from that time.
    me["last_login"] = world.nowMs() / 1000;
    me["level"] = player.record.value("level", 1);
    return {{"banghui_id", guild->value("id", 0)},
            {"level", guild->value("level", 1)},
            {"exp", guild->value("exp", 0)},
            {"name", guild->value("name", "")},
            {"memberCount", (*guild)["members"].size()},
            {"notice", guild->value("notice", "")},
            {"myrank", me.value("rank", 0)},
            {"events", shownEvents(world, *guild)}};
}

Json open(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_BANGHUI, openInfo(world, *command.player))});
}

Json create(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const std::string name = command.payload.text("bangName");
    if (name.empty()) return refuse("请输入联盟名称");
    // All refusals come before the first change, so a failed founding costs neither gold nor an
    // id.
    if (guildOf(world, player)) return refuse("你已经有联盟了");
    const Json& info = datSheet(TABLE, "info");
    if (player.record.value("vip", 0) < rowInt(info, "createReqVip")) return refuse("VIP等级不足");
    const int cost = rowInt(info, "createCost");
    if (player.record.value("yuanbao", 0) < cost) return refuse("元宝不足");
    // No control, reordering or invisible character, whatever the encoding's table holds.
    const std::optional<int> bytes = isCleanName(name, name.size()) ? gb2312Bytes(name) : std::nullopt;
    // Empty for either cause: a character the name check rejects, or one that GB2312 cannot hold.
    if (!bytes) return refuse("联盟名含有不能使用的字符");
    if (*bytes > NAME_BYTES) return refuse("联盟名最长为五个汉字");
    // Names are compared byte for byte, so two that differ in the case of a letter are two names.
    for (const Json& guild : guilds(world))
        if (guild.value("name", "") == name) return refuse("联盟名已被使用");
    // The counter lives with the guilds and is not turned back by a disbanding, so an id left over
    // from a dissolved guild does not come to mean one founded later.
    Json& state = world.shared(FEATURE);
    const int id = state.value("nextId", 1);
    state["nextId"] = id + 1;
    Json guild = {{"id", id},
                  {"name", name},
                  {"level", world.seed().value(FEATURE, Json::object()).value("foundedLevel", 1)},
                  {"createdAtMs", world.nowMs()},
                  {"exp", 0},
                  {"notice", ""},
                  {"members", Json::array()},
                  {"events", Json::array()},
                  {"applicants", Json::array()}};
    // Paid once all checks are through; a cost of 0 in the table, or none at all, leaves the gold
    // untouched.
    if (cost > 0) world.setStat(player, "yuanbao", STAT_YUANBAO, player.record.value("yuanbao", 0) - cost);
    join(world, player, guild, POST_LEADER);
    // Development players without a guild come aboard a new guild, so its leader has crew to lead.
    for (const Json& recruit : world.seed().value(FEATURE, Json::object()).value("recruits", Json::array())) {
        bool taken = false;
        // The new guild is not in the world's list yet, so this looks at the others, and a recruit
        // who already serves in one of them is passed over.
        for (const Json& other : guilds(world))
            taken = taken || memberOf(other, recruit.value("server_id", 0), recruit.value("player_id", 0));
        if (taken) continue;
        Json member = recruit;
        member["rank"] = POST_MEMBER;
        // Dated back by the full trial time to match his post. As a full member he can be given a
        // post at once, while changeRank turns trainees away.
        member["joinedAt"] = world.nowMs() - TRAINEE_MS;
        member["last_login"] = world.nowMs() / 1000;
        guild["members"].push_back(member);
        addEvent(world, guild, EVENT_JOINED, member.value("name", ""));
    }
    // Added when it is complete. The array may move its guilds as it grows, so a pointer to a
    // guild from before this line must not be used after it.
    guilds(world).push_back(std::move(guild));
    // openInfo looks the guild up in the world and therefore has to run after the guild was added.
    // The local one has been moved from by now, which is why the id was kept apart.
    return Json::array({guildIdPacket(id), GameWorld::packet(MOD, Act::ACT_OPEN_BANGHUI, openInfo(world, player)),
                        GameWorld::hint("联盟创建成功")});
}

Json list(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json out = Json::array();
    const std::vector<const Json*> order = ranked(world);
    // Stands in for the player's own guild when he has none, so the first entry of the answer is
    // there in both cases.
    Json own = {{"banghui_id", 0}, {"rank", 0}, {"name", ""}, {"leader_name", ""}, {"memberCount", 0}, {"applied", 0}};
    for (std::size_t i = 0; i < order.size(); ++i)
        if (memberOf(*order[i], player.serverId, player.playerId))
            own = shownGuild(*order[i], static_cast<int>(i) + 1, player);
    out.push_back(own);
    // The full ranking follows, and the player's guild appears in it a second time at its proper
    // place.
    for (std::size_t i = 0; i < order.size(); ++i)
        out.push_back(shownGuild(*order[i], static_cast<int>(i) + 1, player));
    return Json::array({GameWorld::packet(MOD, Act::ACT_BANGHUI_LIST, {{"banghuis", out}})});
}

Json search(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const std::string text = command.payload.text("bangName");
    Json out = Json::array();
    // Places come from the ranking of all guilds, not from the hits: the only match still shows 7
    // if it stands seventh. An empty search text finds nothing.
    const std::vector<const Json*> order = ranked(world);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!text.empty() && order[i]->value("name", "").find(text) != std::string::npos)
            out.push_back(shownGuild(*order[i], static_cast<int>(i) + 1, player));
    return Json::array({GameWorld::packet(MOD, Act::ACT_SEARCH_BANGHUI, {{"banghuis", out}})});
}

Json applyReply(int id, int applied) {
    return GameWorld::packet(MOD, Act::ACT_BANGHUI_APPLY, {{"banghuiId", id}, {"applied", applied}});
}

Json apply(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("banghuiId", 0);
    Json* guild = guildById(world, id);
    if (!guild) return refuse("联盟不存在");
    if (guildOf(world, player)) return refuse("你已经有联盟了");
    if (static_cast<int>((*guild)["members"].size()) >= memberLimit(*guild)) return refuse("该联盟人数已满");
    // Applying twice is answered as a success and adds no second entry. It comes before the limit,
    // so a player with three open applications can repeat one of them without a refusal.
    if (hasApplied(player, id)) return Json::array({applyReply(id, 1)});
    if (applications(player).size() >= MAX_APPLICATIONS) return refuse("最多同时申请3个联盟");
    // A seeded guild needs nobody to decide, so the player joins on the spot and no application is
    // stored on either side.
    if (guild->value("seeded", false)) {
        join(world, player, *guild, POST_TRAINEE);
        return Json::array(
            {applyReply(id, 1), guildIdPacket(id), GameWorld::hint("你已加入联盟" + guild->value("name", ""))});
    }
    // An application is kept twice, as an id with the player and as a row with the guild. Both
    // must be written and removed together, as cancelApply and disband do, or one side would show
    // what the other no longer has.
    applications(player).push_back(id);
    (*guild)["applicants"].push_back(newMember(player, POST_TRAINEE, world.nowMs()));
    return Json::array({applyReply(id, 1), GameWorld::hint("申请已发送")});
}

Json cancelApply(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("banghuiId", 0);
    Json& applied = applications(player);
    // The player's side is cleared even if the guild has been dissolved. An id he did not apply to
    // changes nothing and is answered the same way.
    applied.erase(std::remove(applied.begin(), applied.end(), Json(id)), applied.end());
    if (Json* guild = guildById(world, id)) {
        Json& applicants = (*guild)["applicants"];
        for (auto it = applicants.begin(); it != applicants.end();)
            it = isMember(*it, player.serverId, player.playerId) ? applicants.erase(it) : it + 1;
    }
    return Json::array({applyReply(id, 0)});
}

Json detail(GameWorld& world, Command& command) {
    const int id = command.payload.intOr("bangId", 0);
    Json* guild = guildById(world, id);
    if (!guild) return refuse("联盟不存在");
    // Works on the guild asked for, whoever asks; no membership is needed to see it.
    promoteTrainees(world, *guild);
    int place = 0;
    const std::vector<const Json*> order = ranked(world);
    // The ranking holds pointers to the stored guilds, so the same address means the same guild.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == guild) place = static_cast<int>(i) + 1;
    Json members = Json::array();
    // Outsiders get four fields per member, without the ids that memberList sends to the guild's
    // own people.
    for (const Json& member : (*guild)["members"])
        members.push_back({{"name", member.value("name", "")},
                           {"rank", member.value("rank", 0)},
                           {"level", member.value("level", 1)},
                           {"arena_rank", member.value("arena_rank", 0)}});
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_BANGHUI_DETAIL,
                           {{"banghui", shownGuild(*guild, place, *command.player)}, {"members", members}})});
}

Json memberList(GameWorld& world, Player& player) {
    Json* guild = guildOf(world, player);
    // A player without a guild gets an empty list with post 0, so the window can be drawn without
    // a refusal.
    if (!guild) return GameWorld::packet(MOD, Act::ACT_MEMBER_LIST, {{"myrank", 0}, {"members", Json::array()}});
    promoteTrainees(world, *guild);
    Json members = Json::array();
    for (const Json& member : (*guild)["members"]) members.push_back(shownMember(member));
    return GameWorld::packet(
        MOD, Act::ACT_MEMBER_LIST,
        {{"myrank", memberOf(*guild, player.serverId, player.playerId)->value("rank", 0)}, {"members", members}});
}

Json members(GameWorld& world, Command& command) { return Json::array({memberList(world, *command.player)}); }

int holders(const Json& guild, int post) {
    // Counted afresh from the list each time, so there is no separate number to keep in step when
    // members leave or change post.
    int count = 0;
    for (const Json& member : guild["members"]) count += member.value("rank", -1) == post ? 1 : 0;
    return count;
}

Json changeRank(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    // Promotion comes first, so a trainee whose trial has just ended can be given a post by this
    // very command.
    promoteTrainees(world, *guild);
    const int serverId = command.payload.intOr("server_id", 0), playerId = command.payload.intOr("player_id", 0);
    const int post = command.payload.intOr("rank", -1);
    Json& me = *memberOf(*guild, player.serverId, player.playerId);
    Json* target = memberOf(*guild, serverId, playerId);
    if (!target) return refuse("该成员不在联盟中");
    // Both pointers come from the same member array, so equal addresses mean that the player chose
    // himself.
    if (target == &me) return refuse("不能任命自己");
    const int myPost = me.value("rank", 0), theirPost = target->value("rank", 0);
    if (post < POST_LEADER || post > POST_MEMBER) return refuse("职务不存在");
    if (theirPost == POST_TRAINEE) return refuse("见习成员24小时后才能任命");
    const bool leader = myPost == POST_LEADER;
    // A vice-leader may move those below his own post and may not make anyone his equal. A wish to
    // name a leader gets past this line, but the next check wants the leader himself for that.
    const bool vice = myPost == POST_VICE && theirPost != POST_LEADER && theirPost != POST_VICE && post != POST_VICE;
    if (!leader && !vice) return refuse("你没有这个权限");
    // Handing over takes two steps for an ordinary member: first vice-leader, then leader.
    if (post == POST_LEADER && (!leader || theirPost != POST_VICE)) return refuse("只能传位给副盟主");
    // One who holds the post already is not stopped by a full count, since naming him again adds
    // nobody. The elite check below works in the same way.
    if (post == POST_VICE && theirPost != POST_VICE && holders(*guild, POST_VICE) >= MAX_VICE)
        return refuse("副盟主人数已满");
    if (post == POST_ELITE && theirPost != POST_ELITE && holders(*guild, POST_ELITE) >= MAX_ELITE)
        return refuse("精英人数已满");
    Json out = Json::array();
    (*target)["rank"] = post;
    out.push_back(GameWorld::packet(MOD, Act::ACT_CHANGE_RANK,
                                    {{"server_id", serverId}, {"player_id", playerId}, {"rank", post}}));
    if (post == POST_LEADER) {
        // The old leader takes the seat the new one leaves. With two vice-leaders one rises and he
        // steps down, which makes two again, so the limit holds without another check.
        me["rank"] = POST_VICE;
        out.push_back(
            GameWorld::packet(MOD, Act::ACT_CHANGE_RANK,
                              {{"server_id", player.serverId}, {"player_id", player.playerId}, {"rank", POST_VICE}}));
    }
    return out;
}

void removeMember(Json& guild, const Json* member) {
    // The pointer must come from this same array, because the row is found by its address and not
    // by its ids.
    Json& members = guild["members"];
    for (auto it = members.begin(); it != members.end(); ++it)
        if (&*it == member) {
            members.erase(it);
            // The erase has made the iterators invalid, so the loop must not go on. The caller's
            // pointer no longer stands for the removed member either.
            return;
        }
}

Json expel(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    const int serverId = command.payload.intOr("server_id", 0), playerId = command.payload.intOr("player_id", 0);
    const int myPost = memberOf(*guild, player.serverId, player.playerId)->value("rank", 0);
    Json* target = memberOf(*guild, serverId, playerId);
    if (!target) return refuse("该成员不在联盟中");
    const int theirPost = target->value("rank", 0);
    // The leader may remove everyone but himself, a vice-leader only those below his post. Neither
    // can expel himself, as his own post falls under the exceptions.
    const bool allowed = (myPost == POST_LEADER && theirPost != POST_LEADER) ||
                         (myPost == POST_VICE && theirPost != POST_LEADER && theirPost != POST_VICE);
    if (!allowed) return refuse("你没有这个权限");
    // The event is written first, while the pointer still leads to the member whose name it needs.
    addEvent(world, *guild, EVENT_LEFT, target->value("name", ""));
    removeMember(*guild, target);
    tellGuildId(world, serverId, playerId, 0);
    // The one who gave the order gets no packet from here; the id 0 goes to the expelled member.
    return Json::array();
}

Json leave(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    Json* me = memberOf(*guild, player.serverId, player.playerId);
    // The leader has to hand over or disband, so leaving cannot cost a guild its leader.
    if (me->value("rank", 0) == POST_LEADER) return refuse("盟主不能退出联盟，请先传位或解散联盟");
    addEvent(world, *guild, EVENT_LEFT, player.record.value("name", ""));
    removeMember(*guild, me);
    return Json::array({guildIdPacket(0)});
}

Json disband(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (memberOf(*guild, player.serverId, player.playerId)->value("rank", 0) != POST_LEADER)
        return refuse("只有盟主才能解散联盟");
    // Kept apart because the guild is erased further down, and the pointer must not be read after
    // that.
    const int id = guild->value("id", 0);
    // The leader is skipped, since his own reply carries the same id 0.
    for (const Json& member : (*guild)["members"])
        if (!isMember(member, player.serverId, player.playerId))
            tellGuildId(world, member.value("server_id", 0), member.value("player_id", 0), 0);
    // The open applications are taken back on the players' side. Otherwise the id of a dissolved
    // guild would go on counting towards their limit of three.
    for (const Json& applicant : (*guild)["applicants"]) {
        Player* other = world.findPlayer(applicant.value("server_id", 0), applicant.value("player_id", 0));
        if (!other) continue;
        Json& applied = applications(*other);
        applied.erase(std::remove(applied.begin(), applied.end(), Json(id)), applied.end());
    }
    Json& all = guilds(world);
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->value("id", 0) == id) {
            all.erase(it);
            break;
        }
    return Json::array({guildIdPacket(0), GameWorld::hint("联盟已解散")});
}

Json changeNotice(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    // Each answer carries this value, 1 when the notice was changed and 0 when not, and a refusal
    // adds its hint after it.
    const auto answer = [](int value) { return GameWorld::packet(MOD, Act::ACT_CHANGE_NOTICE, {{"value", value}}); };
    if (!guild) return Json::array({answer(0), GameWorld::hint("你还没有联盟")});
    // Unlike the decisions on applications, this is for the leader alone and not for a
    // vice-leader.
    if (memberOf(*guild, player.serverId, player.playerId)->value("rank", 0) != POST_LEADER)
        return Json::array({answer(0), GameWorld::hint("只有盟主才能修改公告")});
    const std::string notice = command.payload.text("notice");
    const std::size_t length = textLength(notice);
    // An empty notice is refused with the same words as one that is too long, so a notice can be
    // replaced but not cleared.
    if (length == 0 || length > NOTICE_CHARS) return Json::array({answer(0), GameWorld::hint("公告最多35字")});
    (*guild)["notice"] = notice;
    return Json::array({answer(1)});
}

// A guild line goes to every member who is a player: the sender with his reply, the others
// with their next one.
Json chat(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    // Without the characters that would reorder the other lines or hide in them.
    const std::string message = withoutHiddenControls(command.payload.text("message"));
    // Measured after the hidden characters are gone, so a line made of nothing else counts as
    // empty and is refused.
    const std::size_t length = textLength(message);
    if (length == 0) return refuse("请输入聊天内容");
    if (length > CHAT_CHARS) return refuse("聊天内容太长了");
    const Json line = GameWorld::packet(ModuleCodes::MOD_MESSAGE, actions::MessageProcessor::ACT_CHAT,
                                        {{"position", 3},
                                         {"name", player.record.value("name", "")},
                                         {"vip", player.record.value("vip", 0)},
                                         {"message", message},
                                         {"err", 0}});
    Json& lines = (*guild)["chat"];
    if (!lines.is_array()) lines = Json::array();
    // Just the packet's data is kept; guildOnEnter wraps it in a new packet when it replays the
    // line.
    lines.push_back(line["data"]);
    // The guild remembers ten lines: the eleventh pushes out the oldest, which stands at the
    // front.
    if (lines.size() > 10) lines.erase(lines.begin());
    for (const Json& member : (*guild)["members"]) {
        // The sender is passed over because he gets the line as his reply; otherwise he would see
        // it twice.
        if (isMember(member, player.serverId, player.playerId)) continue;
        if (Player* other = world.findPlayer(member.value("server_id", 0), member.value("player_id", 0)))
            world.push(*other, line);
    }
    return Json::array({line});
}

}  // namespace

Json guildOnEnter(GameWorld& world, const Player& player) {
    const Json* guild = guildOf(world, player);
    // The guild id is sent in every case, with 0 for none, and comes before the chat lines. Those
    // follow in stored order, the oldest first.
    Json packets = Json::array({guildIdPacket(guild ? guild->value("id", 0) : 0)});
    if (guild)
        for (const Json& line : guild->value("chat", Json::array()))
            packets.push_back(GameWorld::packet(ModuleCodes::MOD_MESSAGE, actions::MessageProcessor::ACT_CHAT, line));
    return packets;
}

// The handlers have internal linkage, so this registration is how the world reaches them; a new
// action needs its line here to be answered.
void registerGuildCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_BANGHUI, open);
    world.on(MOD, Act::ACT_CREATE_BANGHUI, create);
    world.on(MOD, Act::ACT_BANGHUI_LIST, list);
    world.on(MOD, Act::ACT_SEARCH_BANGHUI, search);
    world.on(MOD, Act::ACT_BANGHUI_APPLY, apply);
    world.on(MOD, Act::ACT_CANCEL_APPLY, cancelApply);
    world.on(MOD, Act::ACT_BANGHUI_DETAIL, detail);
    world.on(MOD, Act::ACT_MEMBER_LIST, members);
    world.on(MOD, Act::ACT_CHANGE_RANK, changeRank);
    world.on(MOD, Act::ACT_EXPEL_MEMBER, expel);
    world.on(MOD, Act::ACT_LEAVE, leave);
    world.on(MOD, Act::ACT_DISBAND_BANGHUI, disband);
    world.on(MOD, Act::ACT_CHANGE_NOTICE, changeNotice);
    world.on(MOD, Act::ACT_BANGHUI_CHAT, chat);
}

}  // namespace devserver::world
