#pragma once

#include "engine/ui/TextInput.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::ui {
class TextInput;
}
namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::chat {

// One line of at most LINE_CHARS characters for the world (0) or the guild (1) channel; send
// starts the chat page's cooldown and sends the text as typed. The line shows when the server
// sends it back.
class SendMessageWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "聊天";
    static constexpr const char* HINT = "输入聊天内容,最多40字";
    static constexpr std::size_t LINE_CHARS = 40;
    static constexpr std::uint32_t TEXT_COLOUR = 0x404040;
    static constexpr float HEIGHT = 520;

    explicit SendMessageWindow(int channel = 0);
    ~SendMessageWindow() override;

    void configUI() override;
    void onSend();

    int channel() const { return _channel; }
    engine::ui::TextInput* textArea() const { return _area.get(); }
    components::KLButton* sendButton() const { return _send.get(); }

private:
    int _channel;
    engine::core::NodeRef<engine::ui::TextInput> _area;
    engine::core::NodeRef<components::KLButton> _send;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chat
