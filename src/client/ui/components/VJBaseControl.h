#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Control.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::components {

// The base of the game's pages, windows and most widgets. It names the atlases it needs and
// builds its content (initUI) only once all of them have loaded; it takes part in page
// switching and the page cache through a few hooks (records it is given come through
// kit::Takes); it defers calls to the next frame (callater); and it keeps static decoration in
// one flattened layer under all its other children.
//
// On every arrival on the stage the on-stage flag is set first. The kit's one-time
// initialisation (initialize()) then runs on the first arrival; every later arrival runs
// reAddToStage() instead.
class VJBaseControl : public engine::ui::Control {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    VJBaseControl();
    ~VJBaseControl() override;

    void dispose() override;

    void addAtlas(const std::string& name);
    void loadAtlas();
    bool atlasLoadComplete() const { return _atlasLoadComplete; }
    // All named atlases are there (at once in loadAtlas() for a control that names none):
    // builds the content and reports the page on the next frame.
    virtual void loadAtlasComplete();
    // Tells the page system this page is ready, once, when this control belongs to the
    // current page.
    virtual void swapPageComplete(bool isFromCache = false);
    Atlas getAtlas(const std::string& name) const;
    virtual void initUI() {}
    // An image of the region on the static layer at (x, y) stage pixels; null (and nothing
    // added) when the atlas has no such region.
    engine::display::Image* addStaticImageMXY(const Atlas& atlas, const std::string& textureName, float x = 0,
                                              float y = 0, float scaleX = 1, float scaleY = 1);

    // The page cache stores this control.
    virtual void addToCache();
    bool inCache() const { return _inCache; }
    // Back on the board from the page cache: reports the page again on the next frame.
    virtual void createFromCache();
    // Every arrival on the stage after the first.
    virtual void reAddToStage();
    // Runs the call on the next frame at which this control is on the stage and has a parent.
    void callater(std::function<void()> fn);

    bool inStage() const { return _inStage; }
    void setInStage(bool value) { _inStage = value; }

    // Set by the page system.
    bool cached = false;
    std::string pageType;
    bool isFullScreen = false;
    // Read by the page system; a page sets it in its constructor.
    bool isNoTopBoard = false;

protected:
    void arriving() override;
    // Null once it was removed (a control that rebuilds all its children).
    engine::display::Sprite* staticImageSprite() const { return _staticImageSprite.get(); }

private:
    void onRemovedFromStage();
    void onFrame();
    void teardown();

    engine::core::NodeRef<engine::display::Sprite> _staticImageSprite;  // our own first child
    bool _arrived = false;
    bool _inStage = false;
    bool _atlasLoadComplete = false;
    bool _isFinishSwaped = false;
    bool _inCache = false;
    bool _released = false;
    std::unique_ptr<std::deque<std::function<void()>>> _callaterFuns;
    engine::core::Connection _frameHook;
    engine::core::Connection _removedHook;
    engine::core::Connection _atlasLoad;  // completes this control once its atlases are loaded
};

}  // namespace client::ui::components
