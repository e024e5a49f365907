#include "gallery/GalleryFixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "gallery/GalleryCapture.h"
#include "engine/testing/RedrawCheck.h"
#include "gallery/GalleryIndex.h"

namespace gallery {

std::filesystem::path GalleryFixture::folder() {
    const char* dir = std::getenv("TOLVANE_GALLERY_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOLVANE_GALLERY_DEFAULT_DIR);
}

void GalleryFixture::SetUp() {
    LoginFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    _screen = engine::display::Screen::headless(640, 960, &error);
    ASSERT_NE(_screen, nullptr) << error;
    startGame();
    settleFrames(500);
}

void GalleryFixture::showPage(const std::string& uiType, const engine::codec::Json& data) {
    ui()->swapPage(uiType);
    const auto* entries = ui()->entriesOf(uiType);
    if (!data.is_null() && entries && !entries->empty()) {
        auto* page = ui()->getUiFromStage(entries->front().cla);
        if (auto* takes = dynamic_cast<client::ui::kit::Takes<engine::codec::Json>*>(page)) takes->setData("", data);
    }
    settleFrames();
}

engine::display::DisplayObject* GalleryFixture::largestPicture(engine::display::DisplayObject& root) {
    engine::display::DisplayObject* best = nullptr;
    float bestArea = 0;
    std::function<void(engine::display::DisplayObject&)> visit = [&](engine::display::DisplayObject& o) {
        if (!o.visible()) return;
        if (dynamic_cast<engine::display::Image*>(&o) || dynamic_cast<engine::display::Scale9Image*>(&o)) {
            const auto r = o.boundsIn(nullptr);
            if (r.width * r.height > bestArea) {
                bestArea = r.width * r.height;
                best = &o;
            }
        }
        if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* child = c->getChildAt(i)) visit(*child);
    };
    visit(root);
    return best;
}

std::string GalleryFixture::entryName() const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised suites carry a prefix and slashes: keep a file name.
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

void GalleryFixture::compareAnimatedRedraws(const std::string& name) {
    // What moves on the screen (clips, tweens, a marquee) changes a little each frame: each of
    // these frames drawn by its changed regions is the frame drawn whole.
    for (int i = 0; i < 6; ++i) {
        waitMs(34);
        engine::testing::validateAll(*stage);
        const auto redraws = engine::testing::compareRedraws(*stage, _screen->renderer());
        if (!redraws.identical())
            ADD_FAILURE() << name << ": animating, frame " << i << " drawn by its changed regions, " << redraws.describe();
    }
}

void GalleryFixture::TearDown() {
    if (_screen && !HasFatalFailure()) {
        engine::testing::validateAll(*stage);
        GalleryCapture capture(*stage, *_screen, float(client::utils::Constants::uiScale()));
        const std::string name = entryName();
        const std::vector<std::string> findings = capture.capture(folder(), name, _panels);
        GalleryIndex::record(folder(), name, findings);
        for (const std::string& f : findings) ADD_FAILURE() << name << ": " << f;
        compareAnimatedRedraws(name);
    }
    _panels.clear();
    _screen.reset();
    LoginFixture::TearDown();
}

}  // namespace gallery
