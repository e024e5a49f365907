#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/net/client/IBaseClientListener.h"
#include "engine/core/Event.h"
#include "client/game/dataCenter/Hook.h"
#include "client/net/client/Link.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::client {

class AbstractProcessor;
}  // namespace client::net::client

namespace client {
class PHPEvent;
}  // namespace client

namespace client::net::client {

// Routes each packet of a command reply to the processor of its module. There is no socket:
// commands go over HTTP through the request queue, and replies come back as PHPEvents.
class BaseClient {
public:
    // Host and port are accepted and not used: every command goes to the command URL.
    BaseClient(const std::string& host, int port);
    virtual ~BaseClient();
    BaseClient(const BaseClient&) = delete;
    BaseClient& operator=(const BaseClient&) = delete;

    // The listener belongs to the game core, which outlives its client.
    IBaseClientListener* baseListener() const { return listener_.get(); }
    void setBaseListener(engine::core::InterfaceRef<IBaseClientListener> listener) { listener_ = listener; }

    void connect();
    // With isLogout, stops the posts in flight and drops the waiting ones, and tells nobody;
    // otherwise tells the listener that the connection was lost.
    void disconnect(bool isLogout = false);
    bool isConnected() const { return isConnected_; }
    // Every (module, action) a reply packet is handed on for, in order.
    std::vector<std::pair<int, int>> routedActions() const;
    // The links the composed game connects, for the start-up check: the client's own listener
    // and those of its processors, by module.
    std::vector<const game::dataCenter::HookList*> linkLists() const;

protected:
    // The processors are the subclass's members; they live as long as the client.
    void registerProcessors(const std::vector<AbstractProcessor*>& list);
    void onSetData(engine::core::Event& event);
    void socketConnectionEstablished1();

private:
    void onSetReadData(PHPEvent& reply);

private:
    game::dataCenter::HookList links_;
    Link<IBaseClientListener> listener_{links_, "BaseClient::listener"};  // the listener may go first
    bool isConnected_ = false;
    std::map<int, AbstractProcessor*> packetHandlers_;
    engine::core::Subscriptions subscriptions_;
};

}  // namespace client::net::client
