/*
 * Builds line-ups from a player's crew or from seed entries and plays them against each other into
 * the report JSON and its outcome. A fight copies each line-up's hit points into a working side,
 * and these carry from round to round while the line-ups stay unchanged. One generator, started
 * from the caller's seed, feeds each strike in turn, so the number and order of draws are part of
 * the result: one draw more or fewer shifts all that follow.
 */
#include "devserver/world/FightMaker.h"

#include <algorithm>

#include "devserver/world/CrewRoster.h"
#include "devserver/world/LineUp.h"

namespace devserver::world {

namespace {

constexpr int MAX_ROUNDS = 3;
constexpr int STRIKES_PER_ROUND = 4;
constexpr int EFFECT_PLAIN = 0;
constexpr int EFFECT_CRIT = 1;
constexpr int EFFECT_BLOCK = 2;
constexpr int EFFECT_DODGE = 3;

// splitmix64: small, fast and the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

// Working state of one side. The line-up is borrowed and must outlive it; hp[i] belongs to
// members[i], so both keep the same length and order.
struct Side {
    const LineUp* lineUp;
    std::vector<int> hp;
    // True for a side without members too, which is how an empty line-up ends a fight at once.
    bool fallen() const {
        return std::none_of(hp.begin(), hp.end(), [](int h) { return h > 0; });
    }
    // Gives -1 when nobody stands; strike uses the result as an index, so its callers check
    // fallen() first.
    int firstLiving() const {
        for (std::size_t i = 0; i < hp.size(); ++i)
            if (hp[i] > 0) return int(i);
        return -1;
    }
};

// Shows hit points as they are at the call. A strike can leave them below zero, hence the floor at
// 0.
Json teamJson(const Side& side, int teamId) {
    Json members = Json::array();
    for (std::size_t i = 0; i < side.lineUp->members.size(); ++i) {
        const Fighter& f = side.lineUp->members[i];
        members.push_back({{"face", f.face},
                           {"name", f.name},
                           {"hp", std::max(0, side.hp[i])},
                           {"atk", f.atk},
                           {"def", f.def},
                           {"mp", f.mp},
                           {"passiveSkills", Json::array()}});
    }
    return {{"teamid", teamId},
            {"serverId", side.lineUp->serverId},
            {"playerId", side.lineUp->playerId},
            {"qishi", int(side.lineUp->members.size()) * 30},
            {"name", side.lineUp->name},
            {"members", std::move(members)}};
}

// One strike of a fighter at the first living foe; the action as the report holds it.
Json strike(Side& from, int fromTeam, int pos, Side& to, Dice& dice) {
    const Fighter& actor = from.lineUp->members[std::size_t(pos)];
    const int target = to.firstLiving();
    const Fighter& foe = to.lineUp->members[std::size_t(target)];
    const int roll = dice.below(100);
    // Out of 100 rolls, 0 to 9 are critical, 10 to 17 blocked, 18 to 22 dodged and the rest plain.
    const int effect = roll < 10 ? EFFECT_CRIT : roll < 18 ? EFFECT_BLOCK : roll < 23 ? EFFECT_DODGE : EFFECT_PLAIN;
    int damage = std::max(1, actor.atk - foe.def / 2);
    // The factor runs from 80 to 120 percent, with fractions dropped. Attack 100 against defence
    // 40 gives 80; a draw of 40 makes that 96, then 144 on a critical hit or 48 on a block.
    damage = damage * (80 + dice.below(41)) / 100;
    if (effect == EFFECT_CRIT) damage = damage * 3 / 2;
    if (effect == EFFECT_BLOCK) damage /= 2;
    if (effect == EFFECT_DODGE) damage = 0;
    // A base of 1 at 80 percent truncates to 0, so a strike that isn't dodged is raised back to 1.
    damage = std::max(effect == EFFECT_DODGE ? 0 : 1, damage);
    to.hp[std::size_t(target)] -= damage;
    // The skill number is 0 three times in four, else 1 or 2. It doesn't change the damage, but
    // its draws still move the generator on.
    return {{"fromTeam", fromTeam},
            {"fromPos", pos},
            {"skill", dice.below(4) == 0 ? 1 + dice.below(2) : 0},
            {"toTeam", fromTeam == 1 ? 2 : 1},
            {"toList", Json::array({{{"pos", target}, {"damage", damage}, {"effect", effect}}})}};
}

Json playRound(Side& ours, Side& theirs, Dice& dice) {
    // Both teams are recorded before any strike, so the round shows the hit points it starts with.
    Json round = {{"isSpecial", false}, {"team1", teamJson(ours, 1)}, {"team2", teamJson(theirs, 1)}};
    Json actions = Json::array();
    const std::size_t width = std::max(ours.hp.size(), theirs.hp.size());
    for (int pass = 0; pass < STRIKES_PER_ROUND && !ours.fallen() && !theirs.fallen(); ++pass) {
        for (std::size_t pos = 0; pos < width; ++pos) {
            // Our fighter at a position strikes before theirs. Life is checked again at each turn,
            // so one felled earlier in the pass loses his strike.
            if (pos < ours.hp.size() && ours.hp[pos] > 0 && !theirs.fallen())
                actions.push_back(strike(ours, 1, int(pos), theirs, dice));
            if (pos < theirs.hp.size() && theirs.hp[pos] > 0 && !ours.fallen())
                actions.push_back(strike(theirs, 2, int(pos), ours, dice));
        }
    }
    round["fight"] = std::move(actions);
    return round;
}

Side sideOf(const LineUp& lineUp) {
    Side side{&lineUp, {}};
    // A fighter listed with 0 hit points or less still enters alive, with 1.
    for (const Fighter& f : lineUp.members) side.hp.push_back(std::max(1, f.hp));
    return side;
}

}  // namespace

// Anything but an array gives a side with a name and no members; entries that aren't objects are
// skipped. Server and player stay 0.
LineUp lineUpOf(const std::string& name, const Json& fighters) {
    LineUp side;
    side.name = name;
    if (!fighters.is_array()) return side;
    for (const Json& f : fighters) {
        if (!f.is_object()) continue;
        side.members.push_back({f.value("face", 0), f.value("name", std::string()), f.value("hp", 1), f.value("atk", 0),
                                f.value("def", 0), f.value("mp", 0)});
    }
    return side;
}

LineUp playerLineUp(GameWorld& world, Player& player) {
    const Json& seed = world.seed();
    const Json roles = seed.value("roles", Json::object());
    auto fighter = [&](int roleId, const Json& attr) {
        const Json role = roles.value(std::to_string(roleId), Json::object());
        return Fighter{roleId,
                       role.value("name", std::string()),
                       attr.value("hp", 1),
                       attr.value("atk", 0),
                       attr.value("def", 0),
                       attr.value("mp", 0)};
    };
    LineUp side;
    side.name = player.record.value("name", std::string());
    side.serverId = player.serverId;
    side.playerId = player.playerId;
    // The line-up as the player module shows it, members in their order with their records.
    for (int i = 0; i < lineUpSize(world, player); ++i) {
        const Json role = lineUpMember(world, player, i).value("role", Json::object());
        const int roleId = role.value("role_id", 0);
        // Places with role id 0 are left out and later members move up, so a fight position can
        // differ from the line-up index.
        if (roleId != 0) side.members.push_back(fighter(roleId, role.value("total_attr", Json::object())));
    }
    if (side.members.empty() && player.roleId != 0)
        side.members.push_back(fighter(player.roleId, freshRole(player.roleId).value("total_attr", Json::object())));
    return side;
}

std::uint64_t fightSeed(std::initializer_list<std::int64_t> parts) {
    std::uint64_t seed = 0xC0FFEE;
    // Each part is mixed into the result of the ones before, so callers must keep the same order
    // of parts to get the same seed.
    for (const std::int64_t part : parts) seed = Dice(seed ^ std::uint64_t(part)).next();
    return seed;
}

// The clamp keeps a win at 1 star or more even if the rounds went past 3.
int starsByRounds(bool won, int rounds) { return won ? std::clamp(4 - rounds, 1, 3) : 0; }

FightOutcome makeFight(const LineUp& ours, const LineUp& theirs, std::uint64_t seed, int type) {
    FightOutcome outcome;
    Dice dice(seed);
    Side a = sideOf(ours);
    Side b = sideOf(theirs);
    Json rounds = Json::array();
    // Always one round, so that even an empty side gives a report that plays.
    do {
        rounds.push_back(playRound(a, b, dice));
    } while (int(rounds.size()) < MAX_ROUNDS && !a.fallen() && !b.fallen());
    outcome.rounds = std::max(1, int(rounds.size()));
    // With both sides standing after the last round, the fight counts as lost. Against an empty
    // foe, a side with members wins in one round without a strike, for 3 stars.
    outcome.won = !a.hp.empty() && !a.fallen() && b.fallen();
    outcome.stars = starsByRounds(outcome.won, outcome.rounds);
    Json members = Json::array();
    for (const Fighter& f : ours.members) members.push_back({{"role", f.face}, {"rounds", outcome.rounds}});
    outcome.report = {{"type", type},
                      {"star", 0},
                      {"rounds", std::move(rounds)},
                      {"result", {{"winner", outcome.won ? 1 : 2}, {"round", outcome.rounds}, {"members", members}}}};
    return outcome;
}

}  // namespace devserver::world
