#pragma once

// A signed-in session client whose command replies a test can script, for the reply
// listeners' tests: any command's reply can carry pushes, and `push` delivers packets that way.
#include <functional>
#include <initializer_list>
#include <optional>

#include "SessionClientFixture.h"
#include "support/CommandQueue.h"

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
    // Sends a command and waits until its reply has been handled: the server has it, and no
    // command is still on its way back (the server holding it does not mean the client has
    // read its reply, nor the replies of the commands sent before it).
    void handled(const std::function<void()>& send, int module, int action) {
        const std::size_t before = commands(module, action).size();
        send();
        // (The busy overlay says nothing here: a window a reply opens keeps it up while its
        // pictures load.)
        ASSERT_TRUE(waitFor([&] { return commands(module, action).size() > before && testsupport::commandsSettled(); }))
            << "received " << commands(module, action).size() - before << ", settled "
            << testsupport::commandsSettled();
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
