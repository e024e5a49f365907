// Renaming the crew (player module, action 5): the bag's rename item sends it from the crew-name
// window. The name follows the rules of a new crew's name.
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/CleanText.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewName.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_PLAYER;
constexpr int ACT_RENAME = actions::PlayerProcessor::ACT_PLAYER_RENAME;

// Accepted and refused renames share this one packet: 2001 goes with an empty err_msg, 2002 with
// the reason.
Json answer(int result, const char* text) {
    return Json::array({GameWorld::packet(MOD, ACT_RENAME, {{"result", result}, {"err_msg", text}})});
}

Json rename(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (!player.created) return answer(2002, "请先创建角色");
    const std::string name = command.payload.text("name");
    if (const char* why = crewNameRefusal(world, player, name)) return answer(2002, why);
    // Reached only after a null refusal. Later name checks read this record, so the assignment
    // both takes the new name and frees the old one.
    player.record["name"] = name;
    return answer(2001, "");
}

}  // namespace

const char* crewNameRefusal(GameWorld& world, const Player& player, const std::string& name) {
    // Counted in characters, not bytes: seven Chinese characters fill 21 bytes in UTF-8 yet still
    // fit.
    const std::size_t length = textLength(name);
    if (length == 0 || length > CREW_NAME_CHARS) return "名字长度不合适";
    if (!isCleanName(name, CREW_NAME_CHARS)) return "名字含有不可用的字符";
    // Players are told apart by address, so the caller must pass the world's own Player; with a
    // copy, the player's current name would count as taken. The comparison is exact, so names
    // differing only in case are distinct.
    for (const Player* other : world.playersOn(player.serverId))
        if (other != &player && other->record.value("name", "") == name) return "名字已被使用";
    return nullptr;
}

void registerCrewNameCommands(GameWorld& world) { world.on(MOD, ACT_RENAME, rename); }

}  // namespace devserver::world
