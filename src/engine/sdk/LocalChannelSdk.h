#pragma once

#include "engine/sdk/ChannelSdk.h"
#include "engine/sdk/RecordedCall.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine::sdk {

// A channel SDK that runs on the desktop: it records every call and answers the way a
// phone SDK would, with callback events queued until deliver() runs them on the loop.
// Tests choose the answer per callback kind (a code and data).
class LocalChannelSdk : public ChannelSdk {
public:
    struct Answer {
        int code = 0;
        codec::Json data;
    };

    LocalChannelSdk();

    void initSdk(const InitParams& params) override;
    void login(const LoginParams& params) override;
    std::string sessionId() const override { return sessionId_; }
    void logout() override;
    void enterUserCenter() override;
    void createFloatButton() override;
    void showFloatButton(double x, double y, bool visible) override;
    void hideFloatButton() override;
    void destroyFloatButton() override;
    void pay(const PayParams& params) override;
    void exitSdk() override;
    void submitExtendData(std::string_view kind, std::string_view jsonText) override;

    // The answer to operations that report `kind` from now on.
    void setAnswer(const std::string& kind, Answer answer);
    // The session id a successful login hands out.
    void setSessionIdOnLogin(std::string id) { nextSessionId_ = std::move(id); }
    // Queues an event the SDK sends on its own (a logout from its floating button...).
    void push(SdkCallback callback);

    // Emits the queued events in order, including any queued while emitting; returns
    // how many were emitted.
    std::size_t deliver();
    std::size_t pending() const { return queue_.size(); }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    void clearCalls() { calls_.clear(); }
    bool floatButtonVisible() const { return floatVisible_; }

private:
    void record(std::string name, codec::Json args);
    void answer(const std::string& kind);

    std::vector<RecordedCall> calls_;
    std::map<std::string, Answer> answers_;
    std::deque<SdkCallback> queue_;
    std::string sessionId_;
    std::string nextSessionId_ = "local-session";
    bool floatCreated_ = false;
    bool floatVisible_ = false;
};

}  // namespace engine::sdk
