// Decoding and routing of one large command reply: a 1 MB batch of 2,000 packets, parsed as
// JSON and handed packet by packet to the account processor, which decodes each into a record.
// The whole road against a bare parse of the same bytes is measured in ReplyPathBench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"
#include "support/ScopedSession.h"

#include "../common/AllocationCounter.h"
#include "ReplyFixtures.h"

using bench::allocatedBytes;

namespace {

using engine::codec::Json;

using bench::CountingListener;
using bench::LOGIN_PACKETS;
using bench::makeReply;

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
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * LOGIN_PACKETS);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    state.counters["alloc_bytes_per_packet"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations() * LOGIN_PACKETS);
    state.counters["listener_calls"] = static_cast<double>(listener.calls);
}

void BM_ParseDecodeAndRouteReply(benchmark::State& state) { runReply(state, true); }
void BM_DecodeAndRouteParsedReply(benchmark::State& state) { runReply(state, false); }
BENCHMARK(BM_ParseDecodeAndRouteReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndRouteParsedReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
