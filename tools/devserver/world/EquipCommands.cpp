// The equipment module: the player's equipment, equipment fragments and gems, wearing and
// changing pieces (team module 9, action 4), strengthening, refining and reforging with
// materials of the item bag, selling and decomposing, fragment merges, gem inlay, removal and
// merge. Costs and limits come from the same tables the client reads.
#include <cctype>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "devserver/world/Bag.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/Equipment.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LineUp.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_EQUIP;
using Act = actions::EquipProcessor;
constexpr int TEAM_MOD = ModuleCodes::MOD_TEAM;
constexpr int STAT_YINBI = 5;
// Gem ids lie above this floor. A socket holds 0 when empty, so the inlay, removal and totals code
// reads a value of 100 or less as "no gem" instead of comparing with 0.
constexpr int GEM_ID_FLOOR = 100;
constexpr int GEM_MAX_LEVEL = 10;
constexpr int GEMS_PER_KIND = 2;
// Added to a fragment's id, this gives the item id of the piece it merges into: fragment 15010003
// becomes 24010003.
constexpr int FRAGMENT_TO_EQUIP = 9000000;
// Every fourth strengthening of a player (the seed's "equip.criticalEvery") is a critical one
// and gains two levels.
constexpr int CRITICAL_EVERY = 4;
constexpr int REFINE_TOP = 10;
// Strengthening cost factors, the row by grade (0 to 4), the column by equipKind (0 to 2).
// strengthen clamps the grade and checks the kind before indexing, since an index outside would
// read past the array.
constexpr double STRENGTH_MULTI[5][3] = {{0, 0, 0}, {6, 3, 7}, {6, 3, 7}, {4.5, 2, 6}, {3, 1, 4}};

Json refused(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& etcSheet(const char* name) { return datSheet("Etc", name); }

const Json& stoneSheet(const char* name) { return datSheet("Stone", name); }

// After a change to a piece that someone wears: the wearer's new totals, pushed.
void pushWearer(GameWorld& world, Player& player, const Json& equip) {
    // A teamMember of -1 means nobody wears the piece, in which case there are no totals to renew
    // and nothing is pushed.
    const int wearer = equip.value("teamMember", -1);
    if (wearer >= 0)
        for (Json& packet : wearChanged(world, player, wearer)) world.push(player, std::move(packet));
}

// Finds the entry of an id in one of the counted lists (fragments, gems, or the materials
// decompose gathers); null when the id is not there. The pointer leads into the list itself, so it
// must not be used after the list grows or loses an entry.
Json* findCount(Json& list, const char* idKey, int id) {
    for (Json& entry : list)
        if (entry.value(idKey, 0) == id) return &entry;
    return nullptr;
}

// Adds to a held count, appending an entry for an id not held; returns the new count.
int addCount(Json& list, const char* idKey, const char* countKey, int id, int delta) {
    // An id not held gets an entry of 0 first, so one path serves both cases. With 5 held, a delta
    // of -5 returns 0 and removes the entry; the callers clamp the result where they report what
    // is left.
    Json* entry = findCount(list, idKey, id);
    if (!entry) entry = &list.emplace_back(Json{{idKey, id}, {countKey, 0}});
    (*entry)[countKey] = entry->value(countKey, 0) + delta;
    // The count is copied out before the erase below, which would leave entry pointing at a
    // removed or shifted element.
    const int count = (*entry)[countKey];
    // A list keeps no entries of zero or less, so an id used up is absent rather than present with
    // 0.
    if (count <= 0) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Json& e) { return e.value(idKey, 0) == id; }),
                   list.end());
    }
    return count;
}

// Builds an unworn piece with every member the handlers read, and uses up the next serial for its
// uid (serial 7 gives "e7"). It does not put the piece into state["equips"]; the caller appends
// it.
Json newEquip(Json& state, int itemId) {
    const int serial = state.value("nextUid", 1);
    state["nextUid"] = serial + 1;
    const Json* row = equipTableRow(itemId);
    // Strength starts at 1, not 0: the attribute formula adds growth for strength - 1 steps, so a
    // new piece shows its plain base. The four zeros are its empty gem sockets.
    Json equip = {{"uid", "e" + std::to_string(serial)},
                  {"itemid", itemId},
                  {"quantity", 1},
                  {"shenjia", row ? rowInt(*row, "price") : 0},
                  {"teamMember", -1},
                  {"memberPos", 0},
                  {"strength", 1},
                  {"jingLianLevel", 0},
                  {"currJingLianValue", 0},
                  {"stones", Json::array({0, 0, 0, 0})},
                  {"recasts", Json::array()}};
    return equip;
}

// Answers with the whole equipment list. As it goes through equipState, a player who has no
// equipment state yet receives the starting set here.
Json openBag(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD, Act::ACTION_OPEN, {{"equips", equipState(world, *command.player)["equips"]}})});
}

Json openFragmentBag(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN_FRAGMENT_BAG,
                                          {{"fragments", equipState(world, *command.player)["fragments"]}})});
}

Json openStoneBag(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN_STONE_BAG,
                                          {{"items", equipState(world, *command.player)["stones"]}})});
}

// Raises one piece by a level, or two on a critical, for silver. All checks come before the silver
// is taken, so a refusal changes neither the piece nor the counter.
Json strengthen(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = equipState(world, player);
    const Payload& p = command.payload;
    Json* equip = equipByUid(state, p.text("uid"));
    if (!equip) return refused("装备不存在");
    const Json* row = equipTableRow(equip->value("itemid", 0));
    const int level = equip->value("strength", 1);
    // A piece may reach three times the player's level: at player level 10 it stops at 30. An item
    // without a table row is refused by the same check, as the row is read right after.
    if (!row || level >= rowInt(player.record, "level", 1) * 3) return refused("强化等级已达上限");
    const int grade = std::clamp(rowInt(*row, "aptitude"), 0, 4);
    const int type = equipKind(equip->value("itemid", 0));
    if (type < 0 || type > 2) return refused("装备不存在");
    // The table's cost for the present level times the grade and kind factor, with the fraction
    // dropped: a table cost of 33 at factor 4.5 is 148.5 and costs 148.
    const int cost =
        static_cast<int>(rowInt(etcSheet("ZhuangBei_strength"), std::to_string(level)) * STRENGTH_MULTI[grade][type]);
    if (rowInt(player.record, "yinbi") < cost) return refused("银币不足");
    world.setStat(player, "yinbi", STAT_YINBI, rowInt(player.record, "yinbi") - cost);
    // Counted per player over all pieces, not per piece, and after the payment, so refused
    // attempts do not bring the critical nearer.
    const int count = state.value("strengthCount", 0) + 1;
    state["strengthCount"] = count;
    const int every = rowInt(world.seed().value("equip", Json::object()), "criticalEvery", CRITICAL_EVERY);
    // With every = 4, the counts 4, 8 and 12 gain two levels. Testing every > 0 first keeps a zero
    // from the seed out of the modulo and turns criticals off. The gain is still capped below: a
    // piece at 29 with a limit of 30 ends at 30 even on a critical.
    const int gain = every > 0 && count % every == 0 ? 2 : 1;
    (*equip)["strength"] = std::min(level + gain, rowInt(player.record, "level", 1) * 3);
    // The silver left rides ahead of the result, which the client weighs the next step against.
    pushWearer(world, player, *equip);
    return pushesThen(player, GameWorld::packet(MOD, Act::ACTION_STRENGTH, *equip));
}

// The uids of a payload's "equips" list, each once.
std::vector<std::string> payloadUids(const Payload& payload) {
    // A payload without a list, or with no texts in it, gives an empty result, which sell and
    // decompose answer with a refusal.
    std::vector<std::string> uids;
    const Json& list = payload.member("equips");
    if (!list.is_array()) return uids;
    for (const Json& uid : list)
        if (uid.is_string() && std::find(uids.begin(), uids.end(), uid.get<std::string>()) == uids.end())
            uids.push_back(uid.get<std::string>());
    return uids;
}

// Takes the pieces out of the player's equipment; a piece someone wears stays, as does a uid
// the player does not own. Gives the pieces taken.
Json takePieces(Json& state, const std::vector<std::string>& uids) {
    // Splits the list in two by moving each piece into taken or kept, with the order preserved.
    // The old array is then replaced, so a pointer from equipByUid taken before this call no
    // longer holds.
    Json taken = Json::array();
    Json kept = Json::array();
    for (Json& equip : state["equips"]) {
        // The uid and the wearer are read before the piece is moved, since a moved-from value no
        // longer has them.
        const bool wanted = std::find(uids.begin(), uids.end(), equip.value("uid", "")) != uids.end();
        if (wanted && equip.value("teamMember", -1) == -1)
            taken.push_back(std::move(equip));
        else
            kept.push_back(std::move(equip));
    }
    state["equips"] = std::move(kept);
    return taken;
}

// Selling: each unworn piece brings its worth in silver.
Json sell(GameWorld& world, Command& command) {
    // With a mixed choice the unworn pieces are sold and the worn ones stay without a message; the
    // refusal comes when no piece at all could be taken.
    Player& player = *command.player;
    const std::vector<std::string> uids = payloadUids(command.payload);
    if (uids.empty()) return refused("请选择要出售的装备");
    const Json sold = takePieces(equipState(world, player), uids);
    if (sold.empty()) return refused("已装备的装备不能出售");
    int silver = 0;
    for (const Json& piece : sold) silver += piece.value("shenjia", 0);
    // The silver is summed first and set once, so the client gets a single new total however many
    // pieces were sold.
    world.setStat(player, "yinbi", STAT_YINBI, rowInt(player.record, "yinbi") + silver);
    return pushesThen(player, GameWorld::packet(MOD, Act::ACTION_SELL, {{"yinbi", silver}}));
}

// The refine material of a kind of equipment, by its "spec" type; and the one decomposing gives.
const char* refineKind(int kind) { return kind == 0 ? "jingtie" : kind == 1 ? "sijing" : "lingmu"; }
// Indexed by the kind clamped to 0 to 2, in the same order as refineKind.
constexpr int DECOMPOSE_MATERIAL[3] = {25080001, 25080101, 25080201};

// The piece's "aptitude" from the table, where a smaller number from 1 on is the better grade. An
// item without a row gives 0, which refine and reforge refuse, as they accept 1 and 2.
int gradeOf(const Json& equip) {
    const Json* row = equipTableRow(equip.value("itemid", 0));
    return row ? rowInt(*row, "aptitude") : 0;
}

// Decomposing: each unworn piece gives half its worth in silver and refine materials of its
// kind, more for the higher grades.
Json decompose(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The bag is made ready before equipment state is touched: a member added to player.features
    // later could move the others and break references into them.
    prepareBag(world, player);
    const std::vector<std::string> uids = payloadUids(command.payload);
    if (uids.empty()) return refused("请选择一件装备");
    const Json taken = takePieces(equipState(world, player), uids);
    if (taken.empty()) return refused("已装备的装备不能分解");
    int silver = 0;
    Json items = Json::array();
    Json gone = Json::array();
    for (const Json& piece : taken) {
        gone.push_back(piece["uid"]);
        // Halved piece by piece, so each odd worth loses its half: worths of 5 and 7 give 2 + 3 =
        // 5 silver, not 6.
        silver += piece.value("shenjia", 0) / 2;
        const int kind = std::clamp(equipKind(piece.value("itemid", 0)), 0, 2);
        // Grade 1 gives 3 units, grade 2 gives 2, and grade 3 or beyond gives 1, because the lower
        // bound keeps every piece worth at least one unit.
        const int quantity = std::max(1, 4 - gradeOf(piece));
        // Pieces of one kind share an entry, so the bag is changed once per material and the reply
        // lists each material once with its sum.
        Json* entry = findCount(items, "itemid", DECOMPOSE_MATERIAL[kind]);
        if (!entry) entry = &items.emplace_back(Json{{"itemid", DECOMPOSE_MATERIAL[kind]}, {"quantity", 0}});
        (*entry)["quantity"] = entry->value("quantity", 0) + quantity;
    }
    for (const Json& item : items) changeBagItem(world, player, item.value("itemid", 0), item.value("quantity", 0));
    world.setStat(player, "yinbi", STAT_YINBI, rowInt(player.record, "yinbi") + silver);
    return pushesThen(player, GameWorld::packet(MOD, Act::ACTION_SMELT_EQUIP,
                                                {{"yinbi", silver}, {"equips", gone}, {"items", items}}));
}

// The progress a grade needs for a refine stage; 0 for a stage or grade the table lacks.
int stageNeed(int stage, int grade) {
    // Any grade but 1 reads column "B", so callers have to pass 1 or 2 for a meaningful need.
    // refine checks this beforehand and takes the 0 of a missing stage as the end of the ladder.
    const Json* req = rowOf(etcSheet("ZhuangBei_jingLian"), "jingLianReq");
    const Json* row = req ? rowOf(*req, stage) : nullptr;
    return row ? rowInt(*row, grade == 1 ? "A" : "B") : 0;
}

// The attribute a piece shows: its strengthening and its refine stage.
int refinedAttr(const Json& equip) {
    // Base plus growth per strengthening, plus a refine bonus that grows with both strength and
    // stage. With base 100, add 10, strength 20, stage 3 and factor 5: 100 + 19 * 10 = 290, then
    // 20 / 10 * 3 * 5 = 30, so 320.
    const int itemId = equip.value("itemid", 0);
    const Json* row = equipTableRow(itemId);
    if (!row) return 0;
    const int strength = equip.value("strength", 1);
    const double base = rowInt(*row, "base") + (strength - 1) * rowInt(*row, "add");
    const int grade = rowInt(*row, "aptitude");
    const char* kinds[] = {"wuQi", "fangJu", "shiPin"};
    const int kind = std::clamp(equipKind(itemId), 0, 2);
    const Json* adds = rowOf(etcSheet("ZhuangBei_jingLian"), "jingLianAdd");
    const Json* factors = adds ? rowOf(*adds, kinds[kind]) : nullptr;
    // Just grades 1 and 2 have a refine factor; for the others the bonus is 0 and the strengthened
    // base remains.
    const int factor = factors && (grade == 1 || grade == 2) ? rowInt(*factors, grade == 1 ? "A" : "B") : 0;
    // Dividing by 10.0 keeps fractions until the end, so a strength of 5 counts as half a step
    // instead of vanishing; the sum is truncated once.
    return static_cast<int>(base + strength / 10.0 * equip.value("jingLianLevel", 0) * factor);
}

// Refining: the chosen materials (item id as text -> units) of the piece's kind go from the
// bag, their progress fills the stages of the piece's grade, up to stage 10.
Json refine(GameWorld& world, Command& command) {
    // Works in two passes: every chosen material is checked and its points summed, and only then
    // is anything taken from the bag. One bad entry thus refuses the whole request with nothing
    // spent.
    Player& player = *command.player;
    prepareBag(world, player);
    // Taken after prepareBag, so that the reference, and the piece pointer found through it, are
    // not moved by a new feature member.
    Json& state = equipState(world, player);
    const Payload& p = command.payload;
    Json* equip = equipByUid(state, p.text("uid"));
    if (!equip) return refused("装备不存在");
    const int grade = gradeOf(*equip);
    if (grade != 1 && grade != 2) return refused("该装备不能精炼");
    int stage = equip->value("jingLianLevel", 0);
    if (stage >= REFINE_TOP) return refused("装备精炼已达到最高！");
    const Json& materials = p.member("materials");
    if (!materials.is_object() || materials.empty()) return refused("请选择精炼材料！");
    const std::string kind = refineKind(std::clamp(equipKind(equip->value("itemid", 0)), 0, 2));
    const Json& special = datTable("TeShu");
    long long points = 0;
    std::vector<std::pair<long long, int>> spent;  // item id, units
    for (const auto& [id, units] : materials.items()) {
        const Json* row = rowOf(special, id);
        // The keys of a JSON object are texts, while the bag counts by number, so the id is
        // converted; a key that gives no number refuses the request.
        const std::optional<long long> itemId = checkedLong(Json(id));
        // Units that are not a usable int become 0 and are refused along with negative ones, which
        // would otherwise add items to the bag when spent.
        const int n = checkedInt(units).value_or(0);
        if (!row || !itemId || n <= 0) return refused("精炼材料不足");
        const Json* spec = rowOf(*row, "spec");
        // A piece takes materials of its own kind alone, so one foreign material among the chosen
        // ones refuses them all.
        if (!spec || rowText(*spec, "type") != kind) return refused("精炼材料不足");
        if (bagCount(world, player, *itemId) < n) return refused("精炼材料不足");
        const Json* params = rowOf(*spec, "params");
        // Multiplied as long long so that a large number of units does not overflow an int. Three
        // units of value 50 add 150 points.
        points += static_cast<long long>(n) * (params ? rowInt(*params, "value") : 0);
        spent.emplace_back(*itemId, n);
    }
    // Read before the stage changes; the reply carries both this and the new value.
    const int before = refinedAttr(*equip);
    for (const auto& [itemId, n] : spent) changeBagItem(world, player, itemId, -n);
    long long progress = equip->value("currJingLianValue", 0) + points;
    // Climbs as many stages as the points pay for. With needs of 100 and 200, a progress of 350
    // reaches stage 2 and keeps 50 towards the next. The loop also ends at the top stage or where
    // the table has no need, and what is left stays on the piece.
    while (stage < REFINE_TOP && stageNeed(stage + 1, grade) > 0 && progress >= stageNeed(stage + 1, grade)) {
        progress -= stageNeed(stage + 1, grade);
        ++stage;
    }
    (*equip)["jingLianLevel"] = stage;
    (*equip)["currJingLianValue"] = progress;
    const char* subTypes[] = {"atk", "def", "hp"};
    // The changed piece goes out first, then the wearer's new totals, and the refine result last,
    // as pushesThen puts the waiting packets ahead of it.
    world.push(player, GameWorld::packet(MOD, Act::ACTION_UPDATE, *equip));
    pushWearer(world, player, *equip);
    return pushesThen(player,
                      GameWorld::packet(MOD, Act::ACTION_JINGLIAN,
                                        {{"uid", equip->value("uid", "")},
                                         {"itemid", equip->value("itemid", 0)},
                                         {"strength", equip->value("strength", 1)},
                                         {"jingLianLevel", stage},
                                         {"currJingLianValue", progress},
                                         {"subType", subTypes[std::clamp(equipKind(equip->value("itemid", 0)), 0, 2)]},
                                         {"orgArr", before},
                                         {"chgArr", refinedAttr(*equip)}}));
}

// The reforge tiers' materials, and the extra attributes the two upper tiers give in turn.
constexpr int RECAST_MATERIAL = 24000071;
constexpr const char* RECAST_EXTRAS[] = {"HIT", "BSK", "AVD", "REDUCE", "UNTI_BSK", "REFLECT"};

// The column of a tier's cost: the grade's prefix and the kind's word.
std::string recastColumn(int grade, int kind) {
    // Grade 1 and kind 0 give "sEquip", grade 2 and kind 1 give "aArmor". Other grades get no
    // prefix, but reforge turns them away before it asks.
    const char* prefix = grade == 1 ? "s" : grade == 2 ? "a" : "";
    const char* word = kind == 0 ? "Equip" : kind == 1 ? "Armor" : "Accessories";
    return std::string(prefix) + word;
}

// Reforging a tier: the tier below must be done; the tier's material goes from the bag, the
// tier's line is drawn from the player's reforge sequence, and the tiers above it are cleared.
Json reforge(GameWorld& world, Command& command) {
    Player& player = *command.player;
    prepareBag(world, player);
    Json& state = equipState(world, player);
    const Payload& p = command.payload;
    Json* equip = equipByUid(state, p.text("uid"));
    if (!equip) return refused("装备不存在");
    const int grade = gradeOf(*equip);
    // A payload without a type gives -1 and is refused by the range check below, which also bounds
    // every later use of tier as an index.
    const int tier = p.intOr("type", -1);
    if ((grade != 1 && grade != 2) || tier < 0 || tier > 2) return refused("该装备不能重铸");
    Json& recasts = (*equip)["recasts"];
    if (!recasts.is_array()) recasts = Json::array();
    // Tiers count from 0 and sit at their own index in recasts, so tier 2 needs recasts[1] to
    // exist with open 1. The size is tested first, as the index would otherwise be out of range.
    if (tier > 0 && (static_cast<int>(recasts.size()) < tier || recasts[tier - 1].value("open", 0) != 1))
        return refused("请先完成上一级重铸");
    // The table numbers the tiers from 1, so tier 0 reads row 1.
    const Json* found = rowOf(datSheet("ZhuangBei_recast", "type"), tier + 1);
    const Json row = found ? *found : Json::object();
    const int kind = std::clamp(equipKind(equip->value("itemid", 0)), 0, 2);
    const int cost = rowInt(row, recastColumn(grade, kind));
    if (bagCount(world, player, RECAST_MATERIAL + tier) < cost) return refused("重铸材料不足");
    if (cost > 0) changeBagItem(world, player, RECAST_MATERIAL + tier, -cost);
    // The draw number counts the player's reforges over all pieces. It is the sole changing input
    // to the line, so the same count on the same tier row gives the same percentage and extra.
    const int draw = state.value("recastCount", 0);
    state["recastCount"] = draw + 1;
    const int top = rowInt(row, "maxBase") + rowInt(row, "maxRandom");
    const int low = rowInt(row, "maxBase") / 2;
    // Steps through low to top by sevens, wrapping round. With maxBase 20 and maxRandom 10, top is
    // 30, low is 10 and the span 21, so draw 4 gives 10 + 28 % 21 = 17. The lower bound of 1 keeps
    // the modulo from dividing by zero.
    const int add = low + (draw * 7) % std::max(1, top - low + 1);
    const Json* table = equipTableRow(equip->value("itemid", 0));
    // The strengthened base without the refine bonus, so refining does not raise what a reforge
    // line is worth.
    const int base = table ? rowInt(*table, "base") + (equip->value("strength", 1) - 1) * rowInt(*table, "add") : 0;
    // addValue is fixed as a number at this moment: 17 percent of a base of 250 is stored as 42,
    // and later strengthening does not change it. Draw 4 on an upper tier adds "UNTI_BSK" with 5 +
    // 4 = 9.
    Json line = {{"add", add},
                 {"attr", tier == 0 ? "" : RECAST_EXTRAS[draw % 6]},
                 {"attrValue", tier == 0 ? 0 : 5 + draw % 10},
                 {"addValue", base * add / 100},
                 {"open", 1}};
    while (static_cast<int>(recasts.size()) > tier) recasts.erase(recasts.size() - 1);
    // The loop above has cut the list to exactly tier entries, and the earlier check ensured there
    // were at least that many, so the new line lands at index tier.
    recasts.push_back(std::move(line));
    world.push(player, GameWorld::packet(MOD, Act::ACTION_UPDATE, *equip));
    pushWearer(world, player, *equip);
    return pushesThen(player,
                      GameWorld::packet(MOD, Act::ACTION_RECART,
                                        {{"uid", equip->value("uid", "")}, {"type", tier}, {"recasts", recasts}}));
}

Json mergeFragment(GameWorld& world, Command& command) {
    Json& state = equipState(world, *command.player);
    const int id = command.payload.intOr("fragmentId", 0);
    Json* held = findCount(state["fragments"], "id", id);
    // An id the table lacks needs 0, which the next line refuses; otherwise an unknown fragment
    // would merge for nothing.
    const int need = rowInt(etcSheet("ZhuangBei_fragment"), std::to_string(id));
    if (!held || need <= 0 || held->value("count", 0) < need) return refused("碎片数量不足");
    // May remove the entry, so held is not used from here on.
    const int left = addCount(state["fragments"], "id", "count", id, -need);
    Json equip = newEquip(state, id + FRAGMENT_TO_EQUIP);
    // Appending can move the whole equipment list; the packet below is therefore built from the
    // local piece, not from a pointer into the list.
    state["equips"].push_back(equip);
    return Json::array({GameWorld::packet(MOD, Act::ACTION_MERGE, {{"ret", id + FRAGMENT_TO_EQUIP}}),
                        GameWorld::packet(MOD, Act::ACTION_UPDATE_FRAGMENT, {{"id", id}, {"count", std::max(left, 0)}}),
                        GameWorld::packet(MOD, Act::ACTION_UPDATE, equip)});
}

// The last two digits of the id: gem 10503 is level 3. Adding 1 to an id is thus the next level of
// the same gem, which mergeStone relies on.
int gemLevel(int gemId) { return gemId % 100; }

Json mergeStone(GameWorld& world, Command& command) {
    Json& state = equipState(world, *command.player);
    const Payload& p = command.payload;
    const int from = p.intOr("itemid", 0);
    const int quantity = p.intOr("quantity", 0);
    const int per = rowInt(stoneSheet("info"), "mergeReqNum", 3);
    Json* held = findCount(state["stones"], "itemid", from);
    // The chosen amount must be a whole multiple of per; per <= 0 is tested before the modulo to
    // keep a zero out of it. A gem at the top level is refused, since its id plus 1 would name no
    // higher level.
    if (!held || from <= GEM_ID_FLOOR || per <= 0 || quantity < per || quantity % per != 0 ||
        held->value("quantity", 0) < quantity || gemLevel(from) >= GEM_MAX_LEVEL)
        return refused("输入的宝石数量不足");
    // With 7 held, 6 chosen and 3 per merge, 1 stays and 2 of the next level are added. held may
    // point at an erased entry after this.
    const int fromLeft = addCount(state["stones"], "itemid", "quantity", from, -quantity);
    const int to = from + 1;
    const int toHeld = addCount(state["stones"], "itemid", "quantity", to, quantity / per);
    return Json::array({GameWorld::packet(
        MOD, Act::ACTION_MERGE_STONE,
        {{"from", from}, {"from_quantity", std::max(fromLeft, 0)}, {"to", to}, {"to_quantity", toHeld}})});
}

std::string gemKind(int gemId) {
    const Json* row = rowOf(stoneSheet("items"), gemId);
    return row ? rowText(*row, "attrType") : std::string();
}

Json inlayStone(GameWorld& world, Command& command) {
    Json& state = equipState(world, *command.player);
    const Payload& p = command.payload;
    if (!p.isObject()) return refused("参数错误");
    Json* equip = equipByUid(state, p.text("uid"));
    const int stone = p.intOr("stoneid", 0);
    const int pos = p.intOr("pos", -1);
    if (!equip) return refused("装备不存在");
    Json& stones = (*equip)["stones"];
    // Checked before any indexing; a missing pos arrives as -1 and ends here too.
    if (pos < 0 || pos >= static_cast<int>(stones.size())) return refused("宝石孔不存在");
    const int strength = equip->value("strength", 1);
    // Two strength limits apply: this one opens the socket by its position, and the later one
    // allows the gem by its level.
    if (strength < rowInt(stoneSheet("equip"), std::to_string(pos))) return refused("宝石孔尚未开启");
    if (stones[pos].get<int>() > GEM_ID_FLOOR) return refused("宝石孔已镶嵌宝石");
    Json* held = findCount(state["stones"], "itemid", stone);
    if (!held || held->value("quantity", 0) <= 0) return refused("宝石数量不足");
    if (strength < rowInt(stoneSheet("level"), std::to_string(gemLevel(stone))))
        return refused("强化等级过低，不能镶嵌高级宝石");
    const std::string kind = gemKind(stone);
    // Counts the gems of this kind already in the piece. The target socket is known to be empty by
    // now, so a count of 2 means the new gem would be the third.
    const auto sameKind = std::count_if(stones.begin(), stones.end(), [&](const Json& s) {
        return s.get<int>() > GEM_ID_FLOOR && gemKind(s.get<int>()) == kind;
    });
    if (sameKind >= GEMS_PER_KIND) return refused("每种宝石最多镶嵌2颗");
    // The gem leaves the bag as it enters the socket, with no refusal possible in between, so it
    // is neither lost nor doubled.
    addCount(state["stones"], "itemid", "quantity", stone, -1);
    stones[pos] = stone;
    pushWearer(world, *command.player, *equip);
    return pushesThen(*command.player, GameWorld::packet(MOD, Act::ACTION_INLAY_STONE, *equip));
}

Json unlayStone(GameWorld& world, Command& command) {
    Json& state = equipState(world, *command.player);
    const Payload& p = command.payload;
    Json* equip = equipByUid(state, p.text("uid"));
    const int pos = p.intOr("pos", -1);
    if (!equip) return refused("装备不存在");
    Json& stones = (*equip)["stones"];
    if (pos < 0 || pos >= static_cast<int>(stones.size()) || stones[pos].get<int>() <= GEM_ID_FLOOR)
        return refused("宝石孔没有宝石");
    // Must come before the socket is cleared, since the gem's id is read from it. addCount makes
    // an entry if the player held none of this gem.
    addCount(state["stones"], "itemid", "quantity", stones[pos].get<int>(), 1);
    stones[pos] = 0;
    pushWearer(world, *command.player, *equip);
    return pushesThen(*command.player, GameWorld::packet(MOD, Act::ACTION_UNLAY_STONE, *equip));
}

// Puts a piece on a member's slot of its type: what the slot held comes off, and the piece
// leaves whoever wore it before. Every changed piece and member is pushed.
Json changeEquip(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = equipState(world, player);
    const Payload& p = command.payload;
    if (!p.isObject()) return refused("参数错误");
    const int member = p.intOr("teamMember", -1);
    const int slot = p.intOr("equipPos", -1);
    Json* equip = equipByUid(state, p.text("uid"));
    // The slot has to equal the piece's kind, so a member wears at most one piece of each kind;
    // the member must be inside the present line-up.
    if (!equip || member < 0 || member >= lineUpSize(world, player) || equipKind(equip->value("itemid", 0)) != slot)
        return refused("无法装备");
    // Kept before teamMember is overwritten below, as the former wearer's totals have to be
    // renewed as well.
    const int formerWearer = equip->value("teamMember", -1);
    Json packets = Json::array();
    for (Json& held : state["equips"]) {
        // The piece itself is skipped, so putting it on the slot it already holds does not take it
        // off.
        if (&held == equip || held.value("teamMember", -1) != member || held.value("memberPos", -1) != slot) continue;
        held["teamMember"] = -1;
        packets.push_back(GameWorld::packet(MOD, Act::ACTION_UPDATE, held));
    }
    (*equip)["teamMember"] = member;
    (*equip)["memberPos"] = slot;
    packets.push_back(GameWorld::packet(MOD, Act::ACTION_UPDATE, *equip));
    // Totals are computed after both pieces have changed, or they would still include the one
    // taken off.
    for (Json& packet : wearChanged(world, player, member)) packets.push_back(std::move(packet));
    // Needed when a piece passes from one member to another, say from 2 to 0: member 2 loses its
    // attributes. If the wearer is the same, his totals are already in the packets.
    if (formerWearer >= 0 && formerWearer != member)
        for (Json& packet : wearChanged(world, player, formerWearer)) packets.push_back(std::move(packet));
    return packets;
}

}  // namespace

// Returns a pointer into state["equips"], null for an unknown uid. It holds until the list gains
// or loses pieces, so handlers that do either must not keep it.
Json* equipByUid(Json& state, const std::string& uid) {
    for (Json& equip : state["equips"])
        if (equip.value("uid", "") == uid) return &equip;
    return nullptr;
}

const Json* equipTableRow(int itemId) { return rowOf(datTable("ZhuangBei"), itemId); }

// Takes the fifth digit from the right, minus 1: 24010003 gives 2401, then 1, then kind 0. Ids
// with other digits give values from -1 to 8, so callers clamp or check the range before indexing.
int equipKind(int itemId) { return (itemId / 10000) % 10 - 1; }

// Turns the packets waiting for the player into the front of the reply and puts the given packet
// last. The waiting list is cleared, as its entries have been moved out.
Json pushesThen(Player& player, Json packet) {
    Json packets = Json::array();
    for (Json& pushed : player.pending) packets.push_back(std::move(pushed));
    player.pending.clear();
    packets.push_back(std::move(packet));
    return packets;
}

// The way to the equipment state for every handler here: it repairs an existing state or creates
// one from the seed. The reference points into player.features, so nothing may be added there
// while it is in use.
Json& equipState(GameWorld& world, Player& player) {
    Json& state = player.features["equip"];
    if (state.is_object()) {
        // A state kept from an older run gets the members it lacks before anyone points into it.
        for (const char* list : {"equips", "fragments", "stones"})
            if (!state[list].is_array()) state[list] = Json::array();
        for (const char* counter : {"nextUid", "strengthCount", "recastCount"})
            if (!state[counter].is_number()) state[counter] = 1;
        return state;
    }
    // A player's first look at his equipment gets the world's starting set.
    // Every member is made here: adding one later could move the lists that handlers point into.
    state = {{"equips", Json::array()}, {"fragments", Json::array()},
             {"stones", Json::array()}, {"nextUid", 1},
             {"strengthCount", 0},      {"recastCount", 0}};
    const Json seed = world.seed().value("equip", Json::object());
    for (const Json& piece : seed.value("equips", Json::array())) {
        Json equip = newEquip(state, piece.value("itemid", 0));
        // The seed's members overwrite the defaults: a seed piece that names just an itemid and a
        // strength of 5 keeps empty sockets and no wearer. A uid given by the seed replaces the
        // generated one.
        for (const auto& [key, value] : piece.items()) equip[key] = value;
        state["equips"].push_back(equip);
    }
    state["fragments"] = seed.value("fragments", Json::array());
    state["stones"] = seed.value("stones", Json::array());
    return state;
}

// Gives copies, so the caller may go on changing the equipment state without affecting the result;
// changes to the copies do not reach the player's pieces.
Json wornEquips(GameWorld& world, Player& player, int teamMember) {
    Json worn = Json::array();
    for (const Json& equip : equipState(world, player)["equips"])
        if (equip.value("teamMember", -1) == teamMember) worn.push_back(equip);
    return worn;
}

// Sums what a member's pieces give: for each, the refined attribute plus its reforge lines under
// the piece's type, then each gem under its own. A refined 320 with lines of 42 and 10 adds 372.
Json wornAttributes(GameWorld& world, Player& player, int teamMember) {
    Json attrs = {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}};
    for (const Json& equip : wornEquips(world, player, teamMember)) {
        if (const Json* row = equipTableRow(equip.value("itemid", 0))) {
            int value = refinedAttr(equip);
            for (const Json& line : equip.value("recasts", Json::array())) value += line.value("addValue", 0);
            addAttribute(attrs, rowText(*row, "type"), value);
        }
        // Outside the table check above, so the gems of a piece count even when its item has no
        // row.
        for (const Json& stone : equip.value("stones", Json::array())) {
            const int gem = stone.is_number() ? stone.get<int>() : 0;
            if (gem <= GEM_ID_FLOOR) continue;
            if (const Json* row = rowOf(stoneSheet("items"), gem))
                addAttribute(attrs, rowText(*row, "attrType"), rowInt(*row, "attrValue"));
        }
    }
    return attrs;
}

// Lowercases the code so that "ATK" in a table meets "atk" in the totals. A code the totals do not
// already have is dropped, so the caller's starting members decide what is summed.
void addAttribute(Json& attrs, std::string code, int value) {
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (attrs.contains(code)) attrs[code] = attrs[code].get<int>() + value;
}

void registerEquipCommands(GameWorld& world) {
    world.on(MOD, Act::ACTION_OPEN, openBag);
    world.on(MOD, Act::ACTION_STRENGTH, strengthen);
    world.on(MOD, Act::ACTION_SELL, sell);
    world.on(MOD, Act::ACTION_MERGE, mergeFragment);
    world.on(MOD, Act::ACTION_OPEN_FRAGMENT_BAG, openFragmentBag);
    world.on(MOD, Act::ACTION_JINGLIAN, refine);
    world.on(MOD, Act::ACTION_OPEN_STONE_BAG, openStoneBag);
    world.on(MOD, Act::ACTION_MERGE_STONE, mergeStone);
    world.on(MOD, Act::ACTION_INLAY_STONE, inlayStone);
    world.on(MOD, Act::ACTION_UNLAY_STONE, unlayStone);
    world.on(MOD, Act::ACTION_SMELT_EQUIP, decompose);
    world.on(MOD, Act::ACTION_RECART, reforge);
    // Changing a piece arrives under the team module, unlike the other actions here, but works on
    // the same equipment state.
    world.on(TEAM_MOD, actions::TeamProcessor::ACT_CHANGE_EQUIP, changeEquip);
}

}  // namespace devserver::world
