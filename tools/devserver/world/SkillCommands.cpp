// The skill module: the skill bag with its engravings and engraving fragments, putting a skill
// into a line-up slot (team module 9, action 3), comprehension with its quoted chance and a
// seeded outcome, fitting and removing engravings, exchanging engravings and merging engraving
// fragments, and the skill fragments with their merge.
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/Equipment.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LineUp.h"
#include "devserver/world/Skills.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_SKILL;
using Act = actions::SkillProcessor;
constexpr int TEAM_MOD = ModuleCodes::MOD_TEAM;
constexpr int STAT_YINBI = 5;
constexpr int MAX_CONSUMED = 5;
// Offset between an engraving's item id and its fragment's: mergeTabenFragments subtracts it, so
// engraving 14000005 is paid for with fragments of id 5.
constexpr int SUIPIAN_TO_TABEN = 14000000;
constexpr int TABEN_LEVEL = 20;
constexpr int SECOND_SLOT_LEVEL = 25;
constexpr int SILVER_PER_LEVEL = 100;

// A refusal is a lone hint packet. Handlers return it before they change any kept copy, so a
// refused request leaves the bag as it was.
Json refused(const char* text) { return Json::array({GameWorld::hint(text)}); }

// Null when the table has no such row, so callers test the pointer before reading a column. The
// same holds for tabenRow.
const Json* skillRow(int itemId) { return rowOf(datTable("Skill"), itemId); }

const Json* tabenRow(int itemId) { return rowOf(datSheet("TuoBen", "tuoBen"), itemId); }

}  // namespace

// The pointer leads into the list's own storage, and a push or erase on that list can leave it
// dangling. Look the entry up again by uid after such a change, as levelUp does.
Json* findUid(Json& list, const std::string& uid) {
    for (Json& entry : list)
        if (entry.value("uid", "") == uid) return &entry;
    return nullptr;
}

// One counter serves skills and engravings alike and only moves forward: a first skill gets s1, an
// engraving made next gets t2. A consumed copy's number is not handed out again.
std::string nextUid(Json& state, const char* prefix) {
    const int serial = state.value("nextUid", 1);
    state["nextUid"] = serial + 1;
    return prefix + std::to_string(serial);
}

// Takes a uid from the state but does not store the copy; the caller pushes it into "skills". A
// teamMember of -1 marks it as free, and without a table row its shenjia starts at 0.
Json newSkill(Json& state, int itemId, int level) {
    const Json* row = skillRow(itemId);
    return {{"uid", nextUid(state, "s")},
            {"itemid", itemId},
            {"level", level},
            {"quantity", 1},
            {"shenjia", row ? rowInt(*row, "price") : 0},
            {"teamMember", -1},
            {"memberPos", 0},
            {"tuoBen", Json::array()}};
}

// The caller stores the result in "tuobens". A skillPos of -1 means free, which is the condition
// equipTaben and sellTaben test.
Json newTaben(Json& state, int itemId) {
    return {{"uid", nextUid(state, "t")}, {"itemid", itemId}, {"quantity", 1}, {"skillPos", -1}, {"skillUid", ""}};
}

namespace {

// A skill copy as the client's records carry it (the world's own bookkeeping left out).
Json skillPush(const Json& skill) { return GameWorld::packet(MOD, Act::ACTION_UPDATE_SKILL_INFO, skill); }
// Strips skillUid from a copy of the record. The kept engraving must retain it, because levelUp
// and removeTaben use it to find which skill copy an engraving sits in.
Json tabenPush(const Json& taben) {
    Json record = taben;
    record.erase("skillUid");
    return GameWorld::packet(MOD, Act::UPDATE_TUOBEN, record);
}
// Takes the skill by value, so the -1 quantity that reports the copy as gone reaches only the
// packet and not the kept entry.
Json gonePush(Json skill) {
    skill["quantity"] = -1;
    return skillPush(skill);
}

Json memberPush(GameWorld& world, Player& player, int member) {
    return GameWorld::packet(TEAM_MOD, actions::TeamProcessor::ACT_UPDATE_MEMBER, lineUpMember(world, player, member));
}

// Call this last, once the state is settled, since the member records are built here. The set
// gives one push per member in ascending order, and the range test drops the -1 that free copies
// contribute.
void addMemberPushes(GameWorld& world, Player& player, const std::set<int>& members, Json& packets) {
    for (int member : members)
        if (member >= 0 && member < lineUpSize(world, player)) packets.push_back(memberPush(world, player, member));
}

Json openBag(GameWorld& world, Command& command) {
    Json& state = skillState(world, *command.player);
    Json tabens = Json::array();
    // Takes the record out of tabenPush, so the bag lists engravings in the same shape as later
    // single updates.
    for (const Json& taben : state["tuobens"]) tabens.push_back(tabenPush(taben)["data"]);
    return Json::array({GameWorld::packet(
        MOD, Act::ACTION_OPEN, {{"skills", state["skills"]}, {"tuobens", tabens}, {"suiPians", state["suiPians"]}})});
}

// Moves a copy into a slot and frees whichever copy held it. If A goes from member 2 to member 0's
// slot 1, where B sits, B becomes free (-1, 0), A becomes (0, 1), and the pushes are B, A, member
// 0, member 2.
Json changeSkill(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = skillState(world, player);
    const Payload& p = command.payload;
    if (!p.isObject()) return refused("参数错误");
    const int member = p.intOr("teamMember", -1);
    const int slot = p.intOr("skillPos", -1);
    Json* skill = findUid(state["skills"], p.text("uid"));
    // The first slot is the member's talent and stays.
    if (!skill || member < 0 || member >= lineUpSize(world, player) || slot < 1 || slot > 3)
        return refused("无法更换技能");
    std::set<int> members = {member};
    // The member who loses the copy needs a fresh record too; the set keeps it to one push when
    // the copy only changes slot within the same member.
    if (const int former = skill->value("teamMember", -1); former >= 0) members.insert(former);
    Json packets = Json::array();
    for (Json& held : state["skills"]) {
        // Skips the moving copy itself, so choosing the slot it already occupies does not free it.
        if (&held == skill || held.value("teamMember", -1) != member || held.value("memberPos", -1) != slot) continue;
        held["teamMember"] = -1;
        held["memberPos"] = 0;
        packets.push_back(skillPush(held));
    }
    (*skill)["teamMember"] = member;
    (*skill)["memberPos"] = slot;
    packets.push_back(skillPush(*skill));
    addMemberPushes(world, player, members, packets);
    return packets;
}

// The comprehension's target and consumed copies, when the request names them soundly.
struct Comprehension {
    // Both members point into state["skills"], so a plan holds only until that list is changed.
    Json* target = nullptr;
    std::vector<Json*> consumed;
};

// Shared by quote and levelUp, so both accept the same requests. It wants a known target and one
// to five distinct, known copies; a single bad uid rejects the whole request.
std::optional<Comprehension> comprehension(Json& state, const Payload& p) {
    if (!p.isObject()) return std::nullopt;
    Comprehension plan;
    plan.target = findUid(state["skills"], p.text("uid"));
    const Json* consumes = &p.member("consumes");
    if (!plan.target || !consumes->is_array() || consumes->empty() || consumes->size() > MAX_CONSUMED)
        return std::nullopt;
    // Starting the set with the target's uid stops the target from being consumed for its own
    // comprehension.
    std::set<std::string> seen = {plan.target->value("uid", "")};
    for (const Json& uid : *consumes) {
        Json* copy = uid.is_string() ? findUid(state["skills"], uid.get<std::string>()) : nullptr;
        // The insert reports false for a uid already seen, so a copy listed twice cannot count
        // twice towards the chance.
        if (!copy || !seen.insert(uid.get<std::string>()).second) return std::nullopt;
        plan.consumed.push_back(copy);
    }
    return plan;
}

// A copy of the same skill gives 50, others by their grade; at most 100.
int chanceOf(const Comprehension& plan) {
    // Indexed by the "aptitude" column, clamped to 0 to 4; a skill without a row counts as 4 and
    // gives 5. One same-skill copy, one of grade 2 and one of grade 4 make 50 + 20 + 5 = 75.
    static constexpr int BY_GRADE[] = {0, 30, 20, 10, 5};
    const int target = plan.target->value("itemid", 0);
    int chance = 0;
    for (const Json* copy : plan.consumed) {
        const int id = copy->value("itemid", 0);
        const Json* row = skillRow(id);
        chance += id == target ? 50 : BY_GRADE[std::clamp(row ? rowInt(*row, "aptitude") : 4, 0, 4)];
    }
    return std::min(chance, 100);
}

// Grows with the target's level and the number of copies: level 3 with two copies costs 3 * 100 *
// 2 = 600.
int costOf(const Comprehension& plan) {
    return plan.target->value("level", 1) * SILVER_PER_LEVEL * static_cast<int>(plan.consumed.size());
}

// Answers with the chance and cost that levelUp would use for the same request, without spending
// anything. An unsound request gets a null record instead of a hint.
Json quote(GameWorld& world, Command& command) {
    auto plan = comprehension(skillState(world, *command.player), command.payload);
    if (!plan) return Json::array({GameWorld::packet(MOD, Act::ACTION_LEVELUP_PROB, nullptr)});
    return Json::array(
        {GameWorld::packet(MOD, Act::ACTION_LEVELUP_PROB, {{"prob", chanceOf(*plan)}, {"yinbi", costOf(*plan)}})});
}

// The silver and the consumed copies are spent whether or not the roll succeeds; only the target's
// level and shenjia depend on it. The order matters: cost and chance are read through the plan's
// pointers before the skill list is erased from.
Json levelUp(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = skillState(world, player);
    auto plan = comprehension(state, command.payload);
    if (!plan) return refused("参悟的技能不存在");
    const int cost = costOf(*plan);
    const int silver = player.record.value("yinbi", 0);
    if (silver < cost) return refused("银币不足");
    world.setStat(player, "yinbi", STAT_YINBI, silver - cost);
    // The outcome is seeded by the player and his count of comprehensions, so a replay repeats it.
    const int count = state.value("thinkCount", 0) + 1;
    state["thinkCount"] = count;
    // The arithmetic is unsigned, so a large player id wraps round instead of overflowing. Player
    // 2 on his third comprehension seeds with 2 * 7919 + 3 = 15841.
    std::mt19937 roll(static_cast<unsigned>(player.playerId) * 7919u + static_cast<unsigned>(count));
    // The roll lies in 0 to 99, so a chance of 75 wins on 0 to 74, and a chance of 100 cannot
    // fail.
    const bool success = static_cast<int>(roll() % 100) < chanceOf(*plan);
    Json packets = Json::array();
    std::set<int> members;
    std::set<std::string> gone;
    for (Json* copy : plan->consumed) {
        // Consumed copies may be in use by line-up members. Their holders are noted now, while the
        // copies still exist, so that their records can be refreshed at the end.
        members.insert(copy->value("teamMember", -1));
        gone.insert(copy->value("uid", ""));
        packets.push_back(gonePush(*copy));
    }
    // Erasing shifts the remaining entries and makes the plan's pointers unusable, so the uid is
    // copied out first and the target is found again below.
    const std::string targetUid = plan->target->value("uid", "");
    Json& skills = state["skills"];
    skills.erase(
        std::remove_if(skills.begin(), skills.end(), [&](const Json& s) { return gone.count(s.value("uid", "")); }),
        skills.end());
    // Freed engravings of the consumed copies go back to the bag.
    for (Json& taben : state["tuobens"]) {
        // skillUid ties an engraving to one particular copy, so engravings in other copies of the
        // same skill stay where they are.
        if (!gone.count(taben.value("skillUid", ""))) continue;
        taben["skillPos"] = -1;
        taben["skillUid"] = "";
        packets.push_back(tabenPush(taben));
    }
    Json* target = findUid(skills, targetUid);
    if (success && target) {
        (*target)["level"] = target->value("level", 1) + 1;
        // Each success adds a tenth of the table price in whole numbers: a price of 255 adds 25.
        const Json* row = skillRow(target->value("itemid", 0));
        (*target)["shenjia"] = target->value("shenjia", 0) + (row ? rowInt(*row, "price") / 10 : 0);
        members.insert(target->value("teamMember", -1));
        // The result is put in front of the pushes already gathered, so the client gets the
        // outcome before the removals. A failure does the same with a null record.
        packets.insert(packets.begin(), GameWorld::packet(MOD, Act::ACTION_LEVELUP, *target));
    } else {
        packets.insert(packets.begin(), GameWorld::packet(MOD, Act::ACTION_LEVELUP, nullptr));
    }
    addMemberPushes(world, player, members, packets);
    return packets;
}

// The engraving slot is open for the player's level (the last two never are).
bool slotOpen(const Player& player, int pos) {
    // Levels 20 to 24 open slot 0 only, and 25 opens slot 1 as well. A record without a level
    // counts as level 1 and opens neither.
    const int level = player.record.value("level", 1);
    return (pos == 0 && level >= TABEN_LEVEL) || (pos == 1 && level >= SECOND_SLOT_LEVEL);
}

bool slotFilled(const Json& skill, int pos) {
    for (const Json& entry : skill.value("tuoBen", Json::array()))
        if (entry.value("pos", -1) == pos) return true;
    return false;
}

// An engraving's place is recorded twice: in the skill's tuoBen list as pos and id, and on the
// engraving as skillPos and skillUid. Both must change together, and removeTaben undoes both.
Json equipTaben(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = skillState(world, player);
    const Payload& p = command.payload;
    if (!p.isObject()) return refused("参数错误");
    Json* skill = findUid(state["skills"], p.text("suid"));
    Json* taben = findUid(state["tuobens"], p.text("tuid"));
    const int pos = p.intOr("pos", -1);
    const Json* row = taben ? tabenRow(taben->value("itemid", 0)) : nullptr;
    // The engraving must be free and its row's skillId must name this very skill. The row is null
    // when the engraving was not found, so that case ends here too.
    if (!skill || !taben || !row || taben->value("skillPos", -1) != -1 ||
        rowInt(*row, "skillId") != skill->value("itemid", 0))
        return refused("无法镶嵌刻印");
    // Positions 2 and 3 pass the range test but are turned down by slotOpen at any level.
    if (pos < 0 || pos > 3 || !slotOpen(player, pos) || slotFilled(*skill, pos)) return refused("刻印栏未开放");
    (*skill)["tuoBen"].push_back({{"pos", pos}, {"id", taben->value("itemid", 0)}});
    (*taben)["skillPos"] = pos;
    (*taben)["skillUid"] = skill->value("uid", "");
    Json packets = Json::array({skillPush(*skill), tabenPush(*taben)});
    // A free skill passes -1 here, which addMemberPushes drops, so no member record is sent.
    addMemberPushes(world, player, {skill->value("teamMember", -1)}, packets);
    return packets;
}

Json removeTaben(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = skillState(world, player);
    const Payload& p = command.payload;
    if (!p.isObject()) return refused("参数错误");
    Json* skill = findUid(state["skills"], p.text("suid"));
    const int pos = p.intOr("pos", -1);
    if (!skill || !slotFilled(*skill, pos)) return refused("该位置没有刻印");
    Json& list = (*skill)["tuoBen"];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Json& e) { return e.value("pos", -1) == pos; }),
               list.end());
    Json packets = Json::array({skillPush(*skill)});
    for (Json& taben : state["tuobens"]) {
        // Uid and position are both compared, since a skill can hold two engravings and other
        // copies can have one at the same position.
        if (taben.value("skillUid", "") != skill->value("uid", "") || taben.value("skillPos", -1) != pos) continue;
        taben["skillPos"] = -1;
        taben["skillUid"] = "";
        packets.push_back(tabenPush(taben));
    }
    addMemberPushes(world, player, {skill->value("teamMember", -1)}, packets);
    return packets;
}

Json sellTaben(GameWorld& world, Command& command) {
    Json& state = skillState(world, *command.player);
    const Payload& p = command.payload;
    const Json& tuids = p.member("tuids");
    if (!tuids.is_array()) return refused("请选择一个技能刻印");
    Json packets = Json::array();
    int blueprints = 0;
    Json& list = state["tuobens"];
    for (const Json& uid : tuids) {
        // The lookup runs afresh for each uid because the erase below moves entries. A uid sent
        // twice is not found the second time and is skipped, so it pays once.
        Json* taben = uid.is_string() ? findUid(list, uid.get<std::string>()) : nullptr;
        // An engraving set into a skill is not exchanged.
        if (!taben || taben->value("skillPos", -1) != -1) continue;
        // The packet is made from a copy with quantity 0; the kept entry is erased further down,
        // after its row has been read.
        Json gone = *taben;
        gone["quantity"] = 0;
        packets.push_back(tabenPush(gone));
        const Json* row = tabenRow(taben->value("itemid", 0));
        static constexpr int BLUEPRINTS[] = {0, 1250, 500, 50, 0};
        const std::string letter = row ? rowText(*row, "aptitude") : std::string();
        // Turns the letter into an index: A is 1 and gives 1250, B gives 500, C gives 50, D gives
        // 0. A missing row or any other text falls to index 0, also worth 0.
        const int grade = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D' ? letter[0] - 'A' + 1 : 0;
        blueprints += BLUEPRINTS[grade];
        // The pointer's distance from the first entry is its index. After this line taben must not
        // be used.
        list.erase(list.begin() + (taben - &list[0]));
    }
    // Set after the loop: a first "blueprints" member would move the list held above.
    state["blueprints"] = state.value("blueprints", 0) + blueprints;
    return packets;
}

// An unknown letter gives 0, which the merge treats as a refusal, not as a free engraving.
int fragmentsNeeded(const std::string& letter) {
    if (letter == "A" || letter == "B") return 10;
    if (letter == "C") return 5;
    return letter == "D" ? 1 : 0;
}

Json mergeTabenFragments(GameWorld& world, Command& command) {
    Json& state = skillState(world, *command.player);
    const int tabenId = command.payload.intOr("id", 0);
    const Json* row = tabenRow(tabenId);
    const int need = row ? fragmentsNeeded(rowText(*row, "aptitude")) : 0;
    const long long pieceId = static_cast<long long>(tabenId) - SUIPIAN_TO_TABEN;
    Json* held = nullptr;
    for (Json& entry : state["suiPians"])
        if (entry.value("itemid", 0LL) == pieceId) held = &entry;
    // The need test also covers an id without a table row. With grade C, 4 fragments are refused
    // and 5 are enough.
    if (!held || need <= 0 || held->value("quantity", 0) < need) return refused("碎片数量不足");
    const int left = held->value("quantity", 0) - need;
    Json packets =
        Json::array({GameWorld::packet(MOD, Act::UPDATE_SUIPIAN, {{"itemid", pieceId}, {"quantity", left}})});
    // A used-up stack leaves the list entirely, while the packet above has already told the client
    // its quantity is 0. The pointer held is dead after the erase.
    if (left <= 0) {
        Json& list = state["suiPians"];
        list.erase(list.begin() + (held - &list[0]));
    } else {
        (*held)["quantity"] = left;
    }
    Json taben = newTaben(state, tabenId);
    state["tuobens"].push_back(taben);
    packets.push_back(tabenPush(taben));
    return packets;
}

Json canjuanList(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_CANJUAN_LIST,
                                          {{"skills", skillState(world, *command.player)["canjuan"]}})});
}

// Makes a level 1 skill from one of each of its pieces. The "merge" column says how many different
// pieces there are; 0 or a missing row refuses.
Json canjuanMerge(GameWorld& world, Command& command) {
    Json& state = skillState(world, *command.player);
    const int skillId = command.payload.intOr("skill_id", 0);
    const Json* row = skillRow(skillId);
    Json* entry = nullptr;
    for (Json& s : state["canjuan"])
        if (s.value("skill_id", 0) == skillId) entry = &s;
    const int pieces = row ? rowInt(*row, "merge") : 0;
    if (!entry || pieces <= 0) return refused("碎片不足");
    for (int piece = 1; piece <= pieces; ++piece) {
        // Builds a piece's id from its number and the last five digits of the skill id: for skill
        // 3100042, piece 1 is 12100042 and piece 2 is 12200042.
        const int id = (120 + piece) * 100000 + skillId % 100000;
        const auto& list = (*entry)["canjuan"];
        const bool held = std::any_of(list.begin(), list.end(),
                                      [&](const Json& c) { return c.value("id", 0) == id && c.value("count", 0) > 0; });
        if (!held) return refused("碎片不足");
    }
    // Counts drop only after every piece has been found, so a refusal halfway through the check
    // costs nothing.
    for (Json& piece : (*entry)["canjuan"]) piece["count"] = piece.value("count", 0) - 1;
    (*entry)["skill_count"] = entry->value("skill_count", 0) + 1;
    Json skill = newSkill(state, skillId, 1);
    state["skills"].push_back(skill);
    return Json::array({GameWorld::packet(MOD, Act::ACTION_CANJUAN_MERGE, {{"skill_id", skillId}}), skillPush(skill)});
}

// Builds the starting state without storing it. Line-up skills come first, then the seed's skills,
// then its engravings; this fixed order lets a repeated build from the same data hand out the same
// uids.
Json freshState(GameWorld& world, Player& player) {
    Json state = {{"skills", Json::array()},
                  {"tuobens", Json::array()},
                  {"suiPians", Json::array()},
                  {"canjuan", Json::array()},
                  {"nextUid", 1},
                  {"thinkCount", 0}};
    // The line-up's seeded skills become held copies.
    const Json members = crewCopy(world, player)["members"];
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (const Json& seeded : members[i].value("skills", Json::array())) {
            Json skill = newSkill(state, seeded.value("itemid", 0), seeded.value("level", 1));
            // Seeded fields replace the defaults, such as memberPos. teamMember and quantity are
            // set afterwards, so the seed cannot override them.
            for (const auto& [key, value] : seeded.items()) skill[key] = value;
            skill["teamMember"] = static_cast<int>(i);
            skill["quantity"] = 1;
            state["skills"].push_back(skill);
        }
    }
    const Json seed = world.seed().value("skill", Json::object());
    for (const Json& seeded : seed.value("skills", Json::array())) {
        Json skill = newSkill(state, seeded.value("itemid", 0), seeded.value("level", 1));
        state["skills"].push_back(skill);
    }
    for (const Json& seeded : seed.value("tuobens", Json::array()))
        state["tuobens"].push_back(newTaben(state, seeded.value("itemid", 0)));
    state["suiPians"] = seed.value("suiPians", Json::array());
    state["canjuan"] = seed.value("canjuan", Json::array());
    return state;
}

}  // namespace

Json& skillState(GameWorld& world, Player& player) {
    // The crew and the equipment exist before the skills do, so adding them later cannot move
    // the skill state a handler holds.
    crewOf(world, player);
    equipState(world, player);
    // A missing entry is created as null by the lookup, fails the object test and is filled once.
    // Later calls return the kept state, and handlers change it in place through the reference.
    if (!player.features["skill"].is_object()) {
        Json state = freshState(world, player);
        player.features["skill"] = std::move(state);
    }
    return player.features["skill"];
}

Json heldSkills(GameWorld& world, Player& player, int teamMember) {
    // Reading adds nothing to the features: callers may hold their members. A player without
    // kept skills reads the copies he would start with, which get the same uids when kept.
    Json scratch;
    const Json* state = &scratch;
    // Uses find because operator[] would insert an entry, which this read must not do.
    const auto kept = player.features.find("skill");
    if (kept != player.features.end() && kept->second.is_object())
        state = &kept->second;
    else
        scratch = freshState(world, player);
    Json held = Json::array();
    for (const Json& skill : state->value("skills", Json::array()))
        if (skill.value("teamMember", -1) == teamMember) held.push_back(skill);
    return held;
}

void registerSkillCommands(GameWorld& world) {
    world.on(MOD, Act::ACTION_OPEN, openBag);
    world.on(MOD, Act::ACTION_LEVELUP, levelUp);
    world.on(MOD, Act::ACTION_CANJUAN_LIST, canjuanList);
    world.on(MOD, Act::ACTION_CANJUAN_MERGE, canjuanMerge);
    world.on(MOD, Act::ACTION_LEVELUP_PROB, quote);
    world.on(MOD, Act::ACTION_SELL_TUOBEN, sellTaben);
    world.on(MOD, Act::ACTION_EQUIP_TUOBEN, equipTaben);
    world.on(MOD, Act::ACTION_REMOVE_TUOBEN, removeTaben);
    world.on(MOD, Act::ACTION_EXCHANGE_TUOBEN, mergeTabenFragments);
    // Changing a slot arrives under the team module, though the handler works on the skill state.
    world.on(TEAM_MOD, actions::TeamProcessor::ACT_CHANGE_SKILL, changeSkill);
}

}  // namespace devserver::world
