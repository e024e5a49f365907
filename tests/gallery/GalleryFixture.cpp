#include "gallery/GalleryFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "client/common/image/ResTextureImageBase.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/image/ResTexturePoolItem.h"
#include "client/common/image/ResTexturePoolNeed.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/AtlasItem.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "client/ui/displays/team/DiscipleFostePager.h"
#include "client/ui/displays/title/BaseInfoView.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/RedrawCheck.h"
#include "engine/ui/Button.h"
#include "gallery/GalleryCapture.h"
#include "gallery/GalleryIndex.h"
#include "support/StageSearch.h"

namespace gallery {

std::filesystem::path GalleryFixture::folder() {
    const char* dir = std::getenv("TOLVANE_GALLERY_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOLVANE_GALLERY_DEFAULT_DIR);
}

void GalleryFixture::SetUp() {
    RoadFixture::SetUp();
    if (HasFatalFailure()) return;
    // What the pages remember of the player's last choice outlives a session: every state starts
    // as a new player does, whichever states ran before it in the same process.
    client::ui::displays::team::DiscipleFostePager::selectIndex = 0;
    std::string error;
    _screen = engine::display::Screen::headless(640, 960, &error);
    ASSERT_NE(_screen, nullptr) << error;
    // The top bar's info block as the game root sets it up: the pages under the bar are seen
    // with what the player sees over them.
    client::ui::displays::title::TitleInfoUI::setInfoViewFactory(
        [](const client::ui::displays::title::TitleInfoUI::Atlas& atlas) {
            return std::make_unique<client::ui::displays::title::BaseInfoView>(atlas);
        });
    if (gameBars) {
        // The bottom bar, as the game root sets it up.
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }
    if (marquee) client::ui::GameUI::setNoticeUIClass(client::ui::displays::pop::NoticeUI::pageClass());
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

std::vector<std::pair<std::string, engine::display::DisplayObject*>> GalleryFixture::askedPictures() {
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> asked;
    for (auto* icon : testsupport::allOn<client::common::image::ResTextureImageBase>(*stage))
        asked.emplace_back("the picture of " + icon->datType() + " " + std::to_string(icon->id()), icon);
    return asked;
}

bool GalleryFixture::picturesOnTheirWay() {
    using client::common::image::ResTexturePool;
    using client::common::image::ResTexturePoolNeed;
    if (!ResTexturePool::exists()) return false;
    for (auto* icon : testsupport::allOn<client::common::image::ResTextureImageBase>(*stage)) {
        if (icon->atlasExist()) continue;
        const auto* pool = ResTexturePool::getInstance().getPoolByIndex(icon->poolItem());
        const auto* need = pool ? pool->getNeed(icon->filePath()) : nullptr;
        if (need && need->state() == ResTexturePoolNeed::STATE_ZERO) return true;
    }
    return false;
}

void GalleryFixture::settlePictures() {
    // An icon made as its list is first laid out joins its pool then, and a pool reads its
    // atlases one after another: the frames until each has come (or failed), as the player
    // sees them come a moment after the list.
    for (int frame = 0; frame < MAX_PICTURE_FRAMES; ++frame) {
        engine::testing::validateAll(*stage);
        if (!picturesOnTheirWay()) return;
        turn();
    }
    engine::testing::validateAll(*stage);
}

std::vector<std::pair<std::string, engine::display::DisplayObject*>> GalleryFixture::wordPictures() {
    // The pictures of words by the game's names for them: "text_..." and "txt_..." faces.
    std::map<const engine::display::Texture*, std::string> faces;
    const auto look = [&](const std::shared_ptr<const engine::display::TextureAtlas>& atlas) {
        if (!atlas) return;
        for (const char* prefix : {"text_", "txt_", "btn_txt_"})
            for (const std::string& name : atlas->getNames(prefix))
                // "txt_bg" and its kind are the plates words lie on, not words.
                if (!name.ends_with("bg") && !name.ends_with("Bg"))
                    if (auto texture = atlas->getTexture(name)) faces[texture.get()] = name;
    };
    for (const auto& shared : client::ui::GameUI::sharedAtlases()) look(shared.field());
    for (const auto& item : client::ui::components::UIAtlasManager::getInstance().items()) look(item->atlas);
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> pictures;
    for (auto* image : testsupport::allOn<engine::display::Image>(*stage)) {
        const auto face = image->texture() ? faces.find(image->texture().get()) : faces.end();
        if (face == faces.end()) continue;
        // A button's caption is measured against its skin by the caption check.
        bool onButton = false;
        for (const auto* node = image->parent(); node && !onButton; node = node->parent())
            onButton = dynamic_cast<const engine::ui::Button*>(node) != nullptr;
        if (!onButton) pictures.emplace_back("\"" + face->second + "\"", image);
    }
    return pictures;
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
        settlePictures();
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
        capture.setAskedPictures(askedPictures());
        capture.setWordPictures(wordPictures());
        capture.setModalLayer(_modalLayer.get());
        const std::string name = entryName();
        const std::vector<std::string> findings = capture.capture(folder(), name, _panels);
        GalleryIndex::record(folder(), name, findings);
        for (const std::string& f : findings) ADD_FAILURE() << name << ": " << f;
        compareAnimatedRedraws(name);
    }
    _panels.clear();
    _modalLayer.reset();
    _words.clear();
    _required.clear();
    _screen.reset();
    client::ui::displays::title::TitleInfoUI::setInfoViewFactory({});
    RoadFixture::TearDown();
}

}  // namespace gallery
