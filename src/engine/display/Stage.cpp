#include "engine/display/Stage.h"

#include <SDL.h>

#include "engine/core/Graveyard.h"
#include "engine/display/EventType.h"
#include "engine/display/Juggler.h"
#include "engine/display/KeptFrame.h"
#include "engine/display/TouchEvent.h"

namespace engine::display {

namespace {
// Whether the renderer draws on a window that shows a stage of this size scaled to it (its
// logical size).
bool showsScaled(SDL_Renderer& renderer, int width, int height) {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(&renderer, &w, &h);
    return SDL_GetRenderTarget(&renderer) == nullptr && w == width && h == height;
}
}  // namespace

Stage::Stage(int width, int height)
    : width_(width), height_(height), juggler_(std::make_unique<Juggler>()), kept_(std::make_unique<KeptFrame>()) {}

Stage::~Stage() = default;

void Stage::setStageSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    changed_ = true;
    dispatchEventWith(EventType::RESIZE);
}

void Stage::setColor(std::uint32_t rgb) {
    if (color_ == rgb) return;
    color_ = rgb;
    changed_ = true;
}

void Stage::advanceTime(double seconds) {
    if (seconds < 0) seconds = 0;
    elapsed_ += seconds;
    juggler_->advanceTime(seconds);
    std::vector<core::NodeRef<DisplayObject>> listeners;
    std::vector<DisplayObject*> todo{this};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        if (o->hasEventListener(EventType::ENTER_FRAME)) listeners.emplace_back(o);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = c->numChildren() - 1; i >= 0; --i) todo.push_back(c->getChildAt(i));
    }
    for (auto& ref : listeners)
        if (auto* o = ref.get(); o && o->stage() == this) o->dispatchEventWith(EventType::ENTER_FRAME, seconds);
}

void Stage::setRedraw(Redraw mode) {
    redraw_ = mode;
    changed_ = true;
}

void Stage::redrawAll() {
    kept_->invalidate();
    changed_ = true;
}

void Stage::render(SDL_Renderer& renderer, Target target) {
    if (!painter_ || &painter_->renderer() != &renderer) painter_ = std::make_unique<Painter>(renderer);
    // Cleared first: what changes while the list is drawn shows in the next frame.
    changed_ = false;
    painter_->begin();
    painter_->pushState();
    painter_->prependMatrix(transformationMatrix());
    painter_->multiplyAlpha(alpha());
    if (visible()) DisplayObjectContainer::render(*painter_);
    painter_->popState();
    painter_->finish();
    DrawList frame = painter_->takeFrame();
    stats_ = {};
    stats_.objectsVisited = painter_->objectsVisited();
    // Regions need the kept picture, which stands for a target drawn one to one; a frame drawn
    // past it leaves it as it was, still the picture of the frame it remembers. A target that
    // keeps its pixels is the kept picture itself.
    const bool oneToOne = drawsOneToOne(renderer);
    // A window that shows the stage scaled (its logical size) takes the kept picture, drawn
    // one to one by regions, as a scaled copy.
    const bool regions = redraw_ == Redraw::CHANGED_REGIONS && (oneToOne || showsScaled(renderer, width_, height_));
    if (regions && oneToOne && target != Target::UNKNOWN) {
        kept_->drawOnTarget(renderer, frame, width_, height_, color_, stats_, target == Target::HOLDS_LAST_FRAME);
    } else if (!regions) {
        drawEverything(renderer, frame);
    } else if (!kept_->draw(renderer, frame, width_, height_, color_, stats_, target == Target::HOLDS_LAST_FRAME)) {
        if (oneToOne)
            kept_->drawWholeSeen(renderer, frame, width_, height_, color_, stats_);
        else
            drawEverything(renderer, frame);
    }
    if (regions)
        kept_->remember(std::move(frame));
    else
        kept_->leaveTarget();
    if (stats_.fullRedraw) ++fullRedraws_;
    core::Graveyard::instance().flush();
}

bool Stage::drawsOneToOne(SDL_Renderer& renderer) const {
    int w = 0, h = 0;
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport{};
    SDL_GetRendererOutputSize(&renderer, &w, &h);
    SDL_RenderGetScale(&renderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(&renderer, &viewport);
    return w == width_ && h == height_ && scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 &&
           viewport.w == w && viewport.h == h;
}

void Stage::drawEverything(SDL_Renderer& renderer, const DrawList& frame) {
    KeptFrame::drawWhole(renderer, frame, double(width_) * height_, color_, stats_);
}

DisplayObject* Stage::hitTest(Point local) {
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    if (hit) return hit;
    return visible() && touchable() ? this : nullptr;
}

DisplayObject* Stage::hitTestStage(Point p) { return hitTest(transformationMatrix().inverted().transform(p)); }

void Stage::touch(int id, TouchPhase phase, float x, float y) {
    // What a touch changes is drawn in the frame after it, even when it reaches no setter.
    changed_ = true;
    auto it = touches_.find(id);
    Touch t;
    if (it != touches_.end()) t = it->second;
    t.id = id;
    t.previousGlobalX = it != touches_.end() ? t.globalX : x;
    t.previousGlobalY = it != touches_.end() ? t.globalY : y;
    t.globalX = x;
    t.globalY = y;
    t.phase = phase;
    t.timestamp = elapsed_;

    if (phase == TouchPhase::HOVER) {
        DisplayObject* target = hitTestStage({x, y});
        t.target = target;
        core::NodeRef<DisplayObject> previous = hover_;
        hover_ = target;
        if (target) dispatchTouch(t, *target);
        // The object the pointer left learns it through a touch that is no longer over it.
        if (auto* old = previous.get(); old && !(previous == hover_)) dispatchTouch(t, *old);
        return;
    }
    if (phase == TouchPhase::BEGAN) {
        t.target = hitTestStage({x, y});
        touches_[id] = t;
    } else if (it == touches_.end()) {
        return;  // moved or ended without a beginning
    } else if (phase == TouchPhase::ENDED) {
        touches_.erase(it);
    } else {
        it->second = t;
    }
    if (auto* target = t.target.get()) dispatchTouch(t, *target);
}

void Stage::wheel(float x, float y, float notches) {
    changed_ = true;
    if (DisplayObject* target = hitTestStage({x, y})) {
        core::Event e(EventType::WHEEL, notches, true);
        target->dispatchEvent(e);
    }
}

void Stage::dispatchTouch(const Touch& changed, DisplayObject& target) {
    std::vector<Touch> all{changed};
    for (const auto& [id, other] : touches_) {
        if (id == changed.id) continue;
        Touch s = other;
        s.phase = TouchPhase::STATIONARY;
        all.push_back(s);
    }
    TouchEvent e(std::move(all));
    target.dispatchEvent(e);
}

// Fingers come normalised to the whole window. Where the window's renderer draws the stage
// letterboxed (a logical size), the same mapping that SDL applies to the mouse places them;
// without a window (headless) the stage spans the whole surface.
Point Stage::fingerPoint(std::uint32_t windowId, float x, float y) const {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    int logicalW = 0, logicalH = 0;
    if (renderer) SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    if (logicalW <= 0 || logicalH <= 0) return {x * float(width_), y * float(height_)};
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer, int(x * float(windowW)), int(y * float(windowH)), &lx, &ly);
    return {lx * inputScaleX_, ly * inputScaleY_};
}

bool Stage::handleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept picture went with the renderer's targets.
            redrawAll();
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            touch(0, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::BEGAN : TouchPhase::ENDED,
                  float(event.button.x) * inputScaleX_, float(event.button.y) * inputScaleY_);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            touch(0, (event.motion.state & SDL_BUTTON_LMASK) ? TouchPhase::MOVED : TouchPhase::HOVER,
                  float(event.motion.x) * inputScaleX_, float(event.motion.y) * inputScaleY_);
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float notches =
                float(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            wheel(float(x) * inputScaleX_, float(y) * inputScaleY_, notches);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                               : event.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                            : TouchPhase::MOVED;
            const Point p = fingerPoint(event.tfinger.windowID, event.tfinger.x, event.tfinger.y);
            touch(int(event.tfinger.fingerId) + 1, phase, p.x, p.y);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::display
