#pragma once

#include "client/ui/kit/Tabs.h"
#include "client/ui/components/KLButton.h"
#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::message {
class MessageChatItem;
}
namespace client::ui::data {
struct ChatLines;
}
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Tabs;
}

namespace client::ui::displays::chat {

class ChatView;

// Page "0110": the world chat and, for a player in a guild, the guild chat, a tab each; the
// loudspeakers owned; and the send cooldown the two tabs share. Opened from the guild hub on
// the guild tab, it has a way back to the guild.
class ChatPage : public UIWindow,
                 public kit::TakesKey<game::dataCenter::ClientDataType::CHAT_ITEM>,
                 public kit::TakesKey<game::dataCenter::ClientDataType::CHAT_LIST> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_chat";
    static constexpr const char* TAB_ATLAS = "ui_tab";
    static constexpr int COOLDOWN_SECONDS = 5;

    ChatPage();
    ~ChatPage() override;

    // The chat page on the main board, or null.
    static ChatPage* onStage();

    void setData(kit::From<Keys::CHAT_ITEM>, const std::shared_ptr<net::data::message::MessageChatItem>& item) override;
    void setData(kit::From<Keys::CHAT_LIST>, const std::shared_ptr<data::ChatLines>& lines) override;
    void dispose() override;

    // The cooldown starts (the compose window sends a line); one step of it a second.
    void timeGo();
    void runTime();
    void selectTab(int tab);

    int shownTab() const { return _tab; }
    int timeLeft() const { return _timeLeft; }
    bool hasGuildTab() const;
    ChatView* view() const;
    components::KLButton* backButton() const { return _back.get(); }
    kit::Tabs* tabs() const { return _tabs.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onTabChange(int tab);

    std::shared_ptr<const net::data::message::MessageChatItem> _chatItem;
    int _timeLeft = 0;
    int _tab = 0;
    float _viewTop = 0;
    float _viewHeight = 0;
    engine::core::NodeRef<ChatView> _view;
    engine::core::NodeRef<components::KLButton> _back;
    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::Connection _cooldown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chat
