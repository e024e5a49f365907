// Fusion in the player module: a recipe of the "Fuse" table turns crew members, skills,
// equipment, items and engravings into its target. Everything is checked before anything is
// taken, so a refused fusion leaves the player as they were. A new crew member inherits the
// chosen consumed member's level, experience, tier and training; an owned target gives souls.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/world/CrewGrowth.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/Equipment.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/Skills.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

// Runs one fusion command from recipe to reply. fuse finds the recipe for the wanted target,
// planFor chooses the exact copies to consume without removing any, and the inheritor is checked
// against that plan. Only then are the materials taken and the result made according to the
// target's kind. The features must exist before references into them are held, and whatever the
// result inherits must be copied before the materials are erased.
constexpr int MOD_PLAYER = ModuleCodes::MOD_PLAYER;
constexpr int ACT_FUSE = actions::PlayerProcessor::ACT_FUSE;
// Kinds are the target id divided by 1000000, so 10000123 is of kind 10 and makes a crew member.
constexpr int ROLE_KIND = 10;
constexpr int SKILL_KIND = 21;
constexpr int TUOBEN_KIND = 28;
// Leads from a member's id to that of his souls: 10000123 becomes 11000123.
constexpr int SOUL_OFFSET = 1000000;
constexpr int SOULS_FOR_OWNED = 10;
// Kept as text because an inheritor can be a crew id or a skill uid; inheritorOf brings both to a
// string.
constexpr const char* NO_INHERITOR = "-1";

using Entries = std::vector<std::pair<int, int>>;

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// "id/count,id": the entries of a material text, count 1 where none is given.
Entries entries(const Json& row, const char* key) {
    Entries out;
    const std::string text = rowText(row, key);
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further comma, find returns npos and min cuts it to the end of the text, so
        // the last entry is read and the loop then stops.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        const std::size_t slash = entry.find('/');
        const int id = std::atoi(entry.substr(0, slash).c_str());
        const int count = slash == std::string::npos ? 1 : std::max(1, std::atoi(entry.substr(slash + 1).c_str()));
        if (id > 0) out.emplace_back(id, count);
    }
    return out;
}

// The first recipe, by its numeric key, that makes the target.
std::optional<Json> recipeOf(int targetId) {
    const Json& sheet = datSheet("Fuse", "Fuse");
    std::optional<std::pair<int, Json>> best;
    for (const auto& [key, row] : sheet.items()) {
        if (!row.is_object() || rowInt(row, "targetId") != targetId) continue;
        const int rank = std::atoi(key.c_str());
        if (!best || rank < best->first) best = std::make_pair(rank, row);
    }
    if (!best) return std::nullopt;
    return best->second;
}

// A missing or malformed list gives no names, and pick then goes by level alone.
std::vector<std::string> uidsOf(const Payload& payload, const char* key) {
    std::vector<std::string> uids;
    const Json& list = payload.member(key);
    if (!list.is_array()) return uids;
    for (const Json& uid : list)
        if (uid.is_string()) uids.push_back(uid.get<std::string>());
    return uids;
}

// The free entries of a list with that item id that a fusion takes: the named uids first, then
// the lowest levels; none when there are fewer than count.
std::optional<std::vector<std::string>> pick(Json& list, int itemId, int count, const std::vector<std::string>& named,
                                             bool (*isFree)(const Json&), const char* levelKey,
                                             const std::set<std::string>& taken) {
    std::vector<const Json*> free;
    // taken holds what earlier entries of the same recipe chose, so a recipe naming one id twice
    // needs separate copies.
    for (const Json& entry : list)
        if (entry.value("itemid", 0) == itemId && isFree(entry) && !taken.count(entry.value("uid", "")))
            free.push_back(&entry);
    // Stable, so copies of equal rank are taken in the order of the list.
    std::stable_sort(free.begin(), free.end(), [&](const Json* a, const Json* b) {
        const bool an = std::find(named.begin(), named.end(), a->value("uid", "")) != named.end();
        const bool bn = std::find(named.begin(), named.end(), b->value("uid", "")) != named.end();
        if (an != bn) return an;
        return a->value(levelKey, 0) < b->value(levelKey, 0);
    });
    if (int(free.size()) < count) return std::nullopt;
    std::vector<std::string> uids;
    for (int i = 0; i < count; ++i) uids.push_back(free[std::size_t(i)]->value("uid", ""));
    return uids;
}

// An absent teamMember counts as not held and an absent quantity as one, so records without these
// fields can be used.
bool unheldSkill(const Json& skill) { return skill.value("teamMember", -1) == -1 && skill.value("quantity", 1) > 0; }
bool unworn(const Json& equip) { return equip.value("teamMember", -1) == -1; }
bool unfitted(const Json& taben) { return taben.value("skillPos", -1) == -1 && taben.value("quantity", 1) > 0; }

void dropUids(Json& list, const std::set<std::string>& uids) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Json& e) { return uids.count(e.value("uid", "")) > 0; }),
        list.end());
}

// What a checked fusion takes.
struct Plan {
    std::vector<int> roles;
    std::set<std::string> skills;
    std::set<std::string> equips;
    std::set<std::string> tabens;
    Entries items;
};

// Chooses and checks but removes nothing; the first shortage ends it with no plan. The count of a
// crew entry is not used, as a member is looked up by his id alone.
std::optional<Plan> planFor(GameWorld& world, Player& player, const Json& recipe, const Payload& payload) {
    Plan plan;
    // This reference and the ones taken below stay valid together only because fuse has already
    // made each of these features.
    Json& crew = crewOf(world, player);
    for (const auto& [id, count] : entries(recipe, "roles")) {
        if (!ownedRole(crew, id) || busy(world, player, id)) return std::nullopt;
        plan.roles.push_back(id);
    }
    Json& skills = skillState(world, player);
    const auto namedSkills = uidsOf(payload, "consumedSkills");
    for (const auto& [id, count] : entries(recipe, "skills")) {
        const auto uids = pick(skills["skills"], id, count, namedSkills, unheldSkill, "level", plan.skills);
        if (!uids) return std::nullopt;
        plan.skills.insert(uids->begin(), uids->end());
    }
    Json& equips = equipState(world, player);
    const auto namedEquips = uidsOf(payload, "consumedEquips");
    for (const auto& [id, count] : entries(recipe, "equips")) {
        const auto uids = pick(equips["equips"], id, count, namedEquips, unworn, "strength", plan.equips);
        if (!uids) return std::nullopt;
        plan.equips.insert(uids->begin(), uids->end());
    }
    const auto namedTabens = uidsOf(payload, "consumedTuoBens");
    for (const auto& [id, count] : entries(recipe, "tuobens")) {
        // Engravings are ranked by quantity in place of a level, so the smallest quantities go
        // first.
        const auto uids = pick(skills["tuobens"], id, count, namedTabens, unfitted, "quantity", plan.tabens);
        if (!uids) return std::nullopt;
        plan.tabens.insert(uids->begin(), uids->end());
    }
    for (const auto& [id, count] : entries(recipe, "items")) {
        if (itemCount(world, player, id) < count) return std::nullopt;
        plan.items.emplace_back(id, count);
    }
    return plan;
}

// The client may send a string or a number; 10000005 and "10000005" end up the same. Anything else
// means no inheritor.
std::string inheritorOf(const Payload& payload) {
    const Json& id = payload.member("chuanchengId");
    if (id.is_string()) return id.get<std::string>();
    if (const std::optional<long long> number = id.is_number() ? checkedLong(id) : std::nullopt)
        return std::to_string(*number);
    return NO_INHERITOR;
}

// A new member made from the recipe's target, carrying what the inheritor had grown.
Json inheritedRole(int targetId, const Json* inheritor) {
    Json role = freshRole(targetId);
    if (!inheritor) return role;
    for (const char* key : {"level", "exp", "cengci", "potential"})
        role[key] = inheritor->value(key, role.value(key, 0));
    const Json train = inheritor->value("train_attr", Json::object());
    for (const char* attr : {"hp", "atk", "def", "mp"}) {
        role["train_attr"][attr] = train.value(attr, 0);
        // Training is added to the target's own totals instead of copying the inheritor's totals:
        // a fresh hp of 100 and a trained hp of 30 give 130.
        role["total_attr"][attr] = role["total_attr"].value(attr, 0) + train.value(attr, 0);
    }
    return role;
}

Json fuse(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The player's features are one ordered object: adding a feature moves the others, so each
    // feature a fusion touches is made before any reference into them is taken.
    crewOf(world, player);
    skillState(world, player);
    equipState(world, player);
    // The count is not used; the call is made so that the bag's feature exists.
    itemCount(world, player, 0);
    const Payload& payload = command.payload;
    const int targetId = payload.intOr("targetId", 0);
    const auto recipe = targetId > 0 ? recipeOf(targetId) : std::nullopt;
    if (!recipe) return refuse("没有这个合成配方");
    const auto plan = planFor(world, player, *recipe, payload);
    if (!plan) return refuse("进修材料不足！");
    const std::string inheritor = inheritorOf(payload);
    const int kind = targetId / 1000000;
    Json& crew = crewOf(world, player);
    std::optional<Json> heir;
    if (inheritor != NO_INHERITOR && kind == ROLE_KIND) {
        // Text that is no number becomes 0, which cannot be in the plan since entries keeps
        // positive ids only, so it is refused below.
        const int heirId = checkedInt(Json(inheritor)).value_or(0);
        if (std::find(plan->roles.begin(), plan->roles.end(), heirId) == plan->roles.end())
            return refuse("传承船员必须是被消耗的船员");
        // Copies the record, because the erase below removes the member it comes from.
        heir = *ownedRole(crew, heirId);
    }
    Json& skills = skillState(world, player);
    int heirSkillLevel = 1;
    if (inheritor != NO_INHERITOR && kind == SKILL_KIND) {
        if (!plan->skills.count(inheritor)) return refuse("被继承经验的技能必须是被消耗的技能");
        // The level is read now for the same reason: dropUids is about to remove this copy.
        if (const Json* copy = findUid(skills["skills"], inheritor)) heirSkillLevel = copy->value("level", 1);
    }

    // Everything is there: take it.
    Json& roles = crew["roles"];
    // Erases inside the array, so the reference roles stays good for the push_back further down.
    roles.erase(std::remove_if(roles.begin(), roles.end(),
                               [&](const Json& r) {
                                   return std::find(plan->roles.begin(), plan->roles.end(), r.value("role_id", 0)) !=
                                          plan->roles.end();
                               }),
                roles.end());
    dropUids(skills["skills"], plan->skills);
    dropUids(skills["tuobens"], plan->tabens);
    dropUids(equipState(world, player)["equips"], plan->equips);
    for (const auto& [id, count] : plan->items) changeItem(world, player, id, -count);

    // The reply has all its fields from the start, so a branch fills in only what it produces.
    Json reply = {{"targetId", targetId}, {"soulCount", 0}, {"skillInfo", Json::object()}, {"role", Json::object()}};
    if (kind == ROLE_KIND) {
        // Asked after the consumed members are gone: if the target himself was a material, he
        // counts as not owned and is made anew.
        if (Json* owned = ownedRole(crew, targetId)) {
            const int soulId = targetId + SOUL_OFFSET;
            const Json* soul = soulOf(crew, soulId);
            // setSouls is given the new total, not the difference: 25 souls become 35, and a
            // player with no such entry gets 10.
            setSouls(world, player, soulId, (soul ? soul->value("count", 0) : 0) + SOULS_FOR_OWNED);
            reply["soulCount"] = SOULS_FOR_OWNED;
            reply["role"] = shownRole(world, player, *owned);
        } else {
            Json role = inheritedRole(targetId, heir ? &*heir : nullptr);
            roles.push_back(role);
            reply["role"] = role;
            // The member itself follows the reply, so the client's bag takes the inherited record.
            world.push(player, rolePacket(world, player, role));
        }
    } else if (kind == SKILL_KIND) {
        // The new skill starts at the consumed copy's level, or at 1 when no inheritor was named.
        Json copy = newSkill(skills, targetId, heirSkillLevel);
        skills["skills"].push_back(copy);
        reply["skillInfo"] = copy;
    } else if (kind == TUOBEN_KIND) {
        // The reply has no field for an engraving, so here the target id alone tells the client
        // what was made.
        skills["tuobens"].push_back(newTaben(skills, targetId));
    }
    return Json::array({GameWorld::packet(MOD_PLAYER, ACT_FUSE, reply)});
}

}  // namespace

void registerFuseCommands(GameWorld& world) { world.on(MOD_PLAYER, ACT_FUSE, fuse); }

}  // namespace devserver::world
