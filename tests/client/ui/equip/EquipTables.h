/*
 * Points DatTool's file resolver at a temp folder made for the running test, so that the rules
 * under test read just the table rows the test wrote. A test writes its tables first, each call to
 * writeTable encoding one Json object as a file under dat and resetting DatTool, and then calls
 * the code that reads them. Player figures travel another way, through a record that player() puts
 * into the shared data centre.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "support/ScopedSession.h"

namespace equiptest {

using Json = engine::codec::Json;

// A fresh session with static tables written to a temp folder: the equipment rows and the
// sheets of "Etc" and "Stone" that the equipment rules read.
class EquipTables : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        dir = std::filesystem::temp_directory_path() / ("tolvane-equip-" + std::to_string(seed()));
        std::filesystem::create_directories(dir / "dat");
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        // The resolver holds a pointer to this fixture, so DatTool is reset before the folder and
        // the fixture go.
        client::common::dat::DatTool::reset();
        std::filesystem::remove_all(dir);
    }

    void writeTable(const std::string& name, const Json& members) {
        const auto bytes = engine::codec::encodeTableFile(members);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }

    // A piece's attribute is base + (strength - 1) x add: 100 and 10 give 240 at strength 15.
    static Json equipRow(const char* name, int aptitude, double base, double add) {
        return Json{{"name", name}, {"aptitude", aptitude}, {"base", base}, {"add", add}, {"desc", "描述"}};
    }

    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::game::dataCenter::DataCenter& centre() { return hub().data(); }
    static void player(int level, int silver = 0, int vip = 0) {
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->level = level;
        record->yinbi = silver;
        record->vip = vip;
        centre().player = record;
    }

    testsupport::ScopedSession session;
    std::filesystem::path dir;
};

}  // namespace equiptest
