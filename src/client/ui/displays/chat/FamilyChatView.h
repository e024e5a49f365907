#pragma once

#include "client/ui/displays/chat/ChatView.h"

namespace client::ui::displays::chat {

// The guild tab: its lines and send, which needs no loudspeaker.
class FamilyChatView : public ChatView {
public:
    FamilyChatView(kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height);
    ~FamilyChatView() override;

protected:
    void send() override;
};

}  // namespace client::ui::displays::chat
