// The message module: world chat lines and the chat item.
#include "client/net/client/handlers/MessageProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_MESSAGE;
using Act = actions::MessageProcessor;
constexpr std::size_t MAX_LINE_CHARS = 60;
constexpr std::size_t KEPT_LINES = 10;

Json chat(GameWorld& world, Command& command) {
    const std::string message = command.payload.text("message");
    const std::size_t length = textLength(message);
    if (length == 0) return Json::array({GameWorld::hint("请输入聊天内容")});
    if (length > MAX_LINE_CHARS) return Json::array({GameWorld::hint("聊天内容太长了")});
    const Player& player = *command.player;
    Json line = {{"position", 2},
                 {"name", player.record.value("name", "")},
                 {"vip", player.record.value("vip", 0)},
                 {"message", message},
                 {"err", 0}};
    auto& lines = world.chat();
    lines.push_back(line);
    if (lines.size() > KEPT_LINES) lines.erase(lines.begin());
    return Json::array({GameWorld::packet(MOD, Act::ACT_CHAT, std::move(line))});
}

Json chatItem(GameWorld& world, Command&) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_CHAT_ITEM,
                                          world.seed().value("chatItem", Json{{"itemid", 0}, {"quantity", 0}}))});
}

}  // namespace

void registerChatCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_CHAT, chat);
    world.on(MOD, Act::ACT_CHAT_ITEM, chatItem);
}

}  // namespace devserver::world
