// The features of the game, each added by its registration function: one line of the list
// below and one file beside this one (see "Adding a feature" in docs/architecture.md).
#include "client/game/Feature.h"

#include <vector>

namespace client::compose {

// Each function is defined in a file of its own beside this one, and no shared header declares it.
// A definition whose parameter type differs would be another overload, so the mismatch shows only
// at link time.
void registerSecretShop(game::Feature& feature);
void registerActivityHub(game::Feature& feature);
void registerTitles(game::Feature& feature);
void registerMonthSignIn(game::Feature& feature);
void registerWeekSignIn(game::Feature& feature);
void registerTimedActivities(game::Feature& feature);
void registerRebate(game::Feature& feature);
void registerShells(game::Feature& feature);
void registerChanceGames(game::Feature& feature);
void registerChanceTraining(game::Feature& feature);
void registerBattleActivities(game::Feature& feature);
void registerMailAndFriends(game::Feature& feature);
void registerGuild(game::Feature& feature);
void registerGuildWar(game::Feature& feature);
void registerGuildAffairs(game::Feature& feature);

}  // namespace client::compose

namespace client::game {

namespace {

// The name is handed to the new Feature's constructor, then add fills that same Feature in.
struct Registration {
    const char* name;
    void (*add)(Feature& feature);
};

// Table order is the order of features(), and the DataCenter constructor makes the managers in
// that order.
constexpr Registration FEATURES[] = {
    {"secret shop", &compose::registerSecretShop},
    {"activity hub", &compose::registerActivityHub},
    {"titles", &compose::registerTitles},
    {"month sign-in", &compose::registerMonthSignIn},
    {"seven-day sign-in", &compose::registerWeekSignIn},
    {"timed activities", &compose::registerTimedActivities},
    {"recharge rebate", &compose::registerRebate},
    {"shells", &compose::registerShells},
    {"chance games", &compose::registerChanceGames},
    {"stakes, digging, cultivation, prayer and fishing", &compose::registerChanceTraining},
    {"battle activities", &compose::registerBattleActivities},
    {"mail and friends", &compose::registerMailAndFriends},
    {"guild", &compose::registerGuild},
    {"guild war", &compose::registerGuildWar},
    {"guild applications, construction, rock-paper-scissors and ranking", &compose::registerGuildAffairs},
};

}  // namespace

std::span<const Feature> features() {
    // Built on the first call and kept for the life of the program; the vector does not change
    // afterwards, so returned spans stay valid.
    static const std::vector<Feature> all = [] {
        std::vector<Feature> made;
        // The reference from emplace_back holds only until the next one, which may move the
        // vector's elements. A registration function must therefore not keep the Feature& it is
        // given.
        for (const Registration& registration : FEATURES) registration.add(made.emplace_back(registration.name));
        return made;
    }();
    return all;
}

}  // namespace client::game
