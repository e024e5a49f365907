/*
 * Gives UI tests a headless stage whose time moves when a test asks for it, with real files in a
 * temp folder and a host that records requests. SetUp points the framework's folders, tick source,
 * atlas reader, stage and host at fixture members, and TearDown takes the stage and host away
 * again. Two independent times drive a test: turn() completes file work and advances the stage by
 * one frame, while ticks() moves the manual clock and fires timers. The atlas writers put their
 * files under the same app folder that the file system member is built on.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/app/TempDir.h"
#include "client/common/TimerManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/IUiHost.h"
#include "client/ui/UICacheManager2.h"
#include "client/ui/UiStage.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Graveyard.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "support/ScopedSession.h"

namespace uitest {

// A host that records what the framework asks of the game.
struct RecordingHost : client::ui::IUiHost {
    std::vector<std::string> notices;
    std::vector<std::string> windows;
    int gcCount = 0;
    std::optional<int> level;
    bool guideFinished = false;
    // Refers to the window the stage owns. With no stage set, the notice is still recorded but
    // this keeps its earlier value.
    engine::core::NodeRef<engine::display::DisplayObject> lastWindow;
    // Replaced by each pop notice and not called here, so a test plays the player's confirmation
    // by calling it.
    std::function<void()> lastConfirm;

    void addSystemNotice(const std::string& text) override { notices.push_back(text); }
    engine::display::DisplayObject* addPopNoticeWindow(const std::string& title, const std::string& text,
                                                       std::function<void()> onConfirm) override {
        // Recorded before the stage is looked up, so a request that ends in nullptr still counts.
        // Title "A" with text "B" is stored as "A|B".
        windows.push_back(title + "|" + text);
        lastConfirm = std::move(onConfirm);
        auto* stage = client::ui::UiStage::get();
        if (!stage) return nullptr;
        auto& window = stage->addChild(std::make_unique<engine::display::Sprite>());
        lastWindow = &window;
        return &window;
    }
    void gc(bool) override { ++gcCount; }
    std::optional<int> playerLevel() const override { return level; }
    bool isGuideFinished() const override { return guideFinished; }
};

// A control that records what the framework does with it.
class Probe : public client::ui::components::VJBaseControl {
public:
    explicit Probe(std::vector<std::string> atlases = {}, bool loadOnInit = true)
        : _atlases(std::move(atlases)), _loadOnInit(loadOnInit) {}
    int initUICount = 0;
    void initUI() override { ++initUICount; }

protected:
    void initialize() override {
        // The names are added even when loadOnInit is false; just the load is then left for the
        // test to start.
        for (const auto& a : _atlases) addAtlas(a);
        if (_loadOnInit) loadAtlas();
    }

private:
    std::vector<std::string> _atlases;
    bool _loadOnInit;
};

// A headless stage on a manual clock, real files in a temp folder, fresh framework state.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using client::utils::Constants;
        std::filesystem::create_directories(dir / "app");
        std::filesystem::create_directories(dir / "storage");
        Constants::setFolders(dir / "app", dir / "storage");
        Constants::StageWidth = 640;
        Constants::StageHeight = 960;
        Constants::refreshRatioScreen();
        // Framework ticks become timers on the manual clock, so they fire from ticks() and not
        // from turn().
        client::common::TimerManager::setTickSource(
            [this](int ms, std::function<void()> fn) { return timers.every(ms, std::move(fn)); });
        client::ui::components::UIAtlasManager::setByteReader(
            [this](const std::filesystem::path& file, client::ui::components::UIAtlasManager::BytesCallback done) {
                // The stem drops folder and extension: the .xml and the .atf of "ui_deco" are both
                // logged as "ui_deco". Logging comes before the read, so a read that fails is
                // listed too.
                reads.push_back(file.stem().string());
                // Looks the member up at the time of the call, so a test may replace reader after
                // SetUp and later reads go through the new one.
                return reader(file, std::move(done));
            });
        stage = std::make_unique<engine::display::Stage>(640, 960);
        client::ui::UiStage::set(stage.get());
        client::ui::IUiHost::set(&host);
        resetFramework();
    }
    void TearDown() override {
        // The framework state is reset while the stage and host are still set. Then the stage
        // goes, the graveyard destroys the nodes waiting in it, and the screen is released after
        // both, so it outlives whatever was drawn on it.
        resetFramework();
        stage.reset();
        engine::core::Graveyard::instance().flush();
        frames_.reset();
        client::ui::IUiHost::set(nullptr);
        client::ui::UiStage::set(nullptr);
    }
    // What stays outside the session: the busy overlay and the page system's hooks.
    void resetFramework() {
        client::ui::components::Loading::resetForTests();
        client::ui::GameUI::setBottomBoardFactory({});
        client::ui::GameUI::setNoticeUIClass(std::nullopt);
        client::ui::GameUI::setPageTable(std::nullopt);
    }

    // One loop turn: file completions, then a frame (drawn, once drawFrames was called), then
    // the graveyard.
    void turn() {
        // Completions run first so that their results are there for this turn's frame. The
        // graveyard is flushed last, so a node disposed during the frame exists until the frame
        // has been advanced and drawn.
        deferred.run();
        // Stage time alone: the manual clock stands still here, and no timer becomes due through
        // turns.
        stage->advanceTime(1.0 / 60);
        if (frames_) stage->render(frames_->renderer());
        engine::core::Graveyard::instance().flush();
    }
    // From now on every turn draws its frame as the app does, by the regions that changed, on
    // a headless screen: for a test of what the player sees after a road.
    void drawFrames() {
        if (!frames_) frames_ = engine::display::Screen::headless(640, 960);
        // A fatal assertion leaves this helper but not the calling test; with frames_ still null,
        // turn() goes on without drawing.
        ASSERT_NE(frames_, nullptr);
    }
    // The screen drawFrames draws on (null before).
    engine::display::Screen* frameScreen() const { return frames_.get(); }
    void turns(int n) {
        for (int i = 0; i < n; ++i) turn();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // Due timers are fired after every 100 ms step instead of after one long jump;
            // ticks(10) makes one second in ten steps.
            clock.advance(100);
            timers.fireDue();
        }
    }

    // An atlas as the game ships it: the XML description and a 4 x 4 ATF texture, under the
    // app folder's resources.
    void writeAtlas(const std::string& name, const std::vector<std::string>& regions = {"bg"}, bool withXml = true,
                    bool withTexture = true) {
        writeAtlasAt(client::ui::components::UIAtlasManager::basePathOf(name), regions, withXml, withTexture);
    }
    // The same at a base path below the resources root ("resources/skills/bigskill/x").
    void writeAtlasAt(const std::string& basePath, const std::vector<std::string>& regions, bool withXml = true,
                      bool withTexture = true) {
        // "resources/skills/bigskill/x" becomes app/andResources/resources/skills/bigskill/x, to
        // which .xml and .atf are appended.
        const auto base = dir / "app" / "andResources" / basePath;
        std::filesystem::create_directories(base.parent_path());
        if (withXml) {
            std::ofstream xml(base.string() + ".xml");
            xml << "<TextureAtlas imagePath=\"" << base.filename().string() << ".atf\">";
            for (const auto& r : regions)
                xml << "<SubTexture name=\"" << r << "\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>";
            xml << "</TextureAtlas>";
        }
        if (withTexture) {
            const std::uint8_t block[8] = {0xff, 0xff, 0, 0, 0, 0, 0, 0};
            engine::display::AtfWriter::Data data;
            // The size is given as a power of two: 2 means 4 pixels, so the single block above is
            // the whole picture.
            data.log2Width = 2;
            data.log2Height = 2;
            data.dxt = block;
            const auto bytes = engine::display::AtfWriter::write(data);
            std::ofstream atf(base.string() + ".atf", std::ios::binary);
            atf.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    // The same atlas with a PNG texture (development art) under the texture's name.
    void writePngAtlas(const std::string& name, const std::vector<std::string>& regions = {"bg"}) {
        // Writes the XML alone and leaves the .atf name free for the PNG below, whose content
        // therefore does not match its extension.
        writeAtlas(name, regions, true, false);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xffffffff);
        const auto base = dir / "app" / "andResources" / client::ui::components::UIAtlasManager::basePathOf(name);
        IMG_SavePNG(s, (base.string() + ".atf").c_str());
        SDL_FreeSurface(s);
    }
    void writeFile(const std::string& relative, const std::string& content) {
        const auto path = dir / "app" / "andResources" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(path, std::ios::binary) << content;
    }
    void writeSharedAtlases() {
        for (const auto& shared : client::ui::GameUI::sharedAtlases())
            writeAtlas(shared.name, {"popup_bg", "contentSkin", "btn_close_upskin", "btn_close_downskin"});
    }

    testsupport::ScopedSession session;  // made first, gone last
    TempDir dir;
    engine::app::ManualClock clock;
    // Members are built in the order they are declared: timers need clock, files needs dir and
    // deferred, and reader needs files. Moving one above what it uses would hand it an object that
    // is not built yet.
    engine::app::Timers timers{clock};
    engine::app::DeferredCalls deferred;
    engine::app::FileSystem files{engine::app::Folders{dir / "app", dir / "storage"}, deferred};
    client::ui::components::UIAtlasManager::ByteReader reader = client::ui::components::UIAtlasManager::readerOf(files);
    std::vector<std::string> reads;
    RecordingHost host;
    std::unique_ptr<engine::display::Stage> stage;
    std::unique_ptr<engine::display::Screen> frames_;
};

}  // namespace uitest
