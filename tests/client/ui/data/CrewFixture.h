/*
 * Gives the crew tests a set of static tables on disk, a session, and short ways to put decoded
 * records where the managers look for them. SetUp writes the table files into a temporary folder
 * and then points DatTool at it. A test stores a bag or line-up through the shared data center,
 * calls a manager found in that same data center, and reads the stored result back. TearDown
 * resets DatTool while the folder still exists.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../../../engine/app/TempDir.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "engine/codec/TableFile.h"
#include "support/ScopedSession.h"

namespace crewtest {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;

// A record decoded from JSON, as a reply gives it.
template <class T>
std::shared_ptr<T> decoded(const Json& json) {
    // A failed decode marks the test as failed but does not stop it, so the caller still gets a
    // non-null record.
    auto record = std::make_shared<T>();
    EXPECT_TRUE(record->fromObject(json));
    return record;
}

// For example, role(10000002, 40) has exp 400, shenjia 2 and potential 0.
inline Json role(int id, int level, int potential = 0) {
    return {{"role_id", id}, {"level", level}, {"exp", level * 10}, {"potential", potential}, {"shenjia", id % 100}};
}

// Static crew tables in a temporary resource folder: four roles of aptitudes 1 to 4, one role
// of aptitude 2, a tier sheet and the recruit needs; the level rows give 3 slots at level 1 and
// 8 at level 9.
class CrewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        write("Role",
              {{"Role",
                {{"10000001",
                  {{"name", "阿福"},
                   {"apt", 1},
                   {"skill_id", 21010001},
                   {"biguan", 3},
                   {"hp", 300},
                   {"atk", 60},
                   {"def", 30},
                   {"mp", 40}}},
                 {"10000002", {{"name", "老杰克"}, {"apt", 2}, {"skill_id", 21010002}}},
                 {"10000003", {{"name", "珊瑚"}, {"apt", 3}}},
                 {"10000004", {{"name", "铁锚"}, {"apt", 4}}},
                 {"10000005", {{"name", "海鸥"}, {"apt", 2}}}}},
               {"RoleBreak", {{"0", {{"A_break_count", 10}, {"B_break_count", 12}}}, {"1", {{"A_break_count", 20}}}}},
               {"RoleRecruit", {{"A", 30}, {"B", 20}}}});
        write("Exp", {{"Player", {{"1", {{"team_limit", 3}}}, {"9", {{"team_limit", 8}}}}}});
        client::common::dat::DatTool::reset();
        // The resolver captures this fixture, so it must not stay installed after the fixture is
        // gone.
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override { client::common::dat::DatTool::reset(); }

    void write(const std::string& table, const Json& content) {
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(content);
        // Opening the file truncates it, so a second write of the same table replaces the first.
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(dir / "dat" / (table + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::game::dataCenter::DataCenter& data() { return hub().data(); }
    static client::ui::data::RoleDataManger& crew() { return *data().roleData; }
    static client::ui::data::TeamDataManager& lineUp() { return *data().teamData; }

    std::shared_ptr<client::net::data::role::RoleBagData> storeBag(const Json& json) {
        auto bag = decoded<client::net::data::role::RoleBagData>(json);
        data().save(ClientDataType::ROLE_BAG_DATA, bag);
        return bag;
    }
    std::shared_ptr<client::net::data::team::TeamRes> storeTeam(const Json& json) {
        auto team = decoded<client::net::data::team::TeamRes>(json);
        data().save(ClientDataType::TEAM_RES, team);
        return team;
    }
    // emplace builds a new player record, so player fields set earlier are lost.
    void setSlots(int teamLimit) { data().playerDat.emplace().team_limit = teamLimit; }
    // No stored bag gives a null Json, which differs from a stored bag without roles.
    static Json storedBagJson() {
        const auto bag = data().get(ClientDataType::ROLE_BAG_DATA);
        return bag ? bag->toJson() : Json();
    }

    testsupport::ScopedSession session;
    TempDir dir;
};

}  // namespace crewtest
