#pragma once

#include "client/ui/displays/pop/CodeInputWindow.h"

namespace client::ui::displays::pop {

// The invitation-code window: one code that passes the checks goes to the game server, and
// the window closes.
class InvitationCodeWindow : public CodeInputWindow {
public:
    InvitationCodeWindow();

protected:
    void use(const std::string& code) override;
};

}  // namespace client::ui::displays::pop
