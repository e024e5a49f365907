#pragma once

// A game world on a local server, reached over real HTTP, with the helpers its tests share:
// accounts and command logins, commands with a token, and finding packets in a reply batch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "devserver/AccountService.h"
#include "devserver/DevServerFixture.h"
#include "devserver/Services.h"
#include "devserver/world/GameWorld.h"
#include "engine/net/HttpClient.h"
#include "support/HttpPump.h"

namespace worldtest {

using Json = nlohmann::ordered_json;
using engine::net::HttpClient;
using engine::net::HttpResult;

class GameWorldTest : public devserver::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        devserver::registerServices(server, options);
        base = server.baseUrl();
    }

    std::string post(const std::string& path, const engine::net::Fields& form) {
        std::optional<HttpResult> result;
        auto request = client.postForm(base + path, form, [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(testsupport::pumpUntil(client, [&] { return result.has_value(); }));
        return result ? result->body : std::string();
    }
    Json command(int module, int action, const std::string& token, const Json& payload = Json::object()) {
        std::string path = "/cmd.php?moduleId=" + std::to_string(module) + "&actId=" + std::to_string(action);
        if (!token.empty()) path += "&token=" + token;
        const std::string body = post(path, {{"data", payload.dump()}});
        const Json parsed = Json::parse(body, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << body;
        return parsed.is_discarded() ? Json::array() : parsed;
    }
    // The account service's login reply for a new account: the command login's signature.
    std::string signature(const std::string& name) {
        post("/account/reg.php", {{"account_name", name}, {"account_pass", "pw"}});
        return post("/account/auth.php", {{"param1", name}, {"param2", "pw"}});
    }
    Json login(const std::string& signatureText, int serverId = 1001) {
        const Json batch = command(2, 2, "", {{"account", "x"}, {"server_id", serverId}, {"signature", signatureText}});
        EXPECT_EQ(batch.size(), 1u);
        return batch[0]["data"];
    }
    // A created player on server 1001: his command login's reply (token, player id).
    Json created(const std::string& account, const std::string& name) {
        const Json entered = login(signature(account));
        const Json reply = command(2, 4, entered["token"], {{"role_id", 10000001}, {"name", name}, {"invid", ""}});
        EXPECT_EQ(reply[0]["data"]["result"], 2001) << reply.dump();
        return entered;
    }
    static const Json* find(const Json& batch, int module, int action) {
        for (const Json& p : batch)
            if (p["mod"] == module && p["act"] == action) return &p["data"];
        return nullptr;
    }
    static bool refused(const Json& batch) {
        return batch.size() == 1 && batch[0]["mod"] == 10 && batch[0]["data"]["position"] == 4 &&
               batch[0]["data"]["err"] == 1 && batch[0]["data"]["message"] == devserver::world::GameWorld::EXPIRED_TEXT;
    }

    // The world's tests play with the seed's development crew (a full roster and line-up); a test
    // of a new player's own start leaves it out.
    devserver::ServiceOptions options{.tester = {.devCrew = true}};
    std::string base;
    HttpClient client;
};

}  // namespace worldtest
