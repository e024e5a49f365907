#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/ui/components/KLPopUpManager.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Screen.h"
#include "gallery/GalleryCapture.h"
#include "support/RoadFixture.h"

namespace gallery {

// One screen of the gallery in one state: a headless stage with the page system up on the
// development pack's own art, against the local game world. A gallery entry builds its screen
// in the test body; when the body ends the frame is written to the gallery folder as
// "<Screen>__<state>.png" and the layout checks run over it (see GalleryCapture).
//
// The screens are drawn as the game draws them: the game root is composed as the running game
// composes it (its bottom bar, the marquee on the top board, the top bar's info block), a
// player is logged in with figures of the widths a player meets, and a page is reached from the
// home page, so that each page shows with the boards its registration gives it, in the order a
// player finds them on the board. A window opened before any page is shown opens over the page
// the game opens it from.
class GalleryFixture : public testsupport::RoadFixture {
public:
    // Where the pictures and the index page go: $TOLVANE_GALLERY_DIR, else the build's gallery.
    static std::filesystem::path folder();

protected:
    GalleryFixture() { packArt = true; }
    void SetUp() override;
    void TearDown() override;

    // Switches to a registered page and lets it settle (its atlases load, its tweens end). From
    // the login road the player goes through the home page first, as a login takes him there.
    void showPage(const std::string& uiType, const engine::codec::Json& data = nullptr);
    // Opens a window over the current page, as the game does; while no page of the game is up
    // yet, over the page the game opens it from.
    template <class W>
    W& openWindow(std::unique_ptr<W> window) {
        if (onTheLoginRoad()) showPage(pageOpening(typeid(W)));
        auto* shown = client::ui::components::KLPopUpManager::addPopUp(std::move(window));
        settleFrames();
        return *dynamic_cast<W*>(shown);
    }
    // A panel drawn as an opaque background over what lies below it (a full-screen result
    // page, a window the pop-up layer does not hold).
    void modalPanel(engine::display::DisplayObject& panel) { _panels.push_back(&panel); }
    // A window the game lays over everything outside the pop-up layer (a confirm notice on the
    // game root, with its own veil): what the player looks at, so the checks read it alone, as
    // they read the layer of open pop-ups.
    void modalLayer(engine::display::DisplayObject& layer) { _modalLayer = &layer; }
    // Words a picture shows (a label, a stamp, a name written in a face), where they lie in
    // it (its whole area when not given): while it shows, they are checked as a text is.
    void pictureWords(engine::display::DisplayObject& picture, std::string words,
                      std::optional<engine::display::Rectangle> inPicture = std::nullopt);
    // A picture the state must show when it is captured (a fighter's card): it must still be
    // there, shown on the stage, and draw something of its own.
    void mustShow(engine::display::DisplayObject& picture, std::string what);
    // The largest picture shown under an object (a page's panel background); null for none.
    static engine::display::DisplayObject* largestPicture(engine::display::DisplayObject& root);
    // Frames on the manual clock until tweens and delayed builds are done.
    void settleFrames(int ms = 1500) { waitMs(ms); }

private:
    // The login road's pages are up (the game starts on the login page).
    bool onTheLoginRoad() const;
    // The page the game opens a window of this class from (the window's class, unqualified, in
    // the gallery's table); a failure of the entry when the table has none.
    static std::string pageOpening(const std::type_info& window);
    // As a login leaves the player (see GalleryFixture.cpp for his figures).
    void logInThePlayer();
    std::string entryName() const;
    std::vector<GalleryCapture::PictureWords> shownWords() const;
    // The icons on the stage, each a picture the screen asked for; the pictures of words that
    // lie on no button.
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> askedPictures();
    // An icon on the stage still waits for its atlas; the frames until none does.
    bool picturesOnTheirWay();
    void settlePictures();
    static constexpr int MAX_PICTURE_FRAMES = 600;
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> wordPictures();
    void compareAnimatedRedraws(const std::string& name);

    std::unique_ptr<engine::display::Screen> _screen;
    std::vector<engine::display::DisplayObject*> _panels;
    engine::core::NodeRef<engine::display::DisplayObject> _modalLayer;
    struct Words {
        engine::core::NodeRef<engine::display::DisplayObject> picture;
        std::string words;
        std::optional<engine::display::Rectangle> inPicture;
    };
    std::vector<Words> _words;
    std::vector<std::pair<std::string, engine::core::NodeRef<engine::display::DisplayObject>>> _required;
};

}  // namespace gallery

// One gallery entry: a screen in one state. The body puts the screen on the stage; the gallery
// pictures it and checks its layout when the body ends.
#define GALLERY_SCREEN(screen, state) TEST_F(Gallery, screen##__##state)

namespace gallery {
using Gallery = GalleryFixture;
}
