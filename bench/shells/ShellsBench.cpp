// The shells' lists from 100, 1,000 and 10,000 owned shells, each kind with its row in the shell
// table and a fifth of them held by the line-up: the owned list (the owned tab and the picker)
// and the level-up candidates, built anew from the stored records as every tab and page builds
// them. They should cost the same per shell whatever the count.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/RenDaoManager.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "support/ScopedSession.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;

// Shell i has the item id FIRST_SHELL + i % KINDS, and the constructor below writes a row for all
// 40 ids, so a stored shell finds its row whatever the count.
constexpr int KINDS = 40;
constexpr long long FIRST_SHELL = 26000001;

// The shell table (40 kinds) and a crew table of five members, in a folder of their own.
class Tables {
public:
    Tables() {
        // mkdtemp() replaces the X's in the string itself, which is why it gets the mutable data()
        // and why the pattern holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-shells-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        Json items = Json::object();
        const char* letters[] = {"A", "B", "C", "D"};
        // Every fifth kind has two attributes, with add and base as lists in the same order: kind
        // 5 has aptitude B, ATK with 3 and 10, and HP with 5 and 20. The other kinds have one
        // attribute and single values.
        for (int i = 0; i < KINDS; ++i)
            items[std::to_string(FIRST_SHELL + i)] = {{"name", "贝壳" + std::to_string(i)},
                                                      {"aptitude", letters[i % 4]},
                                                      {"attrType", i % 5 == 0 ? "ATK;HP" : "DEF"},
                                                      {"add", i % 5 == 0 ? "3;5" : "4"},
                                                      {"base", i % 5 == 0 ? "10;20" : "12"}};
        write("Spirit", {{"items", items}, {"common", {{"sell", {{"A", 400}, {"B", 200}, {"C", 100}, {"D", 50}}}}}});
        Json roles = Json::object();
        for (int i = 0; i < 5; ++i) roles[std::to_string(10000001 + i)] = {{"name", "船员" + std::to_string(i)}};
        write("Role", {{"Role", roles}});
        DatTool::reset();
        // Set after both tables are on disk, so a lookup through it finds them. The lambda keeps
        // its own copy of the folder and does not depend on this object staying alive.
        DatTool::setFileResolver([dir = _dir](const std::string& relative) -> std::optional<std::filesystem::path> {
            return dir / relative;
        });
    }
    // DatTool is reset before the folder goes, so it is not left with tables from files that no
    // longer exist. A failed delete is ignored because a destructor must not throw.
    ~Tables() {
        DatTool::reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

private:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when this returns.
    void write(const std::string& table, const Json& content) {
        std::filesystem::create_directories(_dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(content);
        std::ofstream(_dir / "dat" / (table + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path _dir;
};

// The owned shells (every fifth held by one of five members) and the line-up holding them.
void storeShells(client::game::dataCenter::DataCenter& data, int count) {
    Json spirits = Json::array();
    Json members = Json::array();
    for (int m = 0; m < 5; ++m)
        members.push_back({{"teamMember", m}, {"role", {{"role_id", 10000001 + m}}}, {"spirits", Json::array()}});
    for (int i = 0; i < count; ++i) {
        // Shell 130 as an example: it is held, by member (130 / 5) % 5 = 1 at position (130 / 25)
        // % 8 = 5, with kind 10 and level 1 + 910 % 20 = 11. The pairs of member and position
        // repeat from shell 200 on.
        const bool held = i % 5 == 0;
        Json shell = {{"uid", "s" + std::to_string(i)},
                      {"itemid", FIRST_SHELL + i % KINDS},
                      {"quantity", 1},
                      {"level", 1 + (i * 7) % 20},
                      {"exp", i % 300},
                      {"teamMember", held ? (i / 5) % 5 : -1},
                      {"memberPos", (i / 25) % 8}};
        // The holder gets a copy, so this must come before the shell is moved into the owned list.
        // Both records then describe the held shell with the same uid.
        if (held) members[std::size_t((i / 5) % 5)]["spirits"].push_back(shell);
        spirits.push_back(std::move(shell));
    }
    // Both records are filled through fromObject(), as from a reply, and saved under the types the
    // list builders' data is kept by.
    auto owned = std::make_shared<client::net::data::spirit::SpiritPanelData>();
    owned->fromObject({{"spirits", spirits}});
    data.save(ClientDataType::OPEN_RENDAO_PAGE, owned);
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject({{"team", {{"members", members}}}});
    data.save(ClientDataType::TEAM_RES, team);
}

// Tables and session are set up outside the loop and stay alive through it. Just the building of
// the list is timed.
void BM_OwnedList(benchmark::State& state) {
    const int count = int(state.range(0));
    Tables tables;
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    storeShells(data, count);
    for (auto _ : state) benchmark::DoNotOptimize(data.rendaoData->getOwenRenDaoItems(1));
    // Turns the time into shells per second, which can be compared across the three counts: equal
    // rates at 100 and 10,000 mean that the cost per shell does not grow.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OwnedList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LevelUpRows(benchmark::State& state) {
    const int count = int(state.range(0));
    Tables tables;
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    storeShells(data, count);
    data.rendaoData->shengji_item = std::make_shared<client::ui::data::RenDaoItem>();
    // Shell 1 is there at all three counts. It is not held by the line-up and has level 8, so the
    // shell being levelled up is the same in each run.
    data.rendaoData->shengji_item->uid = "s1";
    for (auto _ : state) benchmark::DoNotOptimize(data.rendaoData->getRenDaoShengJiListData(1));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LevelUpRows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
