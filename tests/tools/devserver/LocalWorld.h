#pragma once

// A game world in the test's own process, with every feature registered: commands go to it
// as the command script's requests would, without HTTP between, so a test can play thousands.
#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "devserver/LoginSigner.h"
#include "devserver/RecordedRequest.h"
#include "devserver/Services.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace worldtest {

class LocalWorld {
public:
    using Json = nlohmann::ordered_json;

    // What the world answered: the batch, or why it is not one.
    struct Answer {
        Json batch = Json::array();
        std::string failure;  // empty when the world answered 200 with a JSON array
        bool ok() const { return failure.empty(); }
    };

    LocalWorld() : LocalWorld([](Json&) {}) {}
    // The world of the development seed as `change` leaves it.
    explicit LocalWorld(const std::function<void(Json&)>& change) : world(changedSeed(change), signer) {
        devserver::world::registerWorldFeatures(world);
    }

    static Json readSeed() {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed(), std::ios::binary);
        return Json::parse(std::string{std::istreambuf_iterator<char>(in), {}}, nullptr, false);
    }
    static Json changedSeed(const std::function<void(Json&)>& change) {
        Json seed = readSeed();
        change(seed);
        return seed;
    }

    // The command as the client posts it; `ts` names it as the client's URL does.
    Answer send(int module, int action, const std::string& token, const Json& payload = Json::object(),
                const std::string& ts = {}) {
        devserver::RecordedRequest request;
        request.method = "POST";
        request.path = "/cmd.php";
        request.query = {{"moduleId", std::to_string(module)}, {"actId", std::to_string(action)}, {"token", token}};
        request.query.emplace_back("ts", ts.empty() ? std::to_string(++ts_) : ts);
        request.form = {{"data", payload.is_discarded() ? std::string("{") : payload.dump()}};
        Answer answer;
        devserver::Reply reply;
        try {
            reply = world.handle(request);
        } catch (const std::exception& e) {
            answer.failure = std::string("the handler threw: ") + e.what();
            return answer;
        }
        answer.batch = Json::parse(reply.body, nullptr, false);
        if (reply.status != 200)
            answer.failure = "status " + std::to_string(reply.status);
        else if (!answer.batch.is_array())
            answer.failure = "not a batch: " + reply.body.substr(0, 200);
        return answer;
    }

    // A player created on server 1001 for a new account: his token.
    std::string newPlayer(const std::string& account) {
        const Answer entered = send(
            2, 2, "", {{"account", account}, {"server_id", 1001}, {"signature", signer->signedReply(account).dump()}});
        const std::string token = entered.ok() && !entered.batch.empty()
                                      ? entered.batch[0]["data"].value("token", std::string())
                                      : std::string();
        const Answer created =
            send(2, 4, token, {{"role_id", 10000001}, {"name", "p" + std::to_string(++players_)}, {"invid", ""}});
        return created.ok() ? token : std::string();
    }

    static const Json* find(const Json& batch, int module, int action) {
        for (const Json& p : batch)
            if (p.value("mod", 0) == module && p.value("act", 0) == action) return &p["data"];
        return nullptr;
    }

    std::shared_ptr<devserver::LoginSigner> signer = std::make_shared<devserver::LoginSigner>();
    devserver::world::GameWorld world;

private:
    long long ts_ = 1700000000000;
    int players_ = 0;
};

}  // namespace worldtest
