#include "gallery/GalleryCapture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/testing/RedrawCheck.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/PopUpManager.h"
#include "gallery/LayoutChecks.h"
#include "gallery/LayoutSnapshot.h"

namespace gallery {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

// Hides objects for one render and shows them again when it goes.
class Hidden {
public:
    Hidden() = default;
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;
    ~Hidden() {
        for (DisplayObject* o : _hidden) o->setVisible(true);
    }
    void hide(DisplayObject& o) {
        if (!o.visible()) return;
        o.setVisible(false);
        _hidden.push_back(&o);
    }
    // Every text below an object.
    void hideTexts(DisplayObject& o) {
        if (dynamic_cast<engine::display::TextField*>(&o)) return hide(o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (DisplayObject* child = c->getChildAt(i)) hideTexts(*child);
    }
    // Whatever is drawn before (below) the object, at every level up to the stage.
    void hideBelow(DisplayObject& o) {
        for (DisplayObject* node = &o; node->parent(); node = node->parent()) {
            DisplayObjectContainer& parent = *node->parent();
            for (int i = 0; i < parent.numChildren() && parent.getChildAt(i) != node; ++i)
                if (DisplayObject* sibling = parent.getChildAt(i)) hide(*sibling);
        }
    }

private:
    std::vector<DisplayObject*> _hidden;
};

// Shown along its whole chain of parents up to the stage, and not faded out.
bool shownOnStage(const DisplayObject& o) {
    if (!o.stage()) return false;
    for (const DisplayObject* node = &o; node; node = node->parent())
        if (!node->visible() || node->alpha() <= 0) return false;
    return true;
}

// Below `top` and not cut away by a clipping ancestor (a row scrolled out of its list): where
// the player could see it.
bool visibleUnder(const DisplayObject& o, const DisplayObject& top) {
    Rectangle area = o.boundsIn(nullptr);
    // An object of no size yet (an icon whose picture never came) stands at its own origin.
    const bool sized = !area.isEmpty();
    if (!sized) {
        const auto origin = o.localToGlobal({0, 0});
        area = {origin.x, origin.y, 0, 0};
    }
    bool under = false;
    for (const DisplayObject* node = o.parent(); node; node = node->parent()) {
        if (node == &top) under = true;
        if (const auto& clip = node->clipRect()) {
            const auto a = node->localToGlobal({clip->x, clip->y});
            const auto b = node->localToGlobal({clip->right(), clip->bottom()});
            const Rectangle shown{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            if (!sized) {
                if (area.x < shown.x || area.y < shown.y || area.x >= shown.right() || area.y >= shown.bottom())
                    return false;
                continue;
            }
            area = area.intersection(shown);
            if (area.isEmpty()) return false;
        }
    }
    return under || &o == &top;
}

// At or below one of the objects.
bool underAny(const DisplayObject& o, const std::vector<const DisplayObject*>& roots) {
    for (const DisplayObject* node = &o; node; node = node->parent())
        if (std::find(roots.begin(), roots.end(), node) != roots.end()) return true;
    return false;
}

void append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

GalleryCapture::GalleryCapture(engine::display::Stage& stage, engine::display::Screen& screen, float designScale)
    : _stage(stage), _screen(screen), _designScale(designScale) {}

void GalleryCapture::render() {
    engine::testing::validateAll(_stage);
    // Every picture is drawn by its changed regions and again whole: the two must not differ.
    const auto redraws = engine::testing::compareRedraws(_stage, _screen.renderer());
    if (!redraws.identical()) _redrawFindings.push_back("drawn by its changed regions, " + redraws.describe());
}

std::vector<std::string> GalleryCapture::capture(const std::filesystem::path& folder, const std::string& name,
                                                 const std::vector<DisplayObject*>& modalPanels) {
    std::vector<std::string> findings;
    _redrawFindings.clear();
    std::filesystem::create_directories(folder);
    render();
    std::string error;
    if (!engine::display::Screen::savePng(_screen.renderer(), (folder / (name + ".png")).string(), &error))
        findings.push_back(error);
    auto shown = engine::display::Screen::readPixels(_screen.renderer());

    // A window open: its layer is what the player looks at.
    DisplayObject* top = &_stage;
    std::vector<DisplayObject*> panels = modalPanels;
    if (_modalLayer) {
        top = _modalLayer;
    } else if (auto* popUps = engine::ui::PopUpManager::instance(); popUps && popUps->popUpCount() > 0) {
        top = &popUps->layer();
        for (DisplayObject* window : popUps->popUps()) panels.push_back(window);
    }
    LayoutSnapshot snapshot =
        snapshotOf(_stage, *top, std::vector<const DisplayObject*>(panels.begin(), panels.end()), _designScale);
    for (const auto& [words, area, picture] : _pictureWords) {
        LayoutSnapshot::Text t;
        t.text = words;
        t.ink = t.box = area;
        t.picture = true;
        t.object = picture;
        // Drawn where its picture is drawn.
        for (const auto& cover : snapshot.covers)
            if (cover.object == picture) t.order = cover.order;
        snapshot.texts.push_back(std::move(t));
    }
    for (const auto& [what, object] : _requiredPictures) {
        LayoutSnapshot::Picture picture{object ? what : what + " (gone)",
                                        object ? object->boundsIn(nullptr) : Rectangle{},
                                        object && shownOnStage(*object)};
        if (shown && !picture.shown) {
            append(findings, checks::drawnPicture(picture, *shown, *shown));
        } else if (shown) {
            // The frame again without the picture: what the picture itself draws.
            Hidden it;
            it.hide(*object);
            render();
            if (auto without = engine::display::Screen::readPixels(_screen.renderer()))
                append(findings, checks::drawnPicture(picture, *shown, *without));
        }
    }
    // Every picture the screen asked for that the player could see is drawn: an icon whose
    // texture never came leaves an empty frame.
    for (const auto& [what, object] : _askedPictures) {
        if (!object || !shownOnStage(*object) || !visibleUnder(*object, *top) || !shown) continue;
        const LayoutSnapshot::Picture picture{what, object->boundsIn(nullptr), true};
        Hidden it;
        it.hide(*object);
        render();
        if (auto without = engine::display::Screen::readPixels(_screen.renderer()))
            append(findings, checks::drawnPicture(picture, *shown, *without));
    }
    std::vector<LayoutSnapshot::Caption> wordPictures;
    for (const auto& [what, object] : _wordPictures)
        if (object && shownOnStage(*object) && visibleUnder(*object, *top))
            wordPictures.push_back({what, object->boundsIn(nullptr), object});
    if (shown) append(findings, checks::wordPictureContrast(wordPictures, *shown));
    append(findings, checks::glyphs(snapshot));
    append(findings, checks::placement(snapshot));
    append(findings, checks::overlaps(snapshot));
    append(findings, checks::tapTargets(snapshot));
    hitTestTargets(_stage, snapshot, _tapCovers);
    append(findings, checks::tapsReachTargets(snapshot));
    // A window's buttons may lie on its frame, as its design puts them.
    if (top == &_stage) append(findings, checks::straddles(snapshot));
    // The frame without its words (the texts and the pictures of words): where they show.
    engine::display::Screen::SurfacePtr unwritten;
    {
        Hidden words;
        words.hideTexts(*top);
        for (const auto& t : snapshot.texts)
            if (t.picture && t.object) words.hide(const_cast<DisplayObject&>(*t.object));
        render();
        unwritten = engine::display::Screen::readPixels(_screen.renderer());
    }
    if (shown && unwritten) append(findings, checks::unseen(snapshot, *shown, *unwritten));
    // Each picture over a text or a target, hidden for a frame (what it draws there), and
    // hidden with the texts below it (what they draw there).
    for (const auto& cover : snapshot.covers) {
        if (!shown || !unwritten || underAny(*cover.object, _tapCovers)) continue;
        const std::vector<const LayoutSnapshot::Text*> texts = checks::textsBelow(snapshot, cover);
        if (texts.empty() && !checks::targetsBelow(snapshot, cover)) continue;
        Hidden it;
        it.hide(const_cast<DisplayObject&>(*cover.object));
        render();
        auto without = engine::display::Screen::readPixels(_screen.renderer());
        for (const LayoutSnapshot::Text* t : texts) it.hide(const_cast<DisplayObject&>(*t->object));
        render();
        auto bare = engine::display::Screen::readPixels(_screen.renderer());
        if (without && bare) append(findings, checks::covered(snapshot, cover, {*shown, *unwritten, *without, *bare}));
    }
    {
        Hidden texts;
        texts.hideTexts(*top);
        for (const auto& caption : snapshot.captions) texts.hide(*caption.object);
        render();
        if (auto behind = engine::display::Screen::readPixels(_screen.renderer())) {
            append(findings, checks::contrast(snapshot, *behind));
            append(findings, checks::markupContrast(snapshot, *behind));
            if (shown) append(findings, checks::captionContrast(snapshot, *shown, *behind));
        }
    }
    const std::uint32_t stageColor = _stage.color();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        LayoutSnapshot one = snapshot;
        one.panels = {snapshot.panels[i]};
        Hidden below;
        below.hideBelow(*panels[i]);
        _stage.setColor(0x000000);
        render();
        auto onBlack = engine::display::Screen::readPixels(_screen.renderer());
        _stage.setColor(0xffffff);
        render();
        auto onWhite = engine::display::Screen::readPixels(_screen.renderer());
        if (onBlack && onWhite) append(findings, checks::opaquePanels(one, *onBlack, *onWhite));
    }
    _stage.setColor(stageColor);
    append(findings, std::move(_redrawFindings));
    return findings;
}

}  // namespace gallery
