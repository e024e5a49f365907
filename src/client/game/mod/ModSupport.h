#pragma once

#include <string>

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
// Whether a callback's line is to be written now (see common::ReplyTrace): a trace step asks
// before it builds its line, so a line left out costs nothing.
bool tracing();
// "callback" or "callback {record as JSON}" to the debug trace.
void trace(const std::string& callback);
void trace(const std::string& callback, const net::data::ProtoObj& record);
// The same with the record's JSON indented by 2.
void traceIndented(const std::string& callback, const net::data::ProtoObj& record);
// A trace for a callback whose feature manager is not part of the game yet.
void skipped(const std::string& callback, const char* manager);
// A floating notice of a text the server wrote; an empty or missing text shows nothing.
void notice(const net::data::String& text);

}  // namespace client::game::mod::support
