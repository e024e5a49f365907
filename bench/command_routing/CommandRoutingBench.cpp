// Decoding and routing of one large command reply: a 1 MB batch of 2,000 packets, parsed as
// JSON and handed packet by packet to the account processor, which decodes each into a record.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <iterator>
#include <string>

#include "client/Eventer.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/client/listeners/IAccountListener.h"
#include "client/net/client/listeners/IItemListener.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "client/net/data/item/ItemBagData.h"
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

// The switches a login reply carries, by the names the client reads.
constexpr const char* SWITCHES[] = {"openCDKEY",
                                    "openBaoShi",
                                    "openMonthCard",
                                    "openFeedback",
                                    "openFuse",
                                    "openInv",
                                    "openFRC",
                                    "openFB",
                                    "openCVR",
                                    "openLT",
                                    "openCJFP",
                                    "openAutoBoss",
                                    "openSkill4",
                                    "openSkillXL",
                                    "multiTypeRD",
                                    "openBTDZ",
                                    "openRD8",
                                    "openJiZhan",
                                    "appstoreZip",
                                    "openPopNotice",
                                    "openFamilyChuangGuan",
                                    "openXianFaXiuLian",
                                    "openFamily",
                                    "openRongHe",
                                    "openWeiXin",
                                    "openQQ",
                                    "openPay"};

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
            for (std::size_t s = 0; s < std::size(SWITCHES); ++s) setting[SWITCHES[s]] = s % 3 == 0;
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

// About 1 MB of item-bag replies: records and lists of records only, no free JSON value.
std::string makeBagReply() {
    Json batch = Json::array();
    for (int p = 0; p < 100; ++p) {
        Json items = Json::array();
        for (int i = 0; i < 40; ++i) {
            const int n = p * 40 + i;
            Json item = {{"teamMember", n % 7 - 1},      {"memberPos", n % 6},
                         {"role", 10000001 + n % 50},    {"uid", "u" + std::to_string(900000 + n)},
                         {"itemid", 21010001 + n % 300}, {"quantity", 1 + n % 20},
                         {"shenjia", 100 * (n % 9)},     {"skillPos", -1}};
            if (n % 10 == 0) {
                item["extra"] = {{"name", "礼包" + std::to_string(n)},
                                 {"desc", "打开可得 " + std::to_string(n % 5 + 1) + " 件物品"},
                                 {"icon", "libao_1"},
                                 {"items", Json::array({{{"itemid", 21010001}, {"quantity", 2}}})}};
            }
            items.push_back(std::move(item));
        }
        batch.push_back({{"mod", 7}, {"act", 1}, {"data", {{"items", std::move(items)}}}});
    }
    return batch.dump();
}

struct CountingItemListener : engine::core::Trackable, client::net::client::listeners::IItemListener {
    std::size_t calls = 0;
    void onOpenBag(std::shared_ptr<client::net::data::item::ItemBagData>) override { ++calls; }
    void onItemUpdate(std::shared_ptr<client::net::data::item::ItemData>) override { ++calls; }
    void onOpenLibao(std::shared_ptr<client::net::data::item::LibaoData>) override { ++calls; }
    void onOpenBoxes(std::shared_ptr<client::net::data::item::LibaoData>) override { ++calls; }
    void onUseExpCardRes(std::shared_ptr<client::net::data::item::ExpCardUseRes>) override { ++calls; }
};

// The whole reply road against a bare parse of the same bytes by the fast reader alone, timed
// in turn in the same run; "ratio" is how many bare parses one handled reply costs.
template <class Processor>
void replyAgainstBareParse(benchmark::State& state, const std::string& text, Processor& processor) {
    using Clock = std::chrono::steady_clock;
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
    replyAgainstBareParse(state, makeReply(), klClient.modAccount());
}
BENCHMARK(BM_ReplyPathAgainstBareParse)->Unit(benchmark::kMillisecond);

// Item-bag replies: every value lands in a record field.
void BM_BagReplyPathAgainstBareParse(benchmark::State& state) {
    engine::core::Trace::setEnabled(false);
    testsupport::ScopedSession session;
    client::net::client::KLClient klClient("unused", 0);
    CountingItemListener listener;
    klClient.modItem().listener = &listener;
    replyAgainstBareParse(state, makeBagReply(), klClient.modItem());
    state.counters["listener_calls"] = static_cast<double>(listener.calls);
}
BENCHMARK(BM_BagReplyPathAgainstBareParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
