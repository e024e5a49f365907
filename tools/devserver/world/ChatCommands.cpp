// The message module: world chat lines and the chat item. A world line costs one loudspeaker,
// the item the seed's "chatItem" names ({itemid}), taken from the player's bag; the chat item's
// answer is that id and the count the bag holds of it. A line keeps no character that reorders
// or hides in the lines around it.
#include "client/net/client/handlers/MessageProcessor.h"
#include "devserver/CleanText.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_MESSAGE;
using Act = actions::MessageProcessor;
constexpr std::size_t MAX_LINE_CHARS = 60;
constexpr std::size_t KEPT_LINES = 10;

long long loudspeakerId(const GameWorld& world) {
    return world.seed().value("chatItem", Json::object()).value("itemid", 0LL);
}

Json chat(GameWorld& world, Command& command) {
    const std::string message = withoutHiddenControls(command.payload.text("message"));
    const std::size_t length = textLength(message);
    if (length == 0) return Json::array({GameWorld::hint("请输入聊天内容")});
    if (length > MAX_LINE_CHARS) return Json::array({GameWorld::hint("聊天内容太长了")});
    Player& player = *command.player;
    const long long loudspeaker = loudspeakerId(world);
    if (itemCount(world, player, loudspeaker) <= 0) return Json::array({GameWorld::hint("喇叭不足，请先购买喇叭")});
    changeItem(world, player, loudspeaker, -1);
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

Json chatItem(GameWorld& world, Command& command) {
    const long long loudspeaker = loudspeakerId(world);
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_CHAT_ITEM,
                           {{"itemid", loudspeaker}, {"quantity", itemCount(world, *command.player, loudspeaker)}})});
}

}  // namespace

void registerChatCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_CHAT, chat);
    world.on(MOD, Act::ACT_CHAT_ITEM, chatItem);
}

}  // namespace devserver::world
