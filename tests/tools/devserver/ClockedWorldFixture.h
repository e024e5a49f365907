#pragma once

// A game world seeded from the development seed with a test's own changes, on a clock the test
// moves, and one created player whose commands the test sends and whose last batch it reads.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "WorldFixture.h"

namespace worldtest {

class ClockedWorldTest : public GameWorldTest {
protected:
    static constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

    // `change` edits the seed; the player is created on `account` under `name`.
    void start(const std::function<void(Json&)>& change, const std::string& account, const std::string& name) {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        change(seed);
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        token = created(account, name)["token"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    // The player's command; its reply of that module and action (null when none came).
    Json reply(int module, int action, const Json& payload = Json::object()) {
        last = command(module, action, token, payload);
        const Json* found = find(last, module, action);
        return found ? *found : Json();
    }
    // The hint line of the last batch; empty when none came.
    std::string hint() const {
        const Json* line = find(last, 10, 0);
        return line ? line->value("message", "") : "";
    }
    void nextDay() { now += DAY_MS; }

    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-world-seed-" + std::to_string(::getpid()) + ".json");
    std::atomic<std::int64_t> now{1773300000000};
    std::string token;
    Json last;
};

}  // namespace worldtest
