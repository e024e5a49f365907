#pragma once

#include "client/ui/displays/pop/CodeInputWindow.h"

namespace client::ui::displays::pop {

// The gift-code window: each OK with a code that passes the checks is one redemption at the
// account service; the window stays open until a redemption succeeds.
class CDKeyWindow : public CodeInputWindow {
public:
    CDKeyWindow();

protected:
    void use(const std::string& code) override;
};

}  // namespace client::ui::displays::pop
