#pragma once

#include "client/net/client/ICommandFeedback.h"

namespace client::ui {

// What the player sees of the command channel: the busy overlay while a command runs, and the
// hub's system notice when one fails. The page system installs it for its lifetime.
class UiCommandFeedback : public net::client::ICommandFeedback {
public:
    void showLoading() override;
    void hideLoading() override;
    void addSystemNotice(const std::string& text) override;
};

}  // namespace client::ui
