// Renaming the crew (player module, action 5): the bag's rename item sends it from the crew-name
// window. The name follows the rules of a new crew's name.
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = 3;
constexpr int ACT_RENAME = 5;
constexpr std::size_t MAX_NAME_CHARS = 7;

Json answer(int result, const char* text) {
    return Json::array({GameWorld::packet(MOD, ACT_RENAME, {{"result", result}, {"err_msg", text}})});
}

Json rename(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (!player.created) return answer(2002, "请先创建角色");
    const std::string name = command.payload.is_object() ? command.payload.value("name", "") : "";
    const std::size_t length = textLength(name);
    if (length == 0 || length > MAX_NAME_CHARS) return answer(2002, "名字长度不合适");
    for (const Player* other : world.playersOn(player.serverId))
        if (other->record.value("name", "") == name) return answer(2002, "名字已被使用");
    player.record["name"] = name;
    return answer(2001, "");
}

}  // namespace

void registerCrewNameCommands(GameWorld& world) { world.on(MOD, ACT_RENAME, rename); }

}  // namespace devserver::world
