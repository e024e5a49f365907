// Decoding and routing of one large command reply: a 1 MB batch of 2,000 packets, parsed as
// JSON and handed packet by packet to the account processor, which decodes each into a record.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <string>

#include "client/Eventer.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/listeners/IAccountListener.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"
#include "engine/core/Trackable.h"
#include "support/ScopedSession.h"

#include "../common/AllocationCounter.h"

using bench::allocatedBytes;

namespace {

using client::net::data::account::ErrorCode;
using client::net::data::account::LoginRes;
using engine::codec::Json;

constexpr int PACKETS = 2000;

struct CountingListener : engine::core::Trackable, client::net::client::listeners::IAccountListener {
    std::size_t calls = 0;
    void onVersion(int) override { ++calls; }
    void onLoginResult(std::shared_ptr<LoginRes>) override { ++calls; }
    void onRandomName(client::net::data::String) override { ++calls; }
    void onCreatePlayerResult(std::shared_ptr<ErrorCode>) override { ++calls; }
    void onCreateAccountResult(std::shared_ptr<ErrorCode>) override { ++calls; }
    void onChangePassResult(std::shared_ptr<ErrorCode>) override { ++calls; }
};

// About 1 MB: login replies with their switches and error texts, and create-player replies.
std::string makeReply() {
    Json batch = Json::array();
    for (int i = 0; i < PACKETS; ++i) {
        Json data = Json::object();
        data["result"] = i % 2 ? 1001 : 2001;
        data["err_msg"] = "服务器消息 " + std::to_string(i) + std::string(120, 'x');
        if (i % 2) {
            data["player_id"] = 100000 + i;
            data["token"] = "tk-" + std::to_string(i) + std::string(40, 'a');
            Json setting = Json::object();
            for (int s = 0; s < 27; ++s) setting["switch" + std::to_string(s)] = s % 3 == 0;
            setting["qqQun"] = "123456789";
            data["setting"] = std::move(setting);
        }
        batch.push_back({{"mod", 2}, {"act", i % 2 ? 2 : 4}, {"data", std::move(data)}});
    }
    return batch.dump();
}

// With parse: the whole road from the reply text. Without: routing and record decoding only.
void runReply(benchmark::State& state, bool parse) {
    engine::core::Trace::setEnabled(false);
    testsupport::ScopedSession session;
    const std::string text = makeReply();
    const Json parsedOnce = *engine::codec::parseJson(text).value;
    client::net::client::KLClient klClient("unused", 0);
    CountingListener listener;
    klClient.modAccount().listener = &listener;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = allocatedBytes.load(std::memory_order_relaxed);
        if (parse) {
            auto parsed = engine::codec::parseJson(text);
            benchmark::DoNotOptimize(klClient.modAccount().onSuccess(*parsed.value));
        } else {
            benchmark::DoNotOptimize(klClient.modAccount().onSuccess(parsedOnce));
        }
        bytes += allocatedBytes.load(std::memory_order_relaxed) - before;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * PACKETS);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    state.counters["alloc_bytes_per_packet"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations() * PACKETS);
    state.counters["listener_calls"] = static_cast<double>(listener.calls);
}

void BM_ParseDecodeAndRouteReply(benchmark::State& state) { runReply(state, true); }
void BM_DecodeAndRouteParsedReply(benchmark::State& state) { runReply(state, false); }
BENCHMARK(BM_ParseDecodeAndRouteReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndRouteParsedReply)->Unit(benchmark::kMillisecond);

// The whole reply road against a bare parse of the same bytes by the fast reader alone, timed
// in turn in the same run; "ratio" is how many bare parses one handled reply costs.
void BM_ReplyPathAgainstBareParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::core::Trace::setEnabled(false);
    testsupport::ScopedSession session;
    const std::string text = makeReply();
    client::net::client::KLClient klClient("unused", 0);
    CountingListener listener;
    klClient.modAccount().listener = &listener;
    simdjson::dom::parser bare;
    Clock::duration replyTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        // As the request queue does: read the text in place and route it.
        const auto start = Clock::now();
        engine::codec::JsonDocument document;
        if (!document.read(text)) {
            state.SkipWithError("reply read");
            break;
        }
        benchmark::DoNotOptimize(klClient.modAccount().onReadReply(document.root()));
        const auto middle = Clock::now();
        simdjson::dom::element root;
        if (bare.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) state.SkipWithError("bare parse");
        benchmark::DoNotOptimize(root);
        replyTime += middle - start;
        bareTime += Clock::now() - middle;
    }
    const auto perIteration = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["reply_ms"] = perIteration(replyTime);
    state.counters["bare_parse_ms"] = perIteration(bareTime);
    state.counters["ratio"] = perIteration(replyTime) / perIteration(bareTime);
}
BENCHMARK(BM_ReplyPathAgainstBareParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
