/*
 * Gives table tests a throwaway folder tree and helpers that place encoded tables in it. SetUp
 * creates the tree, points Constants at it and then resets DatTool; a test writes its tables after
 * that and the code under test finds them through those folders. A derived fixture that overrides
 * SetUp or TearDown has to call the ones here as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "client/common/dat/DatTool.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

namespace client::test {

// A fixture with real app and storage folders in a temp dir, so tables are found the way
// the game finds them. Every test starts from empty table caches.
class TableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes that run side by side out of each other's
        // folders.
        std::random_device seed;
        root = std::filesystem::temp_directory_path() / ("tolvane-dat-" + std::to_string(seed()));
        std::filesystem::create_directories(datDir(appDir()));
        std::filesystem::create_directories(datDir(storageDir()));
        utils::Constants::setFolders(appDir(), storageDir());
        common::dat::DatTool::reset();
    }

    void TearDown() override {
        common::dat::DatTool::reset();
        utils::Constants::reset();
        // The folder settings are cleared before the tree is deleted, so Constants does not go on
        // pointing at a missing folder.
        utils::Constants::setFolders({}, {});
        std::filesystem::remove_all(root);
    }

    std::filesystem::path appDir() const { return root / "app"; }
    std::filesystem::path storageDir() const { return root / "storage"; }
    static std::filesystem::path datDir(const std::filesystem::path& base) { return base / "andResources" / "dat"; }

    void writeTable(const std::string& name, const engine::codec::Json& members, bool compress = true,
                    const std::filesystem::path& base = {}) {
        writeBytes(name, engine::codec::encodeTableFile(members, compress), base);
    }

    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes,
                    const std::filesystem::path& base = {}) {
        // An empty base means the app folder. Opening truncates, so writing a name twice replaces
        // the first table.
        std::ofstream out(datDir(base.empty() ? appDir() : base) / (name + ".dat"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root;
};

}  // namespace client::test
