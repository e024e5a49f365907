// Decoding of the heaviest reply records: a 1 MB batch of fight reports and line-ups, each
// packet's data decoded into a fresh record as the reply handlers do.
#include <benchmark/benchmark.h>

#include <string>

#include "client/net/data/fight/FightReport.h"
#include "client/net/data/team/TeamRes.h"
#include "engine/codec/Json.h"

#include "../common/AllocationCounter.h"

using bench::allocatedBytes;

namespace {

using engine::codec::Json;

// Even packets are fight reports and odd ones line-ups, so there are 1,000 of each; at about 1 MB
// in all, a packet averages some 500 bytes.
constexpr int PACKETS = 2000;

Json member(int i) {
    return Json{{"face", 10000000 + i},
                {"name", "船员" + std::to_string(i)},
                {"hp", 1000 + i},
                {"atk", 200},
                {"def", 100},
                {"mp", 50},
                {"passiveSkills", Json::array({21030001, 21030002})}};
}

// Builds one report with a single round. The argument ends up as the playerId of both teams, so
// the reports in a batch differ from one another.
Json fightReport(int n) {
    Json rounds = Json::array();
    for (int r = 0; r < 1; ++r) {
        Json team1 = {
            {"serverId", 2005}, {"playerId", n}, {"qishi", 100}, {"name", "海风的船队"}, {"members", Json::array()}};
        // Copied while the members array is still empty. The loop below then fills the two teams
        // separately, with members 0 and 1 on one side and 10 and 11 on the other.
        Json team2 = team1;
        for (int m = 0; m < 2; ++m) {
            team1["members"].push_back(member(m));
            team2["members"].push_back(member(m + 10));
        }
        Json fight = Json::array();
        for (int a = 0; a < 2; ++a) {
            // The two actions mirror each other: a = 0 is team 1, position 0, hitting team 2,
            // position 0, with effect 0; a = 1 is team 2, position 1, hitting team 1, position 1,
            // with effect 1.
            fight.push_back({{"fromTeam", 1 + a % 2},
                             {"fromPos", a % 2},
                             {"skill", 0},
                             {"toTeam", 2 - a % 2},
                             {"toList", Json::array({{{"pos", a % 2}, {"damage", 120}, {"effect", a % 4}}})}});
        }
        rounds.push_back({{"isSpecial", false}, {"team1", team1}, {"team2", team2}, {"fight", fight}});
    }
    return {{"type", 2},
            {"rounds", rounds},
            {"result", {{"winner", 1}, {"round", 1}}},
            {"reward", {{"weiwang", 10}, {"meso", 300}}},
            {"expGains", Json::array({{{"role", 10000001}, {"exp", 40}}})}};
}

// The argument sets just the role level, which wraps at 60: packet 61 has level 1, the same as
// packet 1.
Json teamRes(int n) {
    Json members = Json::array();
    for (int m = 0; m < 2; ++m) {
        members.push_back(
            {{"teamMember", m},
             {"role", {{"role_id", 10000000 + m}, {"level", n % 60}, {"total_attr", {{"hp", 1800}, {"atk", 300}}}}},
             {"skills", Json::array({{{"uid", "k" + std::to_string(m)}, {"itemid", 21030001}, {"level", 3}}})},
             {"equips", Json::array({{{"uid", "e" + std::to_string(m)}, {"itemid", 31000002}, {"stones", {0, 0}}}})}});
    }
    return {{"name", "海风"},
            {"level", 30},
            {"team", {{"members", members}}},
            {"formation", {{"open", 1}, {"formStates", {1, 0}}}}};
}

// A reply batch of about 1 MB; half fight reports, half line-ups.
Json makeBatch() {
    Json batch = Json::array();
    for (int i = 0; i < PACKETS; ++i) {
        const bool fight = i % 2 == 0;
        // The decoding loop tells the two kinds apart by mod alone, so the 11 here and the 11 it
        // compares with must change together.
        batch.push_back(
            {{"mod", fight ? 11 : 3}, {"act", fight ? 0 : 2}, {"data", fight ? fightReport(i) : teamRes(i)}});
    }
    return batch;
}

void BM_DecodeReplyRecords(benchmark::State& state) {
    const Json batch = makeBatch();
    // Measured once, outside the loop, and used for the reply_bytes counter alone. The batch is
    // already a JSON tree when timing starts, so the figures cover filling records from it, not
    // parsing text.
    const std::size_t bytes = engine::codec::dumpJson(batch).size();
    std::size_t allocated = 0;
    std::size_t packets = 0;
    for (auto _ : state) {
        // The difference is taken around the whole pass, which leaves out what building and
        // dumping the batch allocated.
        const std::size_t before = allocatedBytes.load(std::memory_order_relaxed);
        for (const Json& packet : batch) {
            if (packet["mod"] == 11) {
                client::net::data::fight::FightReport report;
                // The record is new for each packet, so no buffer is reused from the one before.
                // DoNotOptimize keeps the compiler from dropping a result nobody reads.
                benchmark::DoNotOptimize(report.fromObject(packet["data"]));
            } else {
                client::net::data::team::TeamRes team;
                benchmark::DoNotOptimize(team.fromObject(packet["data"]));
            }
            ++packets;
        }
        allocated += allocatedBytes.load(std::memory_order_relaxed) - before;
    }
    // kIsRate divides the total by the measured time, whereas the next counter is a plain average
    // over the packets decoded.
    state.counters["packets_per_s"] = benchmark::Counter(static_cast<double>(packets), benchmark::Counter::kIsRate);
    state.counters["bytes_alloc_per_packet"] = static_cast<double>(allocated) / static_cast<double>(packets);
    state.counters["reply_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DecodeReplyRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
