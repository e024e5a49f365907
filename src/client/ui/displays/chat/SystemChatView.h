#pragma once

#include "engine/display/TextField.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/chat/ChatView.h"

namespace client::ui::displays::chat {

// The world tab: its lines, the loudspeaker button with the count owned, and send, which needs
// a loudspeaker once the record says none is left.
class SystemChatView : public ChatView {
public:
    SystemChatView(kit::Builder::Atlas atlas, std::shared_ptr<const Item> item, float height);
    ~SystemChatView() override;

    void updateLaBa(std::shared_ptr<const Item> item) override;
    // The loudspeaker window for the record; nothing before a record has come.
    void openLaBa();

    components::KLButton* laBaButton() const { return _laba.get(); }
    engine::display::TextField* laBaCount() const { return _count.get(); }

protected:
    void send() override;

private:
    engine::core::NodeRef<components::KLButton> _laba;
    engine::core::NodeRef<engine::display::TextField> _count;
};

}  // namespace client::ui::displays::chat
