// Decoder throughput: AMF3 tables, inflate and JSON replies. Prints figures only.

#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Json.h"
#include "engine/codec/Zlib.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Counts allocations, so the figures show what a decode allocates per row.
namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::codec::Json;

constexpr int TABLE_ROWS = 50000;

// A sheet keyed by id, each row with the same member names, as the equipment tables are.
Json makeTable() {
    Json table = Json::object();
    // Keys are unique: append without the object's linear search for an existing key.
    Json::object_t::Container& rows = table.get_ref<Json::object_t&>();
    rows.reserve(TABLE_ROWS);
    for (int i = 0; i < TABLE_ROWS; ++i) {
        const int id = 22010001 + i;
        rows.emplace_back(std::to_string(id), Json{{"id", id},
                                                   {"name", "装备" + std::to_string(i % 997)},
                                                   {"aptitude", 10 + i % 7},
                                                   {"quality", i % 5},
                                                   {"price", 1.5 * (i % 100)},
                                                   {"desc", "描述文本 " + std::to_string(i % 50)},
                                                   {"attrs", Json::array({i % 13, i % 17, i % 19})}});
    }
    return table;
}

const std::vector<std::uint8_t>& tableBytes() {
    static const std::vector<std::uint8_t> bytes = engine::codec::encodeAmf3(makeTable());
    return bytes;
}

// The same rows as anonymous dynamic objects: every member comes by name after the traits.
const std::vector<std::uint8_t>& dynamicTableBytes() {
    static const std::vector<std::uint8_t> bytes = engine::codec::encodeAmf3(makeTable(), {.sealedTraits = false});
    return bytes;
}

// Arg 0: rows with sealed traits; arg 1: the same rows as dynamic objects.
void BM_Amf3DecodeTable(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = state.range(0) == 0 ? tableBytes() : dynamicTableBytes();
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations.load(std::memory_order_relaxed);
        engine::codec::Amf3Result r = engine::codec::decodeAmf3(bytes);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.counters["allocs/row"] =
        static_cast<double>(allocated) / (static_cast<double>(state.iterations()) * TABLE_ROWS);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * TABLE_ROWS, benchmark::Counter::kIsRate);
    state.counters["input_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_Amf3DecodeTable)->ArgName("dynamic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Inflate(benchmark::State& state) {
    const std::vector<std::uint8_t>& raw = tableBytes();
    const std::vector<std::uint8_t> packed = engine::codec::deflate(raw);
    for (auto _ : state) {
        engine::codec::InflateResult r = engine::codec::inflate(packed);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    // Measured on the inflated side.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(raw.size()));
}
BENCHMARK(BM_Inflate)->Unit(benchmark::kMillisecond);

// A reply of about 1 MB: packets with nested records, texts and numbers.
std::string makeReply() {
    Json packets = Json::array();
    int i = 0;
    while (packets.dump().size() < (1u << 20)) {
        Json items = Json::array();
        for (int k = 0; k < 20; ++k)
            items.push_back(Json{{"itemId", 22010001 + k}, {"num", k * 3}, {"rate", 0.25 * k}});
        packets.push_back(Json{{"moduleId", i % 33},
                               {"actId", i % 12},
                               {"data", Json{{"id", i}, {"name", "船长" + std::to_string(i)}, {"items", items}}}});
        ++i;
    }
    return packets.dump();
}

void BM_JsonParseReply(benchmark::State& state) {
    static const std::string reply = makeReply();
    for (auto _ : state) {
        engine::codec::JsonResult r = engine::codec::parseJson(reply);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(BM_JsonParseReply)->Unit(benchmark::kMillisecond);

// One object of 200,000 members (about 3 MB), as a hostile entrance reply may send: the
// time must stay linear in the size of the text.
void BM_JsonParseWideObject(benchmark::State& state) {
    static const std::string text = [] {
        std::string t = "{";
        for (int i = 0; i < 200000; ++i) t += "\"member" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        t.back() = '}';
        return t;
    }();
    for (auto _ : state) {
        engine::codec::JsonResult r = engine::codec::parseJson(text);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["members"] = 200000;
}
BENCHMARK(BM_JsonParseWideObject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
