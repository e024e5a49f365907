/*
 * Applies prestige gains and the timed return of stamina and energy to the player's record, with
 * the limits read from the level table through levelRow. Stamina and energy share one code path,
 * steered by two Refilling constants. Each keeps a start moment in the player's features: refill
 * moves it on as points are credited, while refillTimes credits nothing, so refill has to run
 * first for the times to take in the points already due.
 */
#include "devserver/world/PlayerGrowth.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "devserver/world/DatTables.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int STAT_TILI = 1;
constexpr int STAT_WEIWANG = 2;
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int STAT_YUANQI = 6;
constexpr int STAT_LEVEL = 7;
constexpr std::int64_t REFILL_MS = std::int64_t(REFILL_SECONDS) * 1000;

// One refilling value: its record field, stat id, the cap's field of the level row, and the
// moment its next point began to come back (kept in the player's "refill" feature).
struct Refilling {
    const char* field;
    int statId;
    // A pointer to member, so capOf can pick this value's cap out of whichever level row it finds.
    int LevelRow::*cap;
    const char* since;
};
constexpr Refilling STAMINA{"tili", STAT_TILI, &LevelRow::maxTili, "tiliSince"};
constexpr Refilling ENERGY{"yuanqi", STAT_YUANQI, &LevelRow::maxYuanqi, "yuanqiSince"};

int capOf(const Player& player, const Refilling& value) {
    const std::optional<LevelRow> row = levelRow(std::max(1, rowInt(player.record, "level")));
    // Without a row the cap is 0: refillOne then adds nothing and timesOf reports 0 for both
    // times.
    return row ? (*row).*value.cap : 0;
}

Json& refillState(Player& player) {
    Json& state = player.features["refill"];
    if (!state.is_object()) state = Json::object();
    return state;
}

void refillOne(GameWorld& world, Player& player, const Refilling& value) {
    const std::int64_t now = world.nowMs();
    Json& state = refillState(player);
    const int cap = capOf(player, value);
    const int held = rowInt(player.record, value.field);
    // The first look, and each look at or above the cap, starts the interval afresh, so the time
    // up to that look earns nothing.
    if (held >= cap || !state.contains(value.since)) {
        state[value.since] = now;
        return;
    }
    // If the clock was set back, the stored moment may lie ahead of now; the minimum keeps the
    // elapsed time from going negative.
    const std::int64_t since = std::min(now, state.value(value.since, now));
    const std::int64_t points = (now - since) / REFILL_MS;
    if (points <= 0) return;
    const int next = int(std::min<std::int64_t>(cap, held + points));
    // Only whole intervals are used up: after 4000 seconds 2 points come back and the start moves
    // on by 3600 seconds, leaving 400 towards the next point. Reaching the cap drops that rest.
    state[value.since] = next >= cap ? now : since + points * REFILL_MS;
    world.setStat(player, value.field, value.statId, next);
}

// Seconds to the next point and to the cap; both 0 at the cap.
std::pair<int, int> timesOf(GameWorld& world, Player& player, const Refilling& value) {
    const int missing = capOf(player, value) - rowInt(player.record, value.field);
    if (missing <= 0) return {0, 0};
    const std::int64_t now = world.nowMs();
    const std::int64_t since = std::min(now, refillState(player).value(value.since, now));
    // Rounded up to whole seconds. With 400 seconds gone the next point is 1400 away; with 3
    // points missing the cap is 1400 + 2 * 1800 = 5000 away.
    const int next = int(std::max<std::int64_t>(1, (REFILL_MS - (now - since) % REFILL_MS + 999) / 1000));
    return {next, next + (missing - 1) * REFILL_SECONDS};
}

}  // namespace

std::optional<LevelRow> levelRow(int level) {
    const Json& table = datTable("Exp");
    const auto sheet = table.find("Player");
    if (sheet == table.end() || !sheet->is_object()) return std::nullopt;
    const auto row = sheet->find(std::to_string(level));
    if (row == sheet->end() || !row->is_object()) return std::nullopt;
    return LevelRow{rowInt(*row, "weiwang"), rowInt(*row, "max_tili"), rowInt(*row, "max_yuanqi"),
                    rowInt(*row, "gain_yuanbao"), rowInt(*row, "gain_yinbi")};
}

void gainWeiwang(GameWorld& world, Player& player, int weiwang) {
    if (weiwang <= 0) return;
    const int before = std::max(1, rowInt(player.record, "level"));
    int level = before;
    int bar = rowInt(player.record, "weiwang") + weiwang;
    int gold = 0;
    int silver = 0;
    // With 90 held, 50 gained and 100 needed, the bar of 140 lifts the level and 40 start the next
    // one. A row that needs no prestige ends the loop, since a bar of 0 would count as full there.
    for (std::optional<LevelRow> row = levelRow(level); row && row->weiwang > 0 && bar >= row->weiwang;) {
        const std::optional<LevelRow> next = levelRow(level + 1);
        // No further row means the top level: the bar is cut to exactly full and the surplus is
        // lost.
        if (!next) {
            bar = row->weiwang;
            break;
        }
        bar -= row->weiwang;
        ++level;
        // The pay comes from the row of the level reached, not of the one left.
        gold += next->gainYuanbao;
        silver += next->gainYinbi;
        row = next;
    }
    world.setStat(player, "weiwang", STAT_WEIWANG, bar);
    if (level == before) return;
    if (gold > 0) world.setStat(player, "yuanbao", STAT_YUANBAO, rowInt(player.record, "yuanbao") + gold);
    if (silver > 0) world.setStat(player, "yinbi", STAT_YINBI, rowInt(player.record, "yinbi") + silver);
    // The level goes out last, after the new bar and the money the rise brought.
    world.setStat(player, "level", STAT_LEVEL, level);
}

void refill(GameWorld& world, Player& player) {
    refillOne(world, player, STAMINA);
    refillOne(world, player, ENERGY);
}

RefillTimes refillTimes(GameWorld& world, Player& player) {
    const auto [nextTili, tiliFull] = timesOf(world, player, STAMINA);
    const auto [nextYuanqi, yuanqiFull] = timesOf(world, player, ENERGY);
    return {nextTili, tiliFull, nextYuanqi, yuanqiFull};
}

}  // namespace devserver::world
