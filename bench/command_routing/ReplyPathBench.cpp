// The whole reply road (read, route, decode into records) against a bare parse of the same
// bytes by the fast reader alone. Its own executable: the global allocation counter of the
// routing benchmark would weigh on every allocation of the reply road.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <string>

#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/Trace.h"
#include "support/ScopedSession.h"

#include "ReplyFixtures.h"

namespace {

using bench::CountingItemListener;
using bench::CountingListener;
using bench::makeBagReply;
using bench::makeReply;

// The whole reply road against a bare parse of the same bytes by the fast reader alone, timed
// in turn in the same run; "ratio" is how many bare parses one handled reply costs. The reply
// is kept as the request queue keeps a received body (readableText); the bare parse reads the
// same bytes from where they lie, copying them into its own buffer as a parse of any text does.
template <class Processor>
void replyAgainstBareParse(benchmark::State& state, const std::string& text, Processor& processor) {
    using Clock = std::chrono::steady_clock;
    simdjson::dom::parser bare;
    Clock::duration replyTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        // As the request queue does: read the text where it lies and route it.
        const auto start = Clock::now();
        engine::codec::JsonDocument document;
        if (!document.readInPlace(text)) {
            state.SkipWithError("reply read");
            break;
        }
        benchmark::DoNotOptimize(processor.onReadReply(document.root()));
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

// Login replies: half the packets carry the 28-member switch object, kept as a Json tree.
void BM_ReplyPathAgainstBareParse(benchmark::State& state) {
    engine::core::Trace::setEnabled(false);
    testsupport::ScopedSession session;
    client::net::client::KLClient klClient("unused", 0);
    CountingListener listener;
    klClient.modAccount().listener = &listener;
    replyAgainstBareParse(state, engine::codec::readableText(makeReply()), klClient.modAccount());
}
BENCHMARK(BM_ReplyPathAgainstBareParse)->Unit(benchmark::kMillisecond);

// Item-bag replies: every value lands in a record field.
void BM_BagReplyPathAgainstBareParse(benchmark::State& state) {
    engine::core::Trace::setEnabled(false);
    testsupport::ScopedSession session;
    client::net::client::KLClient klClient("unused", 0);
    CountingItemListener listener;
    klClient.modItem().listener = &listener;
    replyAgainstBareParse(state, engine::codec::readableText(makeBagReply()), klClient.modItem());
    state.counters["listener_calls"] = static_cast<double>(listener.calls);
}
BENCHMARK(BM_BagReplyPathAgainstBareParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
