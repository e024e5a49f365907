/*
 * Carries a module's commands out and its packets back in. sendRequest posts through the shared
 * loader queue, and a reply is dispatched as a DATA_BACK event rather than handled here.
 * BaseClient listens for that event, finds the processor by each packet's module number and calls
 * processAction or processReadAction, so a reply to one processor's command may hold packets for
 * others. A fault met on the way travels back in the event to the queue.
 */
#include "client/net/client/AbstractProcessor.h"

#include <chrono>

#include "client/Eventer.h"
#include "client/GlobalVars.h"
#include "client/PHPEvent.h"
#include "client/common/Debug.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/client/BaseClient.h"
#include "client/net/client/CommandPost.h"
#include "client/net/client/ICommandFeedback.h"
#include "client/utils/Constants.h"
#include "engine/core/Trace.h"
#include "engine/net/Url.h"

namespace client::net::client {
namespace {

// Fetched anew for each use and possibly null, so callers test it first.
ICommandFeedback* feedback() { return croe::loading::URLLoaderManage::instance().feedback(); }

// Returns a reference to the one clock shared by all processors, which lets setEpochClock replace
// it by assignment.
AbstractProcessor::EpochClock& epochClock() {
    static AbstractProcessor::EpochClock clock = [] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    };
    return clock;
}

void showLoading() {
    if (auto* f = feedback()) f->showLoading();
}
void hideLoading() {
    if (auto* f = feedback()) f->hideLoading();
}

}  // namespace

AbstractProcessor::AbstractProcessor(int moduleId) : moduleId_(moduleId) {}

AbstractProcessor::~AbstractProcessor() = default;

void AbstractProcessor::init(BaseClient& client) {
    // Set before onInit so that a subclass can already reach the base listener there.
    client_ = &client;
    onInit();
}

IBaseClientListener* AbstractProcessor::baseListener() const { return client_ ? client_->baseListener() : nullptr; }

std::vector<int> AbstractProcessor::actionIds() const {
    std::vector<int> ids;
    // Reading this map alone is enough, because registerRoute enters a routed action here as well;
    // std::map yields the ids in ascending order.
    for (const auto& [actionId, handler] : actionHandlers_) ids.push_back(actionId);
    return ids;
}

void AbstractProcessor::registerAction(int actionId, ActionHandler handler) {
    actionHandlers_[actionId] = std::move(handler);
    // A read handler left over from an earlier route would still win in processReadAction, so the
    // plain handler must remove it.
    readActionHandlers_.erase(actionId);
}

void AbstractProcessor::registerRoute(int actionId, ActionHandler handler, ReadActionHandler readHandler) {
    actionHandlers_[actionId] = std::move(handler);
    readActionHandlers_[actionId] = std::move(readHandler);
}

// Picks the cheapest form that will do: a routed action takes the element as it is, and a plain
// handler needs the conversion to Json.
void AbstractProcessor::processReadAction(int actionId, const engine::codec::JsonElement& data) {
    if (auto it = readActionHandlers_.find(actionId); it != readActionHandlers_.end()) {
        it->second(actionId, data);
    } else if (actionHandlers_.count(actionId) != 0) {
        processAction(actionId, engine::codec::toJson(data));
    } else {
        // Nobody handles this action, so the data is not converted; processAction is called only
        // to trace the unknown id.
        processAction(actionId, Json());
    }
}

void AbstractProcessor::processAction(int actionId, const Json& data) {
    auto it = actionHandlers_.find(actionId);
    if (it == actionHandlers_.end()) {
        common::Debug::fmTrace("Unknown action mod = " + std::to_string(moduleId_) +
                               ", act = " + std::to_string(actionId));
        return;
    }
    it->second(actionId, data);
}

// Module, action and ts are always present, while token, version and session are left out when
// empty. For module 99 and action 2 with none of those three set, the query is moduleId=99,
// actId=2 and ts.
std::string AbstractProcessor::commandUrl(int moduleId, int actionId) {
    using engine::net::Url;
    std::string url = utils::Constants::Config_CmdURL;
    url += "?moduleId=" + std::to_string(moduleId);
    url += "&actId=" + std::to_string(actionId);
    if (!GlobalVars::token().empty()) url += "&token=" + Url::encode(GlobalVars::token());
    if (!GlobalVars::verison().empty()) url += "&version=" + Url::encode(GlobalVars::verison());
    url += "&ts=" + std::to_string(epochClock()());
    if (!GlobalVars::openId().empty()) url += "&_session=" + Url::encode(GlobalVars::openId());
    return url;
}

void AbstractProcessor::sendRequest(int actionId, const Json& payload) { sendRequest(actionId, payload, {}); }

void AbstractProcessor::sendRequest(int actionId, const Json& payload, std::function<void()> onGaveUp) {
    sendRequest(actionId, payload, std::move(onGaveUp), {});
}

void AbstractProcessor::sendRequest(int actionId, const Json& payload, std::function<void()> onGaveUp,
                                    std::function<void()> onAnswered) {
    // Storing the connection ties the command to this processor's lifetime; dropping it here would
    // lose that hold.
    commands_ += postCommand(*this, actionId, payload, std::move(onGaveUp), std::move(onAnswered));
}

// The callbacks keep a plain reference to the processor, so whoever holds the returned connection
// must release it before the processor is destroyed.
engine::core::Connection postCommand(AbstractProcessor& processor, int actionId, const engine::codec::Json& payload,
                                     std::function<void()> onGaveUp, std::function<void()> onAnswered) {
    using Json = engine::codec::Json;
    auto post = croe::loading::URLLoaderManage::instance().addLoad(
        AbstractProcessor::commandUrl(processor.moduleId(), actionId),
        engine::net::Fields{{"data", engine::codec::dumpJson(payload)}},
        [&processor, onAnswered](const Json& reply) {
            auto fault = processor.onSuccess(reply);
            if (onAnswered) onAnswered();
            return fault;
        },
        [&processor](const std::string& description) { processor.onError(description); }, -1,
        [&processor, onAnswered](const engine::codec::JsonElement& reply) {
            auto fault = processor.onReadReply(reply);
            if (onAnswered) onAnswered();
            return fault;
        },
        std::move(onGaveUp));
    // Undone by hideLoading at the start of onSuccess, onReadReply and onError.
    showLoading();
    return post;
}

// A fault while the reply is routed ends it here: the queue turns it into the error callback.
std::optional<std::string> AbstractProcessor::onSuccess(const Json& reply) {
    hideLoading();
    // The event only points at the reply, and its fault is read straight after the dispatch, so
    // listeners must finish with both before dispatchEvent returns.
    PHPEvent event(PHPEvent::DATA_BACK, &reply);
    Eventer::getInstance().dispatchEvent(event);
    return event.fault();
}

std::optional<std::string> AbstractProcessor::onReadReply(const engine::codec::JsonElement& reply) {
    hideLoading();
    // Passing the element instead of a Json pointer is what sends BaseClient down its in-place
    // reading path.
    PHPEvent event(PHPEvent::DATA_BACK, reply);
    Eventer::getInstance().dispatchEvent(event);
    return event.fault();
}

// The description is not used: the player sees one fixed notice, and the DATA_ERROR event carries
// no detail.
void AbstractProcessor::onError(const std::string&) {
    hideLoading();
    if (auto* f = feedback()) f->addSystemNotice(NETWORK_FAILED_NOTICE);
    PHPEvent event(PHPEvent::DATA_ERROR);
    Eventer::getInstance().dispatchEvent(event);
}

void AbstractProcessor::dispose() {
    // From here on baseListener returns null.
    client_ = nullptr;
    // This acts on the queue shared by all processors, the same call BaseClient makes on logout,
    // so it is not limited to this module's commands.
    croe::loading::URLLoaderManage::instance().destroy();
}

// A missing listener is no fault: the caller gets false, skips the callback, and the remaining
// packets of the reply are still handled.
bool AbstractProcessor::listenerSet(const void* listener, const char* callback) const {
    if (listener) return true;
    engine::core::Trace::write("no listener for mod = " + std::to_string(moduleId_) + ": " + callback + " skipped");
    return false;
}

void AbstractProcessor::systemNotice(const std::string& text) {
    if (auto* f = feedback()) f->addSystemNotice(text);
}

void AbstractProcessor::setEpochClock(EpochClock clock) { epochClock() = std::move(clock); }

}  // namespace client::net::client
