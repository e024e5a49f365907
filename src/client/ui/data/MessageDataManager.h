#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client::net::data::message {
class MessageChat;
class MessageChatItem;
}  // namespace client::net::data::message

namespace client::ui::data {

// One chat line as the chat screen lists it: the line and the local time it arrived
// ("HH:MM:SS").
struct ChatEntry {
    std::shared_ptr<net::data::message::MessageChat> content;
    std::string time;
};

// The lines of one channel, as pushed under "ChatListData".
struct ChatLines {
    int channel = 0;  // MessageDataManager::WORLD or FAMILY
    std::vector<ChatEntry> entries;
};

// The world and guild chat lines received since the login, the last CHANNEL_LINES of each
// channel, oldest first; the loudspeaker record passes through to the chat screen. The chat
// screen's requests go out through it. Every line it keeps came from the server: a line the
// player sends shows only when the server sends it back.
class MessageDataManager {
public:
    using MessageChat = net::data::message::MessageChat;
    using MessageChatItem = net::data::message::MessageChatItem;

    static constexpr int WORLD = 0;
    static constexpr int FAMILY = 1;
    static constexpr std::size_t CHANNEL_LINES = 12;
    // What a guild line's speaker is shown with when it arrives on the home screen.
    static constexpr const char* FAMILY_MARK = "[联盟]";

    MessageDataManager();
    MessageDataManager(const MessageDataManager&) = delete;
    MessageDataManager& operator=(const MessageDataManager&) = delete;

    // The tab the chat screen opens on: WORLD or FAMILY.
    int chatIndex = WORLD;

    const std::vector<std::shared_ptr<MessageChat>>& chatList() const { return _world.lines; }
    const std::vector<ChatEntry>& chatListAndTime() const { return _world.entries; }
    const std::vector<std::shared_ptr<MessageChat>>& familyChatList() const { return _family.lines; }
    const std::vector<ChatEntry>& familyChatListAndTime() const { return _family.entries; }
    // The entries of a channel (WORLD or FAMILY).
    const std::vector<ChatEntry>& entriesOf(int channel) const;

    // A world line (position 2) and a guild line (position 3): kept and pushed under "ChatListData".
    void onMessageChat(std::shared_ptr<MessageChat> record);
    void onMessageFamilyChat(std::shared_ptr<MessageChat> record);
    // The loudspeaker record, pushed under "MessageChatItem" as it came.
    void onUpdateMessageItem(std::shared_ptr<MessageChatItem> item);

    // Sends a line the player typed to a channel, as typed.
    void requestChat(int channel, const std::string& text);
    // Asks for the loudspeaker record.
    void requestChatItem();

    // Logout: both channels' lines go and the chat opens on the world tab.
    void clearLogin();

    // The device's local time of day; tests set their own.
    std::function<std::tm()> localTime;
    // "HH:MM:SS" of a local time.
    static std::string timeText(const std::tm& local);

private:
    struct Channel {
        std::vector<std::shared_ptr<MessageChat>> lines;
        std::vector<ChatEntry> entries;
    };
    void add(Channel& channel, int index, std::shared_ptr<MessageChat> record);

    Channel _world;
    Channel _family;
};

}  // namespace client::ui::data
