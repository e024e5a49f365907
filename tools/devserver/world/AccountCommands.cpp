// The account module: the command login, random names and creating the player.
#include <algorithm>
#include <random>

#include "devserver/LoginSigner.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = 2;
constexpr std::size_t MAX_NAME_CHARS = 7;

Json refused(const std::string& text) { return {{"result", 1002}, {"err_msg", text}}; }

Json login(GameWorld& world, Command& command) {
    const Json& p = command.payload;
    if (!p.is_object()) return Json::array({GameWorld::packet(MOD, 2, refused("登录参数错误"))});
    const std::optional<std::string> openId = world.signer().verify(p.value("signature", ""));
    if (!openId) return Json::array({GameWorld::packet(MOD, 2, refused("登录验证失败，请重新登录"))});
    const int serverId = p.value("server_id", 0);
    const Json* entry = world.server(serverId);
    if (!entry) return Json::array({GameWorld::packet(MOD, 2, refused("服务器不存在"))});
    if (entry->value("weihu", false))
        return Json::array({GameWorld::packet(MOD, 2, refused(world.seed().value("maintenanceText", "服务器维护中")))});
    Player& player = world.playerOf(serverId, *openId);
    Json reply = {{"result", player.created ? 1001 : 1003},
                  {"err_msg", ""},
                  {"player_id", player.playerId},
                  {"token", world.issueToken(player)},
                  {"setting", world.seed().value("newPlayer", Json::object()).value("setting", Json::object())}};
    return Json::array({GameWorld::packet(MOD, 2, std::move(reply))});
}

Json randomName(GameWorld& world, Command&) {
    static std::mt19937 random{std::random_device{}()};
    const Json names = world.seed().value("randomNames", Json::array({"船长"}));
    std::string name = names.empty() ? "船长" : names[random() % names.size()].get<std::string>();
    return Json::array({GameWorld::packet(MOD, 3, {{"name", name}})});
}

bool nameTaken(GameWorld& world, int serverId, const std::string& name) {
    for (const Player* other : world.playersOn(serverId))
        if (other->record.value("name", "") == name) return true;
    return false;
}

Json createPlayer(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Json& p = command.payload;
    auto refuse = [](const char* text) {
        return Json::array({GameWorld::packet(MOD, 4, {{"result", 2002}, {"err_msg", text}})});
    };
    if (player.created) return refuse("角色已存在");
    if (!p.is_object()) return refuse("参数错误");
    const int roleId = p.value("role_id", 0);
    const Json roles = world.seed().value("leadRoles", Json::array());
    if (std::find(roles.begin(), roles.end(), Json(roleId)) == roles.end()) return refuse("请选择角色");
    const std::string name = p.value("name", "");
    const std::size_t length = textLength(name);
    if (length == 0 || length > MAX_NAME_CHARS) return refuse("名字长度不合适");
    if (nameTaken(world, player.serverId, name)) return refuse("名字已被使用");

    const Json seed = world.seed().value("newPlayer", Json::object());
    player.record = seed.value("player", Json::object());
    player.record["name"] = name;
    player.roleId = roleId;
    player.mails = world.seed().value("mails", Json::array());
    player.created = true;
    return Json::array({GameWorld::packet(MOD, 4, {{"result", 2001}, {"err_msg", ""}})});
}

}  // namespace

void registerAccountCommands(GameWorld& world) {
    world.on(
        MOD, 1,
        [](GameWorld&, Command&) {
            return Json::array({GameWorld::packet(MOD, 1, {{"v", 1}})});
        },
        GameWorld::Access::Open);
    world.on(MOD, 2, login, GameWorld::Access::Open);
    world.on(MOD, 3, randomName);
    world.on(MOD, 4, createPlayer);
}

}  // namespace devserver::world
