#pragma once

#include <string>

namespace client::net::client {

// What the player sees of the command channel: the busy overlay while a command runs and the
// system notice when one fails. The UI installs its own; until then nothing is shown.
class ICommandFeedback {
public:
    virtual ~ICommandFeedback() = default;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void addSystemNotice(const std::string& text) = 0;
};

}  // namespace client::net::client
