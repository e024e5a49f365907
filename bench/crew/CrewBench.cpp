// The crew bag's hot paths with a bag of 500 members: building the roster rows (the rows the
// roster and the pick-and-use window show) and the picker rows, and one member push patched
// into the stored bag and the line-up, per call.
#include <benchmark/benchmark.h>

#include <memory>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/CrewListBuilders.h"
#include "engine/codec/Json.h"
#include "support/ScopedSession.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::role::RoleBagData;
using client::net::data::role::RoleData;
using Json = engine::codec::Json;
namespace crew = client::ui::data::crew;

constexpr int MEMBERS = 500;

Json roleSheet() {
    Json sheet = Json::object();
    for (int i = 0; i < MEMBERS; ++i)
        sheet[std::to_string(10000001 + i)] = {{"name", "船员" + std::to_string(i)}, {"apt", 1 + i % 4}};
    return sheet;
}

std::shared_ptr<RoleBagData> bagOf() {
    Json roles = Json::array();
    for (int i = 0; i < MEMBERS; ++i)
        roles.push_back({{"role_id", 10000001 + i},
                         {"level", 1 + (i * 37) % 120},
                         {"exp", i},
                         {"potential", i % 50},
                         {"total_attr", {{"hp", 1000 + i}, {"atk", 100}, {"def", 50}, {"mp", 20}}}});
    auto bag = std::make_shared<RoleBagData>();
    bag->fromObject({{"roles", roles}});
    return bag;
}

void BM_RosterRowsOf500(benchmark::State& state) {
    const Json sheet = roleSheet();
    const auto bag = bagOf();
    const crew::LineUp lineUp{{10000001, 10000002, 10000003, 10000004, 10000005}, {}};
    const crew::CrewTables tables{&sheet, nullptr, nullptr};
    for (auto _ : state) benchmark::DoNotOptimize(crew::crewRows(bag.get(), lineUp, tables, nullptr, 1));
    state.SetItemsProcessed(state.iterations() * MEMBERS);
}
BENCHMARK(BM_RosterRowsOf500);

void BM_PickerRowsOf500(benchmark::State& state) {
    const Json sheet = roleSheet();
    const auto bag = bagOf();
    const crew::LineUp lineUp{{10000001, 10000002, 10000003}, {10000010}};
    const crew::CrewTables tables{&sheet, nullptr, nullptr};
    client::game::dataCenter::UIListRankData rank;
    rank.apts = "1101";
    for (auto _ : state)
        benchmark::DoNotOptimize(crew::pickerRows(bag.get(), lineUp, tables, rank, {true}, nullptr, 1));
    state.SetItemsProcessed(state.iterations() * MEMBERS);
}
BENCHMARK(BM_PickerRowsOf500);

// One member push (8 / 4): the bag's record is replaced in place and the line-up member of
// that role takes it, with the member pushed to the line-up page.
void BM_MemberPushInto500(benchmark::State& state) {
    testsupport::ScopedSession session;
    auto& data = client::croe::GameHandle::getInstance().data();
    data.save(ClientDataType::ROLE_BAG_DATA, bagOf());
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
