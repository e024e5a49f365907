// One scripted round of 12 actions (small, single-target and group skills with their intros)
// played from the development clips at full speed on the manual clock, 60 frames a second of
// simulated time: frames of play per second of wall time, and allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../common/AllocationCounter.h"
#include "SkillArt.h"
#include "client/net/data/fight/FightReportRound.h"
#include "client/skills/Battle.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/UiStage.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/ScopedSession.h"

namespace {

using client::skills::Battle;
using client::skills::BattleCells;

// The development pack in a temporary app folder, read synchronously.
struct Pack {
    // The folder name is fixed, so the constructor first deletes what an interrupted run may have
    // left there.
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tolvane-battle-bench";
    Pack() {
        std::filesystem::remove_all(root);
        respack::writeSkillArt(root / "andResources", "/no/such/font.ttf");
        client::utils::Constants::setFolders(root, {});
        client::utils::Constants::StageWidth = 640;
        client::utils::Constants::StageHeight = 960;
        client::utils::Constants::refreshRatioScreen();
        // The reader calls done before it returns, so there is nothing pending to cancel and it
        // hands back an empty connection. This lets the benchmark call start() straight after
        // loadRes(), with no frames in between to wait for files.
        client::skills::battle::BattleRes::setFileReader([](const std::filesystem::path& file, const std::string&,
                                                            client::skills::battle::BattleRes::BytesCallback done) {
            std::ifstream in(file, std::ios::binary);
            engine::app::FileResult<engine::app::Bytes> result;
            if (in)
                result.value.assign(std::istreambuf_iterator<char>(in), {});
            else
                result.error = "cannot read";
            done(std::move(result));
            return engine::core::Connection{};
        });
    }
    // The reader is taken out before the files are deleted, so no later read goes through it to a
    // missing folder.
    ~Pack() {
        client::skills::battle::BattleRes::setFileReader({});
        std::filesystem::remove_all(root);
    }
};

client::net::data::fight::FightReportRound round() {
    std::string fight;
    const int skills[] = {0, 21010020, 21010005, 21020001, 21010021, 21010013,
                          0, 21020005, 21010015, 21010001, 21020003, 21010030};
    // The sides take turns and the position moves on after both have acted. For i = 7: team 2,
    // position 0, uses skills[7] = 21020005 on team 1, and the hit on position 0 carries effect 3.
    // The second hit, on position 2, has no effect key.
    for (int i = 0; i < 12; ++i) {
        const int from = i % 2 + 1, pos = (i / 2) % 3;
        if (!fight.empty()) fight += ",";
        fight += R"({"fromTeam": )" + std::to_string(from) + R"(, "fromPos": )" + std::to_string(pos) +
                 R"(, "skill": )" + std::to_string(skills[i]) + R"(, "toTeam": )" + std::to_string(3 - from) +
                 R"(, "toList": [{"pos": 0, "damage": 120, "effect": )" + std::to_string(i % 4) +
                 R"(}, {"pos": 2, "damage": 80}]})";
    }
    const std::string team = R"({"members": [{"face": 52010004}, {"face": 52010015}, {"face": 52020027}]})";
    client::net::data::fight::FightReportRound r;
    r.fromObject(engine::codec::Json::parse(R"({"team1": )" + team + R"(, "team2": )" + team + R"(, "fight": [)" +
                                            fight + "]}"));
    return r;
}

void BM_PlayScriptedRound(benchmark::State& state) {
    testsupport::ScopedSession session;
    Pack pack;
    engine::display::Stage stage(640, 960);
    client::ui::UiStage::set(&stage);
    auto& screen = stage.addChild(std::make_unique<engine::display::Sprite>());
    BattleCells cells;
    // Gives each side one row of three cells at y 200, 320 and 440. The row holds plain pointers;
    // the sprites belong to the screen sprite, and so to the stage, which outlives each Battle
    // made below.
    for (auto& side : cells.sides) {
        BattleCells::Row row;
        for (int p = 0; p < 3; ++p) {
            auto& cell = screen.addChild(std::make_unique<engine::display::Sprite>());
            cell.setY(float(200 + 120 * p));
            row.push_back(&cell);
        }
        side.push_back(row);
    }
    const auto record = round();
    double playSeconds = 0;
    std::size_t frames = 0, allocations = 0;
    for (auto _ : state) {
        // Building the battle and loading its clips stay out of the timing. Each iteration needs a
        // new Battle, since the last one has been played and cleared.
        state.PauseTiming();
        client::skills::BattlePolicy policy = Battle::defaultPolicy();
        policy.showBuffs = [] { return false; };
        Battle battle({record}, &screen, cells, policy);
        bool over = false;
        // The flag is captured by reference and ends the frame loop below, so it must live as long
        // as the battle can call back.
        battle.setRoundOverFunc([&](int) { over = true; });
        battle.loadRes({});
        state.ResumeTiming();
        // Read after the set-up, so that the allocations of loading do not count towards the
        // frames.
        const auto before = bench::allocationCount.load();
        const auto start = std::chrono::steady_clock::now();
        battle.start(0);
        std::size_t n = 0;
        // The limit is 36,000 frames, ten minutes of simulated time, so a round that never reports
        // its end cannot hang the run.
        while (!over && n < 60 * 600) {
            stage.advanceTime(1.0 / 60);
            // Flushed once per frame, so objects dropped during play are freed, and their cost
            // counted, in the frame that dropped them.
            engine::core::Graveyard::instance().flush();
            ++n;
        }
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += bench::allocationCount.load() - before;
        frames += n;
        state.PauseTiming();
        // The battle's destructor runs at the end of the iteration, after timing has resumed.
        // Clearing and flushing here keeps the bulk of the teardown out of the measured time.
        battle.clear();
        engine::core::Graveyard::instance().flush();
        state.ResumeTiming();
    }
    state.counters["frames_per_round"] = double(frames) / double(state.iterations());
    // Uses the wall time summed around the frame loops, not the library's own timing. For example,
    // 1,200 frames played in 0.1 s give 12,000, which is 200 times the speed of real play at 60
    // frames a second.
    state.counters["frames_per_second"] = double(frames) / playSeconds;
    state.counters["allocations_per_frame"] = double(allocations) / double(frames);
    // The stage is a local of this function, so the global pointer must be cleared before it goes
    // out of scope.
    client::ui::UiStage::set(nullptr);
}
BENCHMARK(BM_PlayScriptedRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
