// The handbook's collections (player module, action 8): what the player owns and what he has
// only met, of crew members, equipment and skills. Owned are the line-up's members and what
// they wear and know, and the equipment in the bag; met are the enemies of every story mission
// fought, and the seed's "handbook" lists, which every player has seen from the start.
#include <set>

#include "devserver/world/Equipment.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LineUp.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_PLAYER = ModuleCodes::MOD_PLAYER;
constexpr int ACT_HISTORY = actions::PlayerProcessor::ACT_USER_HISTORY_QUERY;
constexpr int KIND_CREW = 0;
constexpr int KIND_EQUIP = 1;
constexpr int KIND_SKILL = 2;

using Ids = std::set<long long>;

void addId(Ids& ids, const Json& value) {
    if (value.is_number_integer() && value.get<long long>() > 0) ids.insert(value.get<long long>());
}

Ids owned(GameWorld& world, Player& player, int kind) {
    Ids ids;
    for (int i = 0; i < lineUpSize(world, player); ++i) {
        const Json member = lineUpMember(world, player, i);
        if (kind == KIND_CREW) addId(ids, member.value("role", Json::object()).value("role_id", Json()));
        if (kind == KIND_SKILL)
            for (const Json& skill : member.value("skills", Json::array())) addId(ids, skill.value("itemid", Json()));
    }
    if (kind == KIND_EQUIP)
        for (const Json& piece : equipState(world, player).value("equips", Json::array()))
            if (piece.is_object()) addId(ids, piece.value("itemid", Json()));
    return ids;
}

// The enemies of the story missions the player has fought.
Ids metInStory(GameWorld& world, const Player& player) {
    Ids ids;
    const Json chapters = featureObject(player, "story").value("chapters", Json::array());
    const Json seeds = world.seed().value("story", Json::object()).value("chapters", Json::array());
    for (std::size_t c = 0; c < chapters.size() && c < seeds.size(); ++c) {
        const Json missions = chapters[c].value("missions", Json::array());
        const Json missionSeeds = seeds[c].value("missions", Json::array());
        for (std::size_t m = 0; m < missions.size() && m < missionSeeds.size(); ++m) {
            if (missions[m].value("star", 0) <= 0 && missions[m].value("challenge", 0) <= 0) continue;
            for (const Json& enemy : missionSeeds[m].value("enemies", Json::array()))
                addId(ids, enemy.value("face", Json()));
        }
    }
    return ids;
}

Json history(GameWorld& world, Command& command) {
    const int kind = command.payload.intOr("action", -1);
    if (kind < KIND_CREW || kind > KIND_SKILL) return Json::array({GameWorld::hint("图鉴类型错误")});
    Player& player = *command.player;
    const Ids self = owned(world, player, kind);
    Ids met = kind == KIND_CREW ? metInStory(world, player) : Ids();
    const Json seen = world.seed().value("handbook", Json::object()).value("seen", Json::array());
    if (std::size_t(kind) < seen.size())
        for (const Json& id : seen[std::size_t(kind)]) addId(met, id);
    Json others = Json::array();
    for (long long id : met)
        if (!self.contains(id)) others.push_back(id);
    return Json::array(
        {GameWorld::packet(MOD_PLAYER, ACT_HISTORY, {{"id", kind}, {"self", Json(self)}, {"others", others}})});
}

}  // namespace

void registerHandbookCommands(GameWorld& world) { world.on(MOD_PLAYER, ACT_HISTORY, history); }

}  // namespace devserver::world
