#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/ui/data/MessageDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::net::data::message {
class MessageChatItem;
}
namespace client::ui::components {
class KLButton;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::chat {

// What the two chat tabs share: the rows of the tab's channel (oldest first, taking no taps), the
// send button with the cooldown's seconds above it, and the page's loudspeaker record.
class ChatView : public engine::display::Sprite {
public:
    using Entry = data::ChatEntry;
    using Item = net::data::message::MessageChatItem;
    static constexpr float ROW_GAP = 5;
    static constexpr float MESSAGE_TOP = 30;
    static constexpr float MESSAGE_INDENT = 10;
    static constexpr std::size_t LONGEST = 60;
    static constexpr std::size_t CUT_TO = 59;

    ~ChatView() override;

    // The rows of the manager's list of the channel; the rows already shown keep their build.
    void createChatList();
    virtual void updateLaBa(std::shared_ptr<const Item> item);
    // The cooldown: the send button off and the seconds shown; the seconds; the button back.
    void timego(int seconds);
    void updateTxt(int seconds);
    void runtime();

    int channel() const { return _channel; }
    kit::List<Entry>* list() const { return _list.get(); }
    components::KLButton* sendButton() const { return _send.get(); }
    engine::display::TextField* countdownText() const { return _countdown.get(); }
    const std::shared_ptr<const Item>& item() const { return _item; }

    // One chat row: the speaker with his VIP level, and the line below it.
    static void ChatElementRender(kit::Cell& cell, const Entry& entry);
    static float renderHeight(const Entry& entry);
    static std::string nameLine(const net::data::message::MessageChat& line);

protected:
    ChatView(int channel, kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height);
    // The send button's press: the tab opens its window.
    virtual void send() = 0;
    // A builder over the view's box, for what a tab adds.
    kit::Builder builder();

private:
    int _channel;
    std::shared_ptr<const Item> _item;
    engine::core::NodeRef<kit::List<Entry>> _list;
    engine::core::NodeRef<components::KLButton> _send;
    engine::core::NodeRef<engine::display::TextField> _countdown;
    kit::Builder::Atlas _atlas;
    float _height;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chat
