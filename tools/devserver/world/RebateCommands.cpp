// The recharge rebate (module 28, acts 1 and 2): the seed's activity ("rebate") with its
// cumulative tiers, each claimed once when the gold recharged reaches it, and its per-amount
// tiers, claimed once per full amount recharged. The gold recharged is the player's recharged
// total; the claims are kept per player.
#include <algorithm>
#include <string>

#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_CZHUODONG;
using Act = actions::CzHuodongProcessor;
// Negative ids stand for money where gain hands a prize to changeItem, beside the item ids the
// seed gives.
constexpr int GOLD = -1;
constexpr int SILVER = -2;
constexpr int CLAIMABLE = 1;
constexpr int CLAIMED = 2;

const Json& rebateSeed(const GameWorld& world) { return seedObject(world, "rebate"); }

// Claims are counted by kind and then by tier index: {"total": {"1": 1}, "every": {"2": 3}} means
// cumulative tier 1 was claimed and per-amount tier 2 was claimed three times. Both kinds are
// created together, so claimValue finds an object under either.
Json& claimsOf(Player& player) {
    Json& claims = player.features["rebate"];
    if (!claims.is_object()) claims = {{"total", Json::object()}, {"every", Json::object()}};
    return claims;
}

int charged(const Player& player) { return player.record.value("yuanbao_charge", 0); }

const Json& tiers(const GameWorld& world, const char* kind) {
    static const Json none = Json::object();
    const Json& actions =
        rebateSeed(world).value("actions", Json::object()).is_object() ? rebateSeed(world)["actions"] : none;
    const auto it = actions.find(kind);
    return it != actions.end() && it->is_object() ? *it : none;
}

// The claim value of a tier: for a cumulative one 0 not yet due, 1 claimable, 2 claimed; for a
// per-amount one the claims open now.
int claimValue(GameWorld& world, Player& player, const std::string& kind, const std::string& index) {
    const Json& tier = tiers(world, kind.c_str()).value(index, Json::object());
    const int cash = tier.value("cash", 0);
    const int used = claimsOf(player)[kind].value(index, 0);
    // Has to come before the division below; a tier without a positive amount cannot be claimed.
    if (cash <= 0) return 0;
    if (kind == "total") return used > 0 ? CLAIMED : charged(player) >= cash ? CLAIMABLE : 0;
    // With 250 charged, a tier of 100 and one claim used, 250 / 100 - 1 = 1 claim is open. The
    // division drops the 50 left over, which counts again once the total reaches 300.
    return std::max(0, charged(player) / cash - used);
}

Json gainInfo(GameWorld& world, Player& player) {
    Json info = {{"total", Json::array()}, {"every", Json::array()}};
    // The tier keys of the seed have to read as whole numbers, because stoi throws on a key that
    // does not start as one.
    for (const char* kind : {"total", "every"})
        for (const auto& [index, tier] : tiers(world, kind).items())
            info[kind].push_back({{"index", std::stoi(index)}, {"value", claimValue(world, player, kind, index)}});
    return info;
}

Json query(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Json& seed = rebateSeed(world);
    Json data = {{"huoDongId", seed.value("huoDongId", 0)},
                 {"chargeTotal", charged(player)},
                 {"resultGainInfo", gainInfo(world, player)}};
    // The activity's description and tiers go out only when asked for; the totals and claim values
    // are in the reply either way.
    if (command.payload.flag("isQueryResource", false))
        data["resource"] = {{"info", seed.value("info", Json::object())},
                            {"actions", seed.value("actions", Json::object())}};
    return Json::array({GameWorld::packet(MOD, Act::ACT_QUERY, data)});
}

Json gain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Payload& payload = command.payload;
    const std::string kind = payload.text("type");
    const std::optional<int> number = payload.intAt("index");
    const std::string index = number ? std::to_string(*number) : "";
    // The activity id is compared as text, so the client has to send it as a JSON string; a number
    // reads as no text and the claim is refused.
    const bool sameActivity = payload.text("huoDongId") == std::to_string(rebateSeed(world).value("huoDongId", 0));
    // Tested ahead of claimValue, which indexes the claims by kind and would add an entry for an
    // unknown one. It also guarantees that the tier looked up for the prizes exists.
    const bool known = (kind == "total" || kind == "every") && tiers(world, kind.c_str()).contains(index);
    const bool open = known && sameActivity &&
                      (kind == "total" ? claimValue(world, player, kind, index) == CLAIMABLE
                                       : claimValue(world, player, kind, index) > 0);
    if (open) {
        // One request uses up one claim, even when a per-amount tier has several open: with 3
        // open, this leaves 2. The claim is counted before the prizes are handed out.
        Json& used = claimsOf(player)[kind][index];
        used = used.is_number() ? used.get<int>() + 1 : 1;
        for (const Json& prize : tiers(world, kind.c_str())[index].value("items", Json::array())) {
            const std::string type = prize.value("type", std::string());
            // The type decides first: for gold and silver any id in the prize is ignored, and
            // other types use the prize's own id.
            const long long id = type == "yuanBao" ? GOLD : type == "yinBi" ? SILVER : prize.value("id", 0LL);
            changeItem(world, player, id, prize.value("count", 0));
        }
    }
    // A refused claim gets the same reply with success false. The claim values are worked out
    // after the count was raised, so the client sees the tier's new state at once.
    return Json::array({GameWorld::packet(
        MOD, Act::ACT_GAIN,
        {{"chargeTotal", charged(player)}, {"success", open}, {"resultGainInfo", gainInfo(world, player)}})});
}

}  // namespace

void registerRebateCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY, query);
    world.on(MOD, Act::ACT_GAIN, gain);
}

}  // namespace devserver::world
