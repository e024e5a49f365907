/*
 * Simulates a channel SDK in memory. An operation records its name and arguments and, where it has
 * a result to report, queues an event built from the answer set for its kind. Queued events reach
 * the listeners when deliver() drains the queue, so an operation never calls back into its caller.
 * The session id and the float button's state change within the call itself, ahead of any event.
 */
#include "engine/sdk/LocalChannelSdk.h"

namespace engine::sdk {

using codec::Json;

LocalChannelSdk::LocalChannelSdk() {
    // Unless setAnswer() replaces them, these answers make every operation succeed. Exit differs
    // because its confirmed result is EXIT_CONFIRMED, not 0.
    answers_[CALLBACK_INIT] = {0, nullptr};
    answers_[CALLBACK_LOGIN] = {0, nullptr};
    answers_[CALLBACK_LOGOUT] = {0, nullptr};
    answers_[CALLBACK_PAY] = {0, nullptr};
    answers_[CALLBACK_EXIT] = {EXIT_CONFIRMED, nullptr};
    answers_[CALLBACK_USER_CENTER] = {0, nullptr};
}

void LocalChannelSdk::record(std::string name, Json args) { calls_.push_back({std::move(name), std::move(args)}); }

void LocalChannelSdk::answer(const std::string& kind) {
    // The answer is copied when the operation runs, so a later setAnswer() does not alter events
    // already queued. A kind without an entry gets a default one here, with code 0.
    const Answer& a = answers_[kind];
    queue_.push_back(SdkCallback{kind, a.code, a.data});
}

void LocalChannelSdk::setAnswer(const std::string& kind, Answer answer) { answers_[kind] = std::move(answer); }

void LocalChannelSdk::push(SdkCallback callback) { queue_.push_back(std::move(callback)); }

std::size_t LocalChannelSdk::deliver() {
    std::size_t count = 0;
    while (!queue_.empty()) {
        // The event leaves the queue before it is emitted, so a listener may call operations or
        // push() while the loop runs. If one event is queued and its listener queues another, both
        // are emitted and the result is 2.
        SdkCallback next = std::move(queue_.front());
        queue_.pop_front();
        ++count;
        callbacks_.emit(next);
    }
    return count;
}

std::vector<std::string> LocalChannelSdk::callNames() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const RecordedCall& c : calls_) names.push_back(c.name);
    return names;
}

void LocalChannelSdk::initSdk(const InitParams& p) {
    record("initSdk", Json{{"debugMode", p.debugMode},
                           {"logLevel", p.logLevel},
                           {"gameId", p.gameId},
                           {"developerId", p.developerId},
                           {"serverId", p.serverId},
                           {"serverName", p.serverName},
                           {"firstSwitch", p.firstSwitch},
                           {"secondSwitch", p.secondSwitch}});
    answer(CALLBACK_INIT);
}

void LocalChannelSdk::login(const LoginParams& p) {
    record("login", Json{{"guestAllowed", p.guestAllowed}, {"account", p.account}, {"data", p.data}});
    // The id is in place before the login event is queued, so a listener can read sessionId() on
    // delivery. A nonzero code leaves the earlier id as it was.
    if (answers_[CALLBACK_LOGIN].code == 0) sessionId_ = nextSessionId_;
    answer(CALLBACK_LOGIN);
}

void LocalChannelSdk::logout() {
    record("logout", Json::object());
    // A logout answered with a nonzero code keeps the session. A logout event queued through
    // push() does not pass here and leaves the id alone.
    if (answers_[CALLBACK_LOGOUT].code == 0) sessionId_.clear();
    answer(CALLBACK_LOGOUT);
}

void LocalChannelSdk::enterUserCenter() {
    record("enterUserCenter", Json::object());
    answer(CALLBACK_USER_CENTER);
}

void LocalChannelSdk::createFloatButton() {
    record("createFloatButton", Json::object());
    floatCreated_ = true;
}

void LocalChannelSdk::showFloatButton(double x, double y, bool visible) {
    record("showFloatButton", Json{{"x", x}, {"y", y}, {"visible", visible}});
    // Showing a button that was not created, or was destroyed, is recorded but has no visible
    // effect. Creating it afterwards does not reveal it either; that takes another show call.
    floatVisible_ = floatCreated_ && visible;
}

void LocalChannelSdk::hideFloatButton() {
    record("hideFloatButton", Json::object());
    floatVisible_ = false;
}

void LocalChannelSdk::destroyFloatButton() {
    record("destroyFloatButton", Json::object());
    floatCreated_ = false;
    floatVisible_ = false;
}

void LocalChannelSdk::pay(const PayParams& p) {
    record("pay", Json{{"allowContinuousPay", p.allowContinuousPay},
                       {"amount", p.amount},
                       {"serverId", p.serverId},
                       {"roleId", p.roleId},
                       {"roleName", p.roleName},
                       {"grade", p.grade},
                       {"orderSerial", p.orderSerial},
                       {"notifyUrl", p.notifyUrl},
                       {"callbackInfo", p.callbackInfo}});
    answer(CALLBACK_PAY);
}

void LocalChannelSdk::exitSdk() {
    record("exitSdk", Json::object());
    answer(CALLBACK_EXIT);
}

void LocalChannelSdk::submitExtendData(std::string_view kind, std::string_view jsonText) {
    // Both views are copied because the record outlives the call. The JSON text is kept as a plain
    // string, unparsed, and no event follows.
    record("submitExtendData", Json{{"kind", std::string(kind)}, {"data", std::string(jsonText)}});
}

}  // namespace engine::sdk
