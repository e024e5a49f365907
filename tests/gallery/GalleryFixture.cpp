#include "gallery/GalleryFixture.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <functional>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/title/BaseInfoView.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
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
    RoadFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    _screen = engine::display::Screen::headless(640, 960, &error);
    ASSERT_NE(_screen, nullptr) << error;
    if (gameBars) {
        // The bottom bar and the top bar's info block, as the game root sets them up.
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
        client::ui::displays::title::TitleInfoUI::setInfoViewFactory(
            [](const client::ui::displays::title::TitleInfoUI::Atlas& atlas) {
                return std::make_unique<client::ui::displays::title::BaseInfoView>(atlas);
            });
    }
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

void GalleryFixture::pictureWords(engine::display::DisplayObject& picture, std::string words,
                                  std::optional<engine::display::Rectangle> inPicture) {
    _words.push_back({&picture, std::move(words), inPicture});
}

void GalleryFixture::mustShow(engine::display::DisplayObject& picture, std::string what) {
    _required.emplace_back(std::move(what), &picture);
}

std::vector<std::pair<std::string, engine::display::Rectangle>> GalleryFixture::shownWords() const {
    std::vector<std::pair<std::string, engine::display::Rectangle>> shown;
    for (const Words& w : _words) {
        const engine::display::DisplayObject* picture = w.picture.get();
        bool visible = picture && picture->stage();
        for (const engine::display::DisplayObject* o = picture; visible && o; o = o->parent())
            visible = o->visible() && o->alpha() > 0;
        if (!visible) continue;
        if (!w.inPicture) {
            shown.emplace_back(w.words, picture->boundsIn(nullptr));
            continue;
        }
        const auto& r = *w.inPicture;
        const auto a = picture->localToGlobal({r.x, r.y});
        const auto b = picture->localToGlobal({r.right(), r.bottom()});
        shown.emplace_back(w.words, engine::display::Rectangle{std::min(a.x, b.x), std::min(a.y, b.y),
                                                               std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return shown;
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
            ADD_FAILURE() << name << ": animating, frame " << i << " drawn by its changed regions, "
                          << redraws.describe();
    }
}

void GalleryFixture::TearDown() {
    if (_screen && !HasFatalFailure()) {
        engine::testing::validateAll(*stage);
        GalleryCapture capture(*stage, *_screen, float(client::utils::Constants::uiScale()));
        capture.setPictureWords(shownWords());
        std::vector<std::pair<std::string, engine::display::DisplayObject*>> required;
        for (const auto& [what, picture] : _required) required.emplace_back(what, picture.get());
        capture.setRequiredPictures(std::move(required));
        // The busy overlay and the tutorial's mask take the taps around them on purpose.
        std::vector<const engine::display::DisplayObject*> covers;
        for (int i = 0; i < stage->numChildren(); ++i)
            if (const auto* child = stage->getChildAt(i);
                dynamic_cast<const client::ui::components::Loading*>(child) ||
                dynamic_cast<const client::ui::displays::guide::GameGuide*>(child))
                covers.push_back(child);
        capture.setTapCovers(std::move(covers));
        const std::string name = entryName();
        const std::vector<std::string> findings = capture.capture(folder(), name, _panels);
        GalleryIndex::record(folder(), name, findings);
        for (const std::string& f : findings) ADD_FAILURE() << name << ": " << f;
        compareAnimatedRedraws(name);
    }
    _panels.clear();
    _words.clear();
    _required.clear();
    _screen.reset();
    client::ui::displays::title::TitleInfoUI::setInfoViewFactory({});
    RoadFixture::TearDown();
}

}  // namespace gallery
