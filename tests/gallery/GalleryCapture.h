#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Rectangle.h"

namespace engine::display {
class DisplayObject;
class Screen;
class Stage;
}  // namespace engine::display

namespace gallery {

// Renders the stage as it stands into "<folder>/<name>.png" and runs the layout checks over it:
// the texts, tap targets and modal panels of the topmost layer (a modal layer, the open windows,
// or the whole stage), each modal window's background and the panels named by `modalPanels`. Returns the
// findings, one line each (empty: the screen keeps every rule). Each picture it renders is drawn
// by its changed regions and compared with the same picture drawn whole.
class GalleryCapture {
public:
    GalleryCapture(engine::display::Stage& stage, engine::display::Screen& screen, float designScale);

    std::vector<std::string> capture(const std::filesystem::path& folder, const std::string& name,
                                     const std::vector<engine::display::DisplayObject*>& modalPanels);
    // Words that pictures show: the words, their stage rectangle and the picture that shows
    // them. They are checked with the texts for where they lie, what they overlap and what is
    // drawn over them.
    struct PictureWords {
        std::string words;
        engine::display::Rectangle area;
        const engine::display::DisplayObject* picture = nullptr;
    };
    void setPictureWords(std::vector<PictureWords> words) { _pictureWords = std::move(words); }

    // Pictures the screen must show (null: gone), each checked to be drawn in the frame.
    void setRequiredPictures(std::vector<std::pair<std::string, engine::display::DisplayObject*>> pictures) {
        _requiredPictures = std::move(pictures);
    }
    // Pictures the screen asked for (an icon that loads its texture): each one the player could
    // see (shown, on the layer looked at, not scrolled away behind a clip) must be drawn.
    void setAskedPictures(std::vector<std::pair<std::string, engine::display::DisplayObject*>> pictures) {
        _askedPictures = std::move(pictures);
    }
    // Pictures of words that lie on no button (headings, tab captions): their words must stand
    // out from their ground.
    void setWordPictures(std::vector<std::pair<std::string, engine::display::DisplayObject*>> pictures) {
        _wordPictures = std::move(pictures);
    }

    // Objects that take taps on purpose (the busy overlay, the tutorial's mask): a tap target
    // below one is not looked at.
    void setTapCovers(std::vector<const engine::display::DisplayObject*> covers) { _tapCovers = std::move(covers); }

    // A window the game lays over the whole screen outside the pop-up layer (a confirm notice on
    // the game root, with its own veil): when set, it is the layer looked at, above open pop-ups.
    void setModalLayer(engine::display::DisplayObject* layer) { _modalLayer = layer; }

private:
    void render();

    std::vector<std::string> _redrawFindings;
    std::vector<PictureWords> _pictureWords;
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> _requiredPictures;
    std::vector<const engine::display::DisplayObject*> _tapCovers;
    engine::display::DisplayObject* _modalLayer = nullptr;
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> _askedPictures;
    std::vector<std::pair<std::string, engine::display::DisplayObject*>> _wordPictures;
    engine::display::Stage& _stage;
    engine::display::Screen& _screen;
    float _designScale;
};

}  // namespace gallery
