#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/dataCenter/Hook.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::client {

class BaseClient;
class IBaseClientListener;
class ICommandFeedback;

// The base of the module processors: sends its module's commands and hands the packets of its
// module to its reply handlers by action id.
class AbstractProcessor {
public:
    using Json = engine::codec::Json;
    using ActionHandler = std::function<void(int actionId, const Json& data)>;
    using ReadActionHandler = std::function<void(int actionId, const engine::codec::JsonElement& data)>;
    using EpochClock = std::function<std::int64_t()>;

    static constexpr const char* NETWORK_FAILED_NOTICE = "网络连接失败！";

    explicit AbstractProcessor(int moduleId);
    virtual ~AbstractProcessor();
    AbstractProcessor(const AbstractProcessor&) = delete;
    AbstractProcessor& operator=(const AbstractProcessor&) = delete;

    int moduleId() const { return moduleId_; }
    // The actions a reply packet of the module is handed on for, in order.
    std::vector<int> actionIds() const;
    // The processor's links to the game core (Link members), for the start-up check.
    const game::dataCenter::HookList& links() const { return links_; }

    // Called once, by the client that owns the processor, when it registers it. The processor
    // then reports to whatever base listener that client holds at the time of a report.
    void init(BaseClient& client);
    void processAction(int actionId, const Json& data);
    // The same for a packet of a reply kept in the fast reader's form: a routed action decodes
    // its record from it directly; any other handler gets the data converted to Json.
    void processReadAction(int actionId, const engine::codec::JsonElement& data);
    // Routes the reply; the fault that ended the routing, if any, for the queue to report as a
    // failed command.
    [[nodiscard]] std::optional<std::string> onSuccess(const Json& reply);
    [[nodiscard]] std::optional<std::string> onReadReply(const engine::codec::JsonElement& reply);
    void onError(const std::string& description);
    void dispose();

    // Milliseconds since 1970 for the command's "ts"; tests fix it.
    static void setEpochClock(EpochClock clock);
    // The command URL of an action with the login's values (module, action, token, version,
    // ts, session), query values percent-encoded.
    static std::string commandUrl(int moduleId, int actionId);

protected:
    // Where the subclass's Link members enter themselves; made before them.
    game::dataCenter::HookList links_;

    virtual void onInit() {}
    void registerAction(int actionId, ActionHandler handler);
    // A handler with a body, one of the processor's own member functions.
    template <class Processor>
    void registerAction(int actionId, void (Processor::*handler)(int actionId, const Json& data)) {
        registerAction(actionId,
                       [this, handler](int a, const Json& d) { (static_cast<Processor*>(this)->*handler)(a, d); });
    }
    // An action whose packet goes straight to one listener method (use ROUTE, which names the
    // method once): a record parameter gets a fresh record decoded from the data, a Json one the
    // data as it came, and a method without parameters is just called. Defined in HandlerSupport.h.
    template <class Listener, class Method>
    void route(int actionId, engine::core::InterfaceRef<Listener>& listener, Method method, const char* name);
    // Both forms of one routed action: the Json handler and the one for read packets.
    void registerRoute(int actionId, ActionHandler handler, ReadActionHandler readHandler);
    void sendRequest(int actionId, const Json& payload);
    // The same, with what to do when the post is given up after its last failure (a change the
    // screen showed before the answer is undone there).
    void sendRequest(int actionId, const Json& payload, std::function<void()> onGaveUp);
    // The same, with what to do once the reply has been read and routed, whatever it held.
    void sendRequest(int actionId, const Json& payload, std::function<void()> onGaveUp,
                     std::function<void()> onAnswered);
    IBaseClientListener* baseListener() const;
    // A notice for the player, through the command queue's feedback.
    static void systemNotice(const std::string& text);

    // False, with a trace, when a module listener has not been set: the callback is skipped.
    bool listenerSet(const void* listener, const char* callback) const;
    template <class Listener>
    bool listenerSet(const engine::core::InterfaceRef<Listener>& listener, const char* callback) const {
        return listenerSet(static_cast<const void*>(listener.get()), callback);
    }

private:
    int moduleId_;
    BaseClient* client_ = nullptr;  // the owner: it outlives the processor
    std::map<int, ActionHandler> actionHandlers_;
    // Routed actions also take a read packet directly.
    std::map<int, ReadActionHandler> readActionHandlers_;
    // The handles of the commands in flight: destroying the processor cancels them. Last, so
    // no reply can reach a half-destroyed processor.
    engine::core::Subscriptions commands_;
};

}  // namespace client::net::client
