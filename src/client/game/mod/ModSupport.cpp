/*
 * Gives the listener steps their shared access points and writes their trace lines. The data
 * centre is reached through the hub, and ordinary traces pass through one writer that reports
 * their length to ReplyTrace.
 */
#include "client/game/mod/ModSupport.h"

#include "client/common/Debug.h"
#include "client/common/ReplyTrace.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"

namespace client::game::mod::support {

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

dataCenter::DataCenter& data() { return hub().data(); }

net::client::KLClient& client() { return *GameClient::inst().client(); }

namespace {

void write(const std::string& line) {
    common::Debug::fmTrace(line);
    // The whole line counts: "onOpen", a space and 8 characters of JSON spend 15.
    common::ReplyTrace::spend(line.size());
}

}  // namespace

bool tracing() { return common::ReplyTrace::admit(); }

void trace(const std::string& callback) { write(callback); }

void trace(const std::string& callback, const net::data::ProtoObj& record) {
    write(callback + " " + record.toJson().dump());
}

void traceIndented(const std::string& callback, const net::data::ProtoObj& record) {
    write(callback + " " + record.toJson().dump(2));
}

void skipped(const std::string& callback, const char* manager) {
    // Goes straight to Debug, so a skip is neither gated by tracing() nor spent. The manager text
    // must not be null, since it is appended as a C string.
    common::Debug::fmTrace(callback + ": no " + manager + " yet, skipped");
}

void notice(const net::data::String& text) {
    if (text && !text->empty()) hub().addReplyNotice(*text);
}

}  // namespace client::game::mod::support
