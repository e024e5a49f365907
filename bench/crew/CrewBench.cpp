// The crew bag's hot paths at 50, 500 and 5,000 members, each member with its row in the crew
// table: building the roster rows (the rows the roster and the pick-and-use window show) and the
// picker rows through the crew manager, as the screens ask for them, and one member push patched
// into the stored bag and the line-up, per call. The rows should cost the same per member
// whatever the crew's size.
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
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/RoleDataManger.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "support/ScopedSession.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::net::data::role::RoleBagData;
using client::net::data::role::RoleData;
using Json = engine::codec::Json;

constexpr int FIRST_ROLE = 10000001;

// A crew table with a row for each of members roles, in a folder of its own for the run.
class CrewTable {
public:
    explicit CrewTable(int members) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-crew-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _dir = pattern;
        Json sheet = Json::object();
        for (int i = 0; i < members; ++i)
            sheet[std::to_string(FIRST_ROLE + i)] = {{"name", "船员" + std::to_string(i)}, {"apt", 1 + i % 4}};
        std::filesystem::create_directories(_dir / "dat");
        const auto bytes = engine::codec::encodeTableFile({{"Role", sheet}, {"RoleBreak", Json::object()}});
        std::ofstream(_dir / "dat" / "Role.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        DatTool::reset();
        DatTool::setFileResolver([dir = _dir](const std::string& relative) -> std::optional<std::filesystem::path> {
            return dir / relative;
        });
    }
    ~CrewTable() {
        DatTool::reset();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    CrewTable(const CrewTable&) = delete;
    CrewTable& operator=(const CrewTable&) = delete;

private:
    std::filesystem::path _dir;
};

std::shared_ptr<RoleBagData> bagOf(int members) {
    Json roles = Json::array();
    for (int i = 0; i < members; ++i)
        roles.push_back({{"role_id", FIRST_ROLE + i},
                         {"level", 1 + (i * 37) % 120},
                         {"exp", i},
                         {"potential", i % 50},
                         {"total_attr", {{"hp", 1000 + i}, {"atk", 100}, {"def", 50}, {"mp", 20}}}});
    auto bag = std::make_shared<RoleBagData>();
    bag->fromObject({{"roles", roles}});
    return bag;
}

// The line-up of five members and, for the picker, one member on the bench.
void storeLineUp(client::game::dataCenter::DataCenter& data) {
    Json members = Json::array();
    for (int i = 0; i < 5; ++i) members.push_back({{"teamMember", i}, {"role", {{"role_id", FIRST_ROLE + i}}}});
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject({{"team", {{"members", members}}}, {"formation", {{"formStates", {FIRST_ROLE + 9}}}}});
    data.save(ClientDataType::TEAM_RES, team);
}

void BM_RosterRows(benchmark::State& state) {
    const int members = int(state.range(0));
    const CrewTable table(members);
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    storeLineUp(data);
    const auto bag = bagOf(members);
    for (auto _ : state) benchmark::DoNotOptimize(data.roleData->getRolesInBag(bag.get(), nullptr, 1));
    state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_RosterRows)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PickerRows(benchmark::State& state) {
    const int members = int(state.range(0));
    const CrewTable table(members);
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    storeLineUp(data);
    data.listRankConfig[0].apts = "1101";
    const auto bag = bagOf(members);
    for (auto _ : state) benchmark::DoNotOptimize(data.roleData->getRoleNotInTeamData(bag.get(), nullptr, 1, true));
    state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_PickerRows)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// One member push (8 / 4): the bag's record is replaced in place and the line-up member of
// that role takes it, with the member pushed to the line-up page.
void BM_MemberPushInto500(benchmark::State& state) {
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    data.save(ClientDataType::ROLE_BAG_DATA, bagOf(500));
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject({{"team", {{"members", {{{"teamMember", 0}, {"role", {{"role_id", 10000250}}}}}}}}});
    data.save(ClientDataType::TEAM_RES, team);
    int level = 1;
    for (auto _ : state) {
        auto push = std::make_shared<RoleData>();
        push->role_id = 10000250;
        push->level = ++level;
        data.roleData->onUpdateRoleInfo(std::move(push));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemberPushInto500);

}  // namespace
BENCHMARK_MAIN();
