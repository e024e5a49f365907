// A fight report as the server pushes it, played on the fight page at full speed on a manual
// clock until the page moves on or a minute of play has passed. Whatever numbers the report
// holds, the playback must neither crash, nor overflow, nor hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "client/Session.h"
#include "client/common/TimerManager.h"
#include "client/fight/FightPage2.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/Constants.h"
#include "engine/app/DeferredCalls.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/codec/Json.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "support/Atlases.h"

namespace {

namespace fs = std::filesystem;

constexpr int STEP_MS = 100;
constexpr int MAX_STEPS = 600;

// The page's world, made once: folders with the fight's atlases, the clocks and the stage.
struct World {
    fs::path dir = fs::temp_directory_path() / ("tolvane-fuzz-fight-" + std::to_string(::getpid()));
    client::Session session;
    engine::app::ManualClock clock;
    engine::app::Timers timers{clock};
    engine::app::DeferredCalls deferred;
    std::unique_ptr<engine::app::FileSystem> files;
    std::unique_ptr<engine::display::Stage> stage;

    World() {
        using client::utils::Constants;
        engine::core::Trace::setEnabled(false);
        fs::remove_all(dir);
        testsupport::writeFightAtlases(dir / "app" / "andResources" / "resources");
        fs::create_directories(dir / "storage");
        Constants::setFolders(dir / "app", dir / "storage");
        Constants::StageWidth = 640;
        Constants::StageHeight = 960;
        Constants::refreshRatioScreen();
        files = std::make_unique<engine::app::FileSystem>(engine::app::Folders{dir / "app", dir / "storage"}, deferred);
        client::common::TimerManager::setTickSource(
            [this](int ms, std::function<void()> fn) { return timers.every(ms, std::move(fn)); });
        client::ui::components::UIAtlasManager::setByteReader(client::ui::components::UIAtlasManager::readerOf(*files));
        client::fight::asset::AssetsManage::setFileReader(client::ui::components::UIAtlasManager::readerOf(*files));
        stage = std::make_unique<engine::display::Stage>(640, 960);
        client::ui::UiStage::set(stage.get());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World& world = *new World();
    auto parsed = engine::codec::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    client::net::data::fight::FightReport report;
    try {
        report.fromObject(*parsed.value);
    } catch (const std::exception&) {
        return 0;  // not a report: refused before any playback
    }
    auto& page = world.stage->addChild(std::make_unique<client::fight::FightPage2>());
    page.setData("", report);
    for (int step = 0; step < MAX_STEPS && !page.routed(); ++step) {
        world.clock.advance(STEP_MS);
        world.timers.fireDue();
        world.deferred.run();
        world.stage->advanceTime(STEP_MS / 1000.0);
        engine::core::Graveyard::instance().flush();
    }
    page.removeFromParent(true);
    engine::core::Graveyard::instance().flush();
    return 0;
}
