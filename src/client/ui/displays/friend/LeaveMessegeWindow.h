#pragma once

#include <cstddef>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::friends {

// A message of at most MESSAGE_CHARS characters to another player, sent as a mail; the window
// closes as it sends and shows no result. Empty or the hint, it sends nothing. Opened by
// GameUI::showLeaveMSGWindow.
class LeaveMessegeWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "留言";
    static constexpr const char* DEFUALT_TEXT = "请输入留言内容";
    static constexpr std::size_t MESSAGE_CHARS = 200;

    LeaveMessegeWindow(int serverId, int playerId, std::string playerName);
    ~LeaveMessegeWindow() override;

    void configUI() override;
    void onSend();

    engine::ui::TextInput* textArea() const { return _textArea.get(); }
    components::KLButton* sendButton() const { return _sendBtn.get(); }
    components::KLButton* closeButton() const { return _guanbiBtn.get(); }

private:
    int _serverId;
    int _playerId;
    std::string _playName;
    engine::core::NodeRef<engine::ui::TextInput> _textArea;
    engine::core::NodeRef<components::KLButton> _sendBtn;
    engine::core::NodeRef<components::KLButton> _guanbiBtn;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::friends
