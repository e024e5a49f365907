// The holders of a skill's fragments (skill module, action 10): the other players of the
// server who hold a piece of the skill, then the holders the seed places under "canjuanHolders"
// (skill id -> rows), so a lone player has someone to rob.
#include <string>

#include "client/net/client/handlers/SkillProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_SKILL = ModuleCodes::MOD_SKILL;
constexpr int ACT_OWNER_LIST = actions::SkillProcessor::ACTION_CANJUAN_RONDOM;

// The first piece of the skill a player holds; 0 for none.
int heldPiece(const Player& player, int skillId) {
    const Json skill = featureObject(player, "skill");
    for (const Json& entry : skill.value("canjuan", Json::array())) {
        if (!entry.is_object() || entry.value("skill_id", 0) != skillId) continue;
        for (const Json& piece : entry.value("canjuan", Json::array()))
            if (piece.is_object() && piece.value("count", 0) > 0) return piece.value("id", 0);
    }
    return 0;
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
                          {"faces", std::to_string(other->roleId)},
                          {"canjuan_id", piece}});
    }
    const Json seeded =
        world.seed().value("canjuanHolders", Json::object()).value(std::to_string(skillId), Json::array());
    for (Json holder : seeded) {
        if (!holder.is_object()) continue;
        holder["sid"] = asker.serverId;
        owners.push_back(std::move(holder));
    }
    return Json::array({GameWorld::packet(MOD_SKILL, ACT_OWNER_LIST, {{"owner_list", owners}})});
}

}  // namespace

void registerCanjuanHolderCommands(GameWorld& world) { world.on(MOD_SKILL, ACT_OWNER_LIST, holders); }

}  // namespace devserver::world
