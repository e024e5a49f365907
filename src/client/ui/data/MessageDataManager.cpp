/*
 * Keeps the latest chat lines of two channels and pushes them to the UI. An incoming line goes
 * through add, which stamps the time, trims the channel, stores the line and pushes the whole
 * channel. Outgoing lines go straight to a processor and are not stored here.
 */
#include "client/ui/data/MessageDataManager.h"

#include <cstdio>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;

std::tm systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

MessageDataManager::MessageDataManager() : localTime(&systemLocalTime) {}

std::string MessageDataManager::timeText(const std::tm& local) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Any value but FAMILY counts as the world channel; requestChat makes the same choice.
const std::vector<ChatEntry>& MessageDataManager::entriesOf(int channel) const {
    return channel == FAMILY ? _family.entries : _world.entries;
}

void MessageDataManager::add(Channel& channel, int index, std::shared_ptr<MessageChat> record) {
    if (!record) return;
    // localTime is a replaceable function, and an empty one would throw when called, so the system
    // clock stands in.
    std::string time = timeText(localTime ? localTime() : systemLocalTime());
    // Both lists are trimmed and filled together, so index i is the same line in each. With 12
    // lines stored, the oldest goes and the new one becomes the twelfth.
    if (channel.lines.size() >= CHANNEL_LINES) {
        channel.lines.erase(channel.lines.begin());
        channel.entries.erase(channel.entries.begin());
    }
    // The record is copied here, not moved, because the marking at the end still needs it.
    channel.lines.push_back(record);
    channel.entries.push_back({record, std::move(time)});
    auto& hub = croe::GameHandle::getInstance();
    // The push carries a copy of the entries, so later trimming does not alter it, but the records
    // themselves are shared: a mark set below shows in it too.
    hub.sendDataToUI(ClientDataType::CHAT_LIST, std::make_shared<ChatLines>(ChatLines{index, channel.entries}));
    // A guild line that arrives on the home screen is marked with its channel there, and the
    // stored line keeps the mark (the home screen itself shows no chat).
    const auto& onHome = hub.data().hooks.homeOnStage;
    if (index == FAMILY && onHome && onHome()) record->name = FAMILY_MARK + record->name.value_or(std::string());
}

void MessageDataManager::onMessageChat(std::shared_ptr<MessageChat> record) { add(_world, WORLD, std::move(record)); }

void MessageDataManager::onMessageFamilyChat(std::shared_ptr<MessageChat> record) {
    add(_family, FAMILY, std::move(record));
}

void MessageDataManager::onUpdateMessageItem(std::shared_ptr<MessageChatItem> item) {
    if (item) croe::GameHandle::getInstance().sendDataToUI(ClientDataType::CHAT_ITEM, std::move(item));
}

void MessageDataManager::requestChat(int channel, const std::string& text) {
    auto* client = commandClient(channel == FAMILY ? "guild chat line" : "world chat line");
    if (!client) return;
    if (channel == FAMILY)
        client->modBanghui().requestBanghuiChat(text);
    else
        client->modMessage().requestChat(text);
}

void MessageDataManager::requestChatItem() {
    if (auto* client = commandClient("loudspeaker record")) client->modMessage().requestChatItem();
}

// The clock function in localTime is not login state and stays as set.
void MessageDataManager::clearLogin() {
    _world = {};
    _family = {};
    chatIndex = WORLD;
}

}  // namespace client::ui::data
