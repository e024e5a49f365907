#pragma once

#include <cstdint>

#include "engine/display/FrameDiff.h"
#include "engine/display/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::display {

// The last picture the stage drew, kept in a texture of the target's size, so that a frame
// draws only what changed (see FrameDiff) into it and then copies it to the target whole; or,
// on a target that keeps its pixels, kept by the target itself, which the changes are drawn on.
// The picture is the one a full redraw would give, byte for byte on the software renderer.
class KeptFrame {
public:
    KeptFrame();
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // Draws a frame on a renderer whose current target is `width` x `height` pixels drawn one
    // to one: the changed regions into the kept picture (the whole frame when the kept picture
    // cannot be trusted: the first frame, a new renderer, size or background colour), then the
    // copy to the target. False when the frame is better drawn whole straight to the target
    // (its change covers most of the picture, on a target drawn one to one) or no kept texture
    // can be made: the caller draws it so, and the kept picture is redrawn whole the next time
    // it is used. A target of another size (a window showing the stage scaled) takes the copy
    // scaled, smoothly; when `holdsLast` (the target kept its pixels and still holds what the
    // last draw() copied to it) only the changed regions are copied again where the scaled copy
    // of a region gives the pixels of the whole copy, and the stats name them (in the target's
    // pixels) as the regions changed on the target.
    bool draw(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
              RenderStats& stats, bool holdsLast = false);
    // Draws a frame straight onto a target that keeps its pixels, without the kept texture:
    // only the changed regions when `holdsLast` (the target still holds what the last
    // drawOnTarget() left on it, on this renderer at this size and colour), else the frame
    // whole. Either way the target then holds the frame.
    void drawOnTarget(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
                      RenderStats& stats, bool holdsLast);
    // Draws the frame given to the last draw() whole on the renderer's target, as drawWhole
    // does, leaving out the pieces that opaque pieces after them paint over (on a GPU as well).
    void drawWholeSeen(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
                       RenderStats& stats);
    // Remembers the frame given to the last draw() as the one on the target, whoever drew it.
    void remember(DrawList&& frame) { diff_.remember(std::move(frame)); }
    // The next draw draws everything (the kept texture's contents were lost). A frame drawn
    // past draw() needs none: each draw copies the kept picture whole.
    void invalidate() {
        diff_.forget();
        onTarget_ = false;
        copied_ = false;
    }
    // A frame was drawn on the target past drawOnTarget() and draw(): the next one draws it
    // whole, or copies the kept picture whole.
    void leaveTarget() {
        onTarget_ = false;
        copied_ = false;
    }

    // Clears the renderer's current target to the colour and draws every run of the frame on it.
    static void drawWhole(SDL_Renderer& renderer, const DrawList& frame, double targetPixels, std::uint32_t rgb,
                          RenderStats& stats);
    // The same for the first `runs` runs only.
    static void paint(SDL_Renderer& renderer, const DrawList& frame, std::size_t runs, double targetPixels,
                      std::uint32_t rgb, RenderStats& stats);

    // Drops the kept textures of a renderer that is going away (TextureSource::forgetRenderer).
    static void forgetRenderer(SDL_Renderer* renderer);

    // A change covering more than this share of the picture is drawn as a full redraw.
    static constexpr double FULL_REDRAW_SHARE = 0.6;

private:
    // Makes the renderer and size those of the kept pictures, dropping them when they change.
    void bind(SDL_Renderer& renderer, int width, int height);
    bool ensureTexture(SDL_Renderer& renderer, int width, int height);
    // Draws the frame's base runs (FrameDiff::baseRuns) into the base picture; false when it
    // cannot be made.
    bool drawBase(SDL_Renderer& renderer, const DrawList& frame, RenderStats& stats);
    // The base picture the regions of this frame take their pixels from: drawn when it is new,
    // the renderer's target as it was after. False, with the base dropped, when it cannot be
    // made: the frame is then drawn whole.
    bool baseReady(SDL_Renderer& renderer, const DrawList& frame, RenderStats& stats);
    void drawRegions(SDL_Renderer& renderer, const DrawList& frame, const DamageRegions& damage, RenderStats& stats);
    // Copies the changed regions of the kept picture, scaled, to a window of `outW` x `outH`
    // pixels that holds the last copy; false, with nothing copied, where the copy of a region
    // could differ from that part of a whole copy.
    bool copyChanged(SDL_Renderer& renderer, const DamageRegions& damage, int outW, int outH, RenderStats& stats);
    // Submits the run, cut to the region (null: not cut), without its pieces that the diff
    // finds hidden there; `firstPiece` counts the pieces of the runs before it.
    static std::size_t piecesIn(const DrawList& frame);
    void submitSeen(SDL_Renderer& renderer, const MeshBatch& run, std::size_t firstPiece, const SDL_Rect& region,
                    bool cut, RenderStats& stats);
    void dropTexture();

    SDL_Texture* texture_ = nullptr;
    // The picture of the frame's first runs alone, on the background colour, where the
    // regions take their pixels from instead of drawing those runs (made when first needed).
    SDL_Texture* base_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0, height_ = 0;
    std::uint32_t rgb_ = 0;
    bool software_ = false;
    // The kept picture is not the last frame (that was drawn straight to the target).
    bool stale_ = true;
    // The target holds the frame remembered, drawn there by drawOnTarget().
    bool onTarget_ = false;
    // The last draw() copied the kept picture to the target.
    bool copied_ = false;
    FrameDiff diff_;
};

}  // namespace engine::display
