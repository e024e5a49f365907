#include "devserver/CmdService.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "devserver/DevServer.h"

namespace devserver {

struct CmdService::State {
    std::mutex mutex;
    std::map<std::pair<int, int>, Reply> replies;
    std::map<std::pair<int, int>, int> holdBackMs;
};

namespace {

int intValue(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return -1;
    }
}

}  // namespace

CmdService::CmdService(DevServer& server) : server_(server), state_(std::make_shared<State>()) {
    server_.recordRequests();  // commands() and errorReports() read them
    Handler fallback = server_.handler(CMD_PATH);
    server_.setHandler(CMD_PATH, [state = state_, fallback](const RecordedRequest& r) {
        const auto key = std::make_pair(intValue(r.queryValue("moduleId")), intValue(r.queryValue("actId")));
        int waitMs = 0;
        {
            std::lock_guard lock(state->mutex);
            if (auto it = state->holdBackMs.find(key); it != state->holdBackMs.end()) waitMs = it->second;
        }
        if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        {
            std::lock_guard lock(state->mutex);
            auto it = state->replies.find(key);
            if (it != state->replies.end()) return it->second;
        }
        return fallback ? fallback(r) : Reply{200, "[]", "text/html; charset=utf-8", {}};
    });
    server_.setText(ERRLOG_PATH, "1");
}

CmdService::Json CmdService::packet(int module, int action, Json data) {
    Json p = Json::object();
    p["mod"] = module;
    p["act"] = action;
    p["data"] = std::move(data);
    return p;
}

void CmdService::answer(int module, int action, Json reply) { answerText(module, action, reply.dump()); }

void CmdService::answerText(int module, int action, std::string body) {
    std::lock_guard lock(state_->mutex);
    auto& reply = state_->replies[{module, action}];
    reply.status = 200;
    reply.body = std::move(body);
    reply.contentType = "text/html; charset=utf-8";
}

void CmdService::setFault(int module, int action, Fault fault) {
    std::lock_guard lock(state_->mutex);
    auto& reply = state_->replies[{module, action}];
    if (reply.body.empty()) reply.body = "[]";
    reply.fault = fault;
}

void CmdService::holdBack(int module, int action, int ms) {
    std::lock_guard lock(state_->mutex);
    state_->holdBackMs[{module, action}] = ms;
}

void CmdService::clear() {
    std::lock_guard lock(state_->mutex);
    state_->replies.clear();
    state_->holdBackMs.clear();
}

std::vector<RecordedRequest> CmdService::commands() const { return server_.requestsTo(CMD_PATH); }
std::vector<RecordedRequest> CmdService::errorReports() const { return server_.requestsTo(ERRLOG_PATH); }

}  // namespace devserver
