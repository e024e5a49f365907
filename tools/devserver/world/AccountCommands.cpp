// The account module: the command login, random names and creating the player.
#include <algorithm>
#include <random>

#include "client/net/client/handlers/AccountProcessor.h"
#include "devserver/LoginSigner.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewName.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_ACCOUNT;
using Act = actions::AccountProcessor;

// The refusal body of a login; 1002 is its result code whatever the reason, and only the text
// differs.
Json refused(const std::string& text) { return {{"result", 1002}, {"err_msg", text}}; }

// Turns a signed login reply into a player and a command token. The checks run from payload to
// signature, server and maintenance, and each failure returns before a player is looked up or a
// token issued.
Json login(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    const auto answer = [](Json data) {
        return Json::array({GameWorld::packet(MOD, Act::ACT_LOGIN, std::move(data))});
    };
    if (!p.isObject()) return answer(refused("登录参数错误"));
    const std::optional<std::string> openId = world.signer().verify(p.text("signature"));
    if (!openId) return answer(refused("登录验证失败，请重新登录"));
    const int serverId = p.intOr("server_id", 0);
    const Json* entry = world.server(serverId);
    if (!entry) return answer(refused("服务器不存在"));
    if (entry->value("weihu", false)) return answer(refused(world.seed().value("maintenanceText", "服务器维护中")));
    // Taken last: a refusal above leaves the reply for another try.
    if (!world.signer().take(p.text("signature"))) return answer(refused("登录验证失败，请重新登录"));
    Player& player = world.playerOf(serverId, *openId);
    // 1001 tells of a player already created, 1003 of one who still has to go through
    // createPlayer.
    Json reply = {{"result", player.created ? 1001 : 1003},
                  {"err_msg", ""},
                  {"player_id", player.playerId},
                  {"token", world.issueToken(player)},
                  {"setting", world.seed().value("newPlayer", Json::object()).value("setting", Json::object())}};
    return answer(std::move(reply));
}

Json randomName(GameWorld& world, Command&) {
    static std::mt19937 random{std::random_device{}()};
    const Json names = world.seed().value("randomNames", Json::array({"船长"}));
    // The check for an empty list also guards the modulo, which would otherwise divide by zero.
    // The name is only a suggestion: nothing is reserved, and createPlayer checks it again.
    std::string name = names.empty() ? "船长" : names[random() % names.size()].get<std::string>();
    return Json::array({GameWorld::packet(MOD, Act::ACT_RANDOM_NAME, {{"name", name}})});
}

// Fills in the player that login made. Every refusal comes before the first change, so a failed
// try leaves the player untouched and can be repeated. The command must carry a player, as the
// pointer is used unchecked.
Json createPlayer(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Payload& p = command.payload;
    auto refuse = [](const char* text) {
        return Json::array({GameWorld::packet(MOD, Act::ACT_CREATE_PLAYER, {{"result", 2002}, {"err_msg", text}})});
    };
    if (player.created) return refuse("角色已存在");
    if (!p.isObject()) return refuse("参数错误");
    const int roleId = p.intOr("role_id", 0);
    const Json roles = world.seed().value("leadRoles", Json::array());
    // A missing role_id reads as 0 and is refused unless the seed lists 0; with no leadRoles in
    // the seed, every role is refused.
    if (std::find(roles.begin(), roles.end(), Json(roleId)) == roles.end()) return refuse("请选择角色");
    const std::string name = p.text("name");
    // A null result means the name is acceptable; otherwise it is the text sent back.
    if (const char* why = crewNameRefusal(world, player, name)) return refuse(why);

    const Json seed = world.seed().value("newPlayer", Json::object());
    // Replaces the whole record, so the chosen name has to be written after it or the seed's would
    // win.
    player.record = seed.value("player", Json::object());
    player.record["name"] = name;
    player.roleId = roleId;
    player.mails = newMailbox(world);
    // From here on a second creation is refused and login answers 1001.
    player.created = true;
    return Json::array({GameWorld::packet(MOD, Act::ACT_CREATE_PLAYER, {{"result", 2001}, {"err_msg", ""}})});
}

}  // namespace

void registerAccountCommands(GameWorld& world) {
    world.on(
        MOD, Act::ACT_VERSION,
        [](GameWorld&, Command&) {
            return Json::array({GameWorld::packet(MOD, Act::ACT_VERSION, {{"v", 1}})});
        },
        GameWorld::Access::Open);
    // Login is open because it is the command that issues the token; the two below keep the
    // default access.
    world.on(MOD, Act::ACT_LOGIN, login, GameWorld::Access::Open);
    world.on(MOD, Act::ACT_RANDOM_NAME, randomName);
    world.on(MOD, Act::ACT_CREATE_PLAYER, createPlayer);
}

}  // namespace devserver::world
