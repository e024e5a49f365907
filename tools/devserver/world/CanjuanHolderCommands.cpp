// The holders of a skill's fragments and their robbery (skill module). Action 10 lists the other
// players of the server who hold a piece of the skill, then the holders the seed places under
// "canjuanHolders" (skill id -> rows), so a lone player has someone to rob; a holder's faces are
// crew ids plus the face base, as the client draws them. Action 6 robs a holder of a fragment he
// holds (any other robbery is refused before it costs anything): it takes one energy, the fight
// is made by the one fight rule as a robbery report (the holder's side as strong as a share of
// the robber's own, "canjuanRobbery.opponentPercent"), and a won fight takes the named fragment
// with the seed's odds ("takePercent") — from a player holder his piece goes with it — and gives
// a prize drawn from the seed's "prizes", the other two drawn ones riding in the report as the
// cards not picked. The fragment taken comes back as the skill's push (action 7).
#include <algorithm>
#include <sstream>
#include <string>

#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/FightMaker.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/Skills.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_SKILL = ModuleCodes::MOD_SKILL;
using Act = actions::SkillProcessor;
constexpr int ACT_OWNER_LIST = Act::ACTION_CANJUAN_RONDOM;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr int TYPE_ROBBERY = 1;
constexpr int STAT_YUANQI = 6;
constexpr int FACE_BASE = 42000000;
constexpr int HEADS = 3;
constexpr int SILVER = -2;
constexpr const char* FEATURE = "canjuanRobbery";

Json refuse(const std::string& text) { return Json::array({GameWorld::hint(text)}); }

const Json& robberySeed(const GameWorld& world) { return seedObject(world, FEATURE); }

int seedInt(const GameWorld& world, const char* key, int fallback) {
    return seedNumber(robberySeed(world), key, fallback);
}

int skillOfFragment(int canjuanId) { return canjuanId % 100000 + 21000000; }

// The entry of a skill in a fragment list; null when the list has none.
template <typename J>
J* skillEntry(J& canjuan, int skillId) {
    for (auto& entry : canjuan)
        if (entry.is_object() && entry.value("skill_id", 0) == skillId) return &entry;
    return nullptr;
}

int heldCount(const Json& skill, int canjuanId) {
    for (const Json& piece : skill.value("canjuan", Json::array()))
        if (piece.is_object() && piece.value("id", 0) == canjuanId) return piece.value("count", 0);
    return 0;
}

// The first piece of the skill a player holds; 0 for none.
int heldPiece(const Player& player, int skillId) {
    const Json skill = featureObject(player, "skill");
    const Json list = skill.value("canjuan", Json::array());
    const Json* entry = skillEntry(list, skillId);
    if (!entry) return 0;
    for (const Json& piece : entry->value("canjuan", Json::array()))
        if (piece.is_object() && piece.value("count", 0) > 0) return piece.value("id", 0);
    return 0;
}

// Comma-separated crew ids as the client's head list: each plus the face base, at most three;
// entries that are not numbers are left out.
std::string facesOf(const std::string& crewIds) {
    std::stringstream in(crewIds);
    std::string part, out;
    int heads = 0;
    while (heads < HEADS && std::getline(in, part, ',')) {
        try {
            const int id = std::stoi(part);
            out += (out.empty() ? "" : ",") + std::to_string(id + FACE_BASE);
            ++heads;
        } catch (const std::exception&) {}
    }
    return out;
}

Json holders(GameWorld& world, Command& command) {
    Player& asker = *command.player;
    const int skillId = command.payload.intOr("skill_id", 0);
    Json owners = Json::array();
    for (const Player* other : world.playersOn(asker.serverId)) {
        if (other == &asker) continue;
        const int piece = heldPiece(*other, skillId);
        if (piece == 0) continue;
        owners.push_back({{"sid", other->serverId},
                          {"pid", other->playerId},
                          {"name", other->record.value("name", "")},
                          {"level", other->record.value("level", 1)},
                          {"faces", facesOf(std::to_string(other->roleId))},
                          {"canjuan_id", piece}});
    }
    const Json seeded =
        world.seed().value("canjuanHolders", Json::object()).value(std::to_string(skillId), Json::array());
    for (Json holder : seeded) {
        if (!holder.is_object()) continue;
        holder["sid"] = asker.serverId;
        holder["faces"] = facesOf(holder.value("faces", std::string()));
        owners.push_back(std::move(holder));
    }
    return Json::array({GameWorld::packet(MOD_SKILL, ACT_OWNER_LIST, {{"owner_list", owners}})});
}

// A robbery's holder: a player of the server, or a seeded holder of the fragment's skill.
struct Holder {
    Player* player = nullptr;
    Json seeded;
    std::string name;
};

bool findHolder(GameWorld& world, const Player& robber, int serverId, int playerId, int canjuanId, Holder& out) {
    if (Player* other = world.findPlayer(serverId, playerId); other && other != &robber && other->created) {
        out.player = other;
        out.name = other->record.value("name", "");
        return true;
    }
    const Json seeded = world.seed()
                            .value("canjuanHolders", Json::object())
                            .value(std::to_string(skillOfFragment(canjuanId)), Json::array());
    for (const Json& holder : seeded) {
        if (!holder.is_object() || holder.value("pid", 0) != playerId) continue;
        out.seeded = holder;
        out.name = holder.value("name", "");
        return true;
    }
    return false;
}

// Whether the holder has the fragment to lose: a seeded holder the one his row names (he never
// runs out of it), a player while he holds one of that kind; nobody holds fragment 0.
bool holds(const Holder& holder, int canjuanId) {
    if (canjuanId == 0) return false;
    if (!holder.player) return holder.seeded.value("canjuan_id", 0) == canjuanId;
    const Json list = featureObject(*holder.player, "skill").value("canjuan", Json::array());
    const Json* entry = skillEntry(list, skillOfFragment(canjuanId));
    return entry && heldCount(*entry, canjuanId) > 0;
}

// The holder's side: the robber's own fighters at the seed's share, under the holder's name.
LineUp holderSide(GameWorld& world, const LineUp& ours, const Holder& holder) {
    LineUp side;
    side.name = holder.name;
    if (holder.player) {
        side.serverId = holder.player->serverId;
        side.playerId = holder.player->playerId;
    }
    const int percent = std::max(1, seedInt(world, "opponentPercent", 60));
    for (Fighter f : ours.members) {
        f.name = holder.name;
        f.hp = std::max(1, f.hp * percent / 100);
        f.atk = f.atk * percent / 100;
        f.def = f.def * percent / 100;
        f.mp = f.mp * percent / 100;
        side.members.push_back(f);
    }
    return side;
}

// One fragment more (or less) of a kind in a player's fragment list; the skill's entry after.
Json changeFragment(GameWorld& world, Player& player, int canjuanId, int delta) {
    Json& canjuan = skillState(world, player)["canjuan"];
    const int skillId = skillOfFragment(canjuanId);
    Json* entry = skillEntry(canjuan, skillId);
    if (!entry) {
        canjuan.push_back({{"skill_id", skillId}, {"skill_count", 0}, {"canjuan", Json::array()}});
        entry = &canjuan.back();
    }
    Json& pieces = (*entry)["canjuan"];
    auto it = std::find_if(pieces.begin(), pieces.end(),
                           [&](const Json& p) { return p.is_object() && p.value("id", 0) == canjuanId; });
    if (it == pieces.end()) {
        pieces.push_back({{"id", canjuanId}, {"count", 0}});
        it = pieces.end() - 1;
    }
    (*it)["count"] = std::max(0, it->value("count", 0) + delta);
    return *entry;
}

Json prizeOf(const Json& prizes, std::uint64_t draw) {
    if (!prizes.is_array() || prizes.empty()) return {{"itemid", 0}, {"quantity", 0}};
    const Json& p = prizes[draw % prizes.size()];
    return {{"itemid", p.value("itemid", 0)}, {"quantity", p.value("quantity", 0)}};
}

Json rob(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The bag and the line-up add features to the player: make them before holding any.
    prepareBag(world, player);
    const LineUp ours = playerLineUp(world, player);
    skillState(world, player);
    const int serverId = command.payload.intOr("sid", 0);
    const int playerId = command.payload.intOr("pid", 0);
    const int canjuanId = command.payload.intOr("cid", 0);
    if (player.record.value("yuanqi", 0) < 1) return refuse("精力不足");
    Holder holder;
    if (!findHolder(world, player, serverId, playerId, canjuanId, holder)) return refuse("对手不存在");
    // Nothing to take, so no fight and no prize: the list the robber chose from is old, or the
    // fragment was never the holder's.
    if (!holds(holder, canjuanId)) return refuse("对方已没有这个残卷");
    if (holder.player) skillState(world, *holder.player);

    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = Json::object();
    const int robberies = state.value("robberies", 0) + 1;
    state["robberies"] = robberies;
    const std::uint64_t seed = fightSeed({player.playerId, TYPE_ROBBERY, playerId, canjuanId, robberies});
    FightOutcome outcome = makeFight(ours, holderSide(world, ours, holder), seed, TYPE_ROBBERY);
    world.setStat(player, "yuanqi", STAT_YUANQI, player.record.value("yuanqi", 0) - 1);

    const bool takes =
        outcome.won && static_cast<int>(seededDraw(seed, player.playerId, 0) % 100) < seedInt(world, "takePercent", 80);

    Json reward = {{"weiwang", 0}, {"exp", 0}, {"meso", 0}, {"itemid", 0}, {"quantity", 0}};
    Json extra = Json::object();
    if (outcome.won) {
        const Json& prizes = robberySeed(world).value("prizes", Json::array());
        const Json prize = prizeOf(prizes, seededDraw(seed, player.playerId, 1));
        reward["itemid"] = prize["itemid"];
        reward["quantity"] = prize["quantity"];
        if (prize["itemid"] == SILVER) reward["meso"] = prize["quantity"];
        if (prize["itemid"] != 0 && prize.value("quantity", 0) > 0)
            changeBagItem(world, player, prize["itemid"].get<int>(), prize["quantity"].get<int>());
        extra["items"] = Json::array({prizeOf(prizes, seededDraw(seed, player.playerId, 2)),
                                      prizeOf(prizes, seededDraw(seed, player.playerId, 3))});
    }
    outcome.report["reward"] = reward;
    outcome.report["extra"] = extra;
    outcome.report["expGains"] = Json::array();

    Json packets =
        Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
                     GameWorld::packet(MOD_SKILL, Act::ACTION_CANJUAN_ROBBERY,
                                       {{"win", outcome.won ? 1 : 0}, {"canjuan_id", takes ? canjuanId : 0}})});
    if (takes) {
        if (holder.player) changeFragment(world, *holder.player, canjuanId, -1);
        packets.push_back(GameWorld::packet(MOD_SKILL, Act::ACTION_CANJUAN_SINGLE_SKILL_UPDATE,
                                            changeFragment(world, player, canjuanId, 1)));
    }
    return packets;
}

}  // namespace

void registerCanjuanHolderCommands(GameWorld& world) {
    world.on(MOD_SKILL, ACT_OWNER_LIST, holders);
    world.on(MOD_SKILL, Act::ACTION_CANJUAN_ROBBERY, rob);
}

}  // namespace devserver::world
