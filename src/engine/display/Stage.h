#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Painter.h"
#include "engine/display/Touch.h"

union SDL_Event;
struct SDL_Renderer;

namespace engine::display {

class Juggler;
class KeptFrame;

// The root of the display list, with the screen's pixel size. The caller drives it: feeds
// input (touch() or SDL events), advances time, renders. Objects disposed during the
// frame are destroyed at the end of render(). The stage knows whether anything that
// shows changed since it was last drawn (an object on it, its size or colour, a touch),
// so a frame that would repeat the last one need not be drawn; and a frame that is drawn
// redraws only the regions whose pixels changed into the picture it keeps (see KeptFrame).
class Stage : public DisplayObjectContainer {
public:
    // How render() draws: the changed regions into the kept picture, then a copy of it (where
    // the target is drawn one to one, else everything); or everything straight to the target.
    enum class Redraw { CHANGED_REGIONS, EVERYTHING };
    // What the caller knows of the renderer's current target when it asks for a frame.
    enum class Target {
        // Nothing: regions are drawn into the kept picture, which is then copied to it whole.
        UNKNOWN,
        // It keeps its pixels between frames but may hold anything: the frame is drawn whole
        // straight onto it, and it stands for the kept picture from then on.
        KEEPS_PIXELS,
        // It keeps its pixels and holds what this stage's last render() left on it (nothing
        // else drew on it since): the changed regions are drawn straight onto it (on a window
        // showing the stage scaled, copied to it from the kept picture where that is exact).
        HOLDS_LAST_FRAME,
    };

    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Raises "resize" when the size changes.
    void setStageSize(int width, int height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    // The frame clock: what it holds is advanced by advanceTime.
    Juggler& juggler() { return *juggler_; }
    // Advances the juggler, then sends "enterFrame" (data: the seconds, a double) to every
    // object on the stage that listens for it.
    void advanceTime(double seconds);
    double elapsed() const { return elapsed_; }

    using DisplayObjectContainer::render;  // drawing into a painter, as any container
    // Draws the list on the stage colour into the renderer's current target, then empties the
    // graveyard.
    void render(SDL_Renderer& renderer, Target target = Target::UNKNOWN);
    const RenderStats& lastStats() const { return stats_; }
    Redraw redraw() const { return redraw_; }
    void setRedraw(Redraw mode);
    // The next frame is drawn whole (what the target showed was lost).
    void redrawAll();
    // Frames drawn whole since the stage was made (lastStats().fullRedraw for each).
    std::uint64_t fullRedraws() const { return fullRedraws_; }
    // True when the picture may differ from the one render() last drew.
    bool needsRender() const { return changed_; }
    // For changes to what is drawn that no display object hears of.
    void markChanged() { changed_ = true; }

    // A touch in stage coordinates: began hit-tests, moved and ended go to the object the
    // touch began on, hover goes to the object under the pointer (and tells the one it left).
    void touch(int id, TouchPhase phase, float x, float y);
    // The mouse wheel turned by that many notches (above 0: away from the player) with the
    // pointer at the stage point: a "wheel" event from the object under it.
    void wheel(float x, float y, float notches);
    // Maps SDL mouse and finger events to touches (mouse: id 0, fingers: 1 and up). Window
    // coordinates are multiplied by the input scale; fingers on a letterboxed window land where
    // the stage is drawn. True when the event was a pointer event.
    bool handleSdlEvent(const SDL_Event& event);
    void setInputScale(float sx, float sy) { inputScaleX_ = sx, inputScaleY_ = sy; }

    // The top-most object at a stage point; the stage itself where nothing else is hit.
    DisplayObject* hitTestStage(Point p);
    DisplayObject* hitTest(Point local) override;

protected:
    void treeChanged() override { changed_ = true; }

private:
    void dispatchTouch(const Touch& changed, DisplayObject& target);
    bool drawsOneToOne(SDL_Renderer& renderer) const;
    void drawEverything(SDL_Renderer& renderer, const DrawList& frame);
    Point fingerPoint(std::uint32_t windowId, float x, float y) const;

    int width_, height_;
    std::uint32_t color_ = 0x000000;
    std::unique_ptr<Juggler> juggler_;
    double elapsed_ = 0;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<KeptFrame> kept_;
    Redraw redraw_ = Redraw::CHANGED_REGIONS;
    std::uint64_t fullRedraws_ = 0;
    RenderStats stats_;
    std::map<int, Touch> touches_;
    core::NodeRef<DisplayObject> hover_;
    float inputScaleX_ = 1, inputScaleY_ = 1;
    bool changed_ = true;
};

}  // namespace engine::display
