#pragma once

#include <string>
#include <utility>

#include "client/net/data/ProtoObj.h"

namespace client::croe {
class GameHandle;
}  // namespace client::croe
namespace client::game::dataCenter {
class DataCenter;
}  // namespace client::game::dataCenter
namespace client::net::client {
class KLClient;
}  // namespace client::net::client

// What every reply listener reaches: the hub, the data centre, the command client, the trace.
namespace client::game::mod::support {

croe::GameHandle& hub();
dataCenter::DataCenter& data();
// The command client; the listeners run only while it exists.
net::client::KLClient& client();
// "callback" or "callback {record as JSON}" to the debug trace.
void trace(const std::string& callback);
void trace(const std::string& callback, const net::data::ProtoObj& record);
// The trace of a record that may be missing: "callback null" then.
void traceOrNull(const std::string& callback, const net::data::ProtoObj* record);
// "callback {data}" for a reply handed on as raw JSON.
void trace(const std::string& callback, const net::data::Json& data);
// The same with the record's JSON indented by 2.
void traceIndented(const std::string& callback, const net::data::ProtoObj& record);
// A trace for a callback whose feature manager is not part of the game yet.
void skipped(const std::string& callback, const char* manager);
// A floating notice; an empty or missing text shows nothing.
void notice(const net::data::String& text);
// Hands the arguments to a feature manager's hook of the data centre; an unset hook is skipped.
template <class Hook, class... Args>
void toManager(const Hook& hook, const std::string& callback, const char* manager, Args&&... args) {
    if (!hook) return skipped(callback, manager);
    hook(std::forward<Args>(args)...);
}

}  // namespace client::game::mod::support
