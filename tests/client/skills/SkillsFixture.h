#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EffectArt.h"
#include "client/common/Assets.h"
#include "client/common/dat/TableFolder.h"
#include "client/frelk/ClipFixture.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/core/Graveyard.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/ScopedSession.h"

namespace skills {

// Real app and storage folders (and tables), a headless stage whose frame clock the clips run
// on, and a resource reader that records every address it is asked for and can fail a file
// (named by its path below the resource folder) a given number of times.
class SkillsFixture : public client::test::TableFolder {
protected:
    testsupport::ScopedSession session;

    void SetUp() override {
        TableFolder::SetUp();
        files.emplace(engine::app::Folders{appDir(), storageDir()}, deferred);
        real = client::ui::components::UIAtlasManager::readerOf(*files);
        client::skills::battle::BattleRes::setFileReader([this](const std::filesystem::path& file,
                                                                const std::string& url,
                                                                client::skills::battle::BattleRes::BytesCallback done) {
            const std::string name = file.lexically_relative(appDir() / "andResources").generic_string();
            reads.push_back(name);
            urls.push_back(url);
            if (auto f = failures.find(name); f != failures.end() && f->second > 0) {
                --f->second;
                // A path that leaves the folder: refused on a later turn, like an I/O error.
                return files->readBytesAsync(engine::app::Folder::App, "../missing", std::move(done));
            }
            return real(file, std::move(done));
        });
        client::utils::Constants::StageWidth = 640;
        client::utils::Constants::StageHeight = 960;
        client::utils::Constants::refreshRatioScreen();
        stage = std::make_unique<engine::display::Stage>(640, 960);
        client::ui::UiStage::set(stage.get());
        container = &stage->addChild(std::make_unique<engine::display::Sprite>());
    }
    void TearDown() override {
        client::ui::UiStage::set(nullptr);
        stage.reset();
        engine::core::Graveyard::instance().flush();
        client::skills::battle::BattleRes::setFileReader({});
        client::common::Assets::reset();
        TableFolder::TearDown();
    }

    std::filesystem::path resource(const std::string& relative) const { return appDir() / "andResources" / relative; }
    void writeFile(const std::string& relative, const std::string& content) {
        const auto path = resource(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    void writeBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        writeFile(relative, std::string(bytes.begin(), bytes.end()));
    }
    // A 16 x 16 ATF texture.
    static std::vector<std::uint8_t> atf16() {
        static const std::vector<std::uint8_t> blocks(16 * 8, 0);
        engine::display::AtfWriter::Data data;
        data.log2Width = 4;
        data.log2Height = 4;
        data.dxt = blocks;
        return engine::display::AtfWriter::write(data);
    }
    // An atlas "texture/<name>" with 8 x 8 regions of those names.
    void writeAtlas(const std::string& name, const std::vector<std::string>& regions) {
        std::string xml = "<TextureAtlas imagePath='x.png'>";
        for (const auto& r : regions) xml += "<SubTexture name='" + r + "' x='0' y='0' width='8' height='8'/>";
        writeFile("texture/" + name + ".xml", xml + "</TextureAtlas>");
        writeBytes("texture/" + name + ".atf", atf16());
    }
    // A clip "<base>-clipData.xml" of `frames` frames beside its texture "<base>.atf".
    void writeClip(const std::string& base, int frames = 3) {
        writeFile(base + "-clipData.xml", clips::steppingClip(frames));
        writeBytes(base + ".atf", clips::atf256());
    }

    // The development pack's effect clips and sheets, drawn without labels.
    void writeDevelopmentEffects() {
        const auto report = respack::writeEffectArt(appDir() / "andResources", "/no/such/font.ttf");
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }

    // File completions until none is left.
    void pump() {
        for (int i = 0; i < 100 && !deferred.empty(); ++i) deferred.run();
    }
    void turn() { deferred.run(); }
    // Frames of the frame clock, then the end of the frame.
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            stage->advanceTime(seconds);
            engine::core::Graveyard::instance().flush();
        }
    }

    engine::app::DeferredCalls deferred;
    std::optional<engine::app::FileSystem> files;
    client::ui::components::UIAtlasManager::ByteReader real;
    std::vector<std::string> reads;
    std::vector<std::string> urls;
    std::map<std::string, int> failures;
    std::unique_ptr<engine::display::Stage> stage;
    // Where the clips under test draw.
    engine::display::Sprite* container = nullptr;
};

}  // namespace skills
