#pragma once

// A signed-in session client whose command replies a test can script, for the reply
// listeners' tests: any command's reply can carry pushes, and `push` delivers packets that way.
#include <functional>
#include <initializer_list>
#include <optional>

#include "SessionClientFixture.h"

namespace sessiontest {

class ModsFixture : public SessionClientFixture {
protected:
    void SetUp() override {
        SessionClientFixture::SetUp();
        // Made after the services, so its scripted answers take precedence over the world.
        script.emplace(server);
        signIn("alice", "pw");
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // Sends a command and waits until its reply has been handled.
    void handled(const std::function<void()>& send, int module, int action) {
        const std::size_t before = commands(module, action).size();
        send();
        ASSERT_TRUE(waitFor([&] { return commands(module, action).size() > before && !Loading::isLoading(); }));
        turns(2);
    }
    client::net::client::KLClient& klClient() { return *gameClient().client(); }
    static Json batch(std::initializer_list<Json> packets) { return Json(packets); }
    // The packets ride on the reply of the random-name request.
    void push(std::initializer_list<Json> packets) {
        cmd().answer(2, 3, batch(packets));
        handled([&] { klClient().modAccount().requestRandomName(); }, 2, 3);
    }

    CmdService& cmd() { return *script; }

    std::optional<CmdService> script;
};

}  // namespace sessiontest
