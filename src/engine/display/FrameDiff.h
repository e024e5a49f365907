#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DamageRegions.h"
#include "engine/display/Painter.h"

namespace engine::display {

class TextureSource;

// What changed between the frame last drawn and the next one, found from what they draw:
// the pieces of both frames (a picture, a text, a mesh with its texture and clip) are matched
// in drawing order, and every piece that is not in both (new, gone, moved, changed or drawn
// in another order) marks its box. A pixel outside every marked box is covered by the same
// pieces in the same order in both frames, so it keeps its colour.
class FrameDiff {
public:
    // The changed regions of `frame` against the remembered one (everything when none is
    // remembered), on a target of the given size, in the order they are drawn. On a software
    // renderer, pieces it would draw differently when cut (see drawnAlikeWhenCut) are held
    // whole by regions that come after those cutting them; a GPU cuts every piece alike.
    DamageRegions changes(const DrawList& frame, int targetWidth, int targetHeight, bool software);
    // The leading runs of the frame given to the last changes() that a kept picture of their
    // own (the base) stands for: a region takes its pixels from that picture and draws only the
    // runs after them, so a piece among them that cannot be cut (a stretched background) is
    // not drawn at all. 0: there is no base. The base holds runs that did not change since the
    // frame before, up to the last one with such a piece, and only while one is reached.
    std::size_t baseRuns() const { return base_.runs; }
    // The base is new with this frame: the caller draws those runs into it.
    bool baseIsNew() const { return baseIsNew_; }
    // The base could not be drawn: the next changes() finds another.
    void dropBase() { base_ = {}, baseIsNew_ = false; }
    // Keeps the frame given to the last changes() as the one drawn. Its textures are not kept
    // alive: a texture that goes can only belong to a piece that is gone.
    void remember(DrawList&& frame);
    void forget();
    bool remembers() const { return remembered_; }

    // At most this many regions are drawn; more are joined.
    static constexpr std::size_t MAX_REGIONS = 8;

    // Whether the software renderer's regions look at what the pieces' pictures hold (on by
    // default): a change painted over by opaque pieces that stay is not drawn, and a piece that
    // cannot be cut is not held whole where opaque pieces over it hide what a region cuts.
    // Off, for a benchmark to compare.
    static void setSeesPictures(bool sees);

private:
    struct Piece {
        std::uint64_t hash = 0;
        SDL_Rect box{};  // the pixels it may touch, margin included, cut to its clip and the target
        // The pixels it may touch, without the margin where they are known: those of an upright
        // rectangle as the software renderer draws one (see drawnAlikeWhenCut); else the box.
        SDL_Rect drawn{};
        // The pixels it paints over whole (an opaque upright rectangle; none on a GPU).
        SDL_Rect solid{};
        int run = 0;
        int span = 0;
        bool cutsExactly = true;
    };
    struct KeptRun {
        std::weak_ptr<const TextureSource> texture;
        std::optional<Rectangle> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<MeshSpan> spans;
    };

    struct Base {
        std::size_t runs = 0;
        std::size_t pieces = 0;
    };

    static std::vector<Piece> piecesOf(const DrawList& frame, int targetWidth, int targetHeight, bool software);
    bool same(const Piece& kept, const Piece& now, const DrawList& frame) const;
    // Keeps the base while its runs stay as they were, or finds one that the damage needs.
    void chooseBase(const DrawList& frame, std::size_t unchanged, const DamageRegions& damage, bool software);
    void holdWhole(DamageRegions& damage) const;
    // Whether what the piece `k` of the next frame draws inside the region is painted over
    // there by opaque pieces after it that the region draws as a whole frame would.
    bool hiddenIn(std::size_t k, const SDL_Rect& region) const;

    std::vector<KeptRun> runs_;
    std::vector<Piece> pieces_;
    std::vector<Piece> next_;
    Base base_;
    bool baseIsNew_ = false;
    int width_ = 0, height_ = 0;
    bool remembered_ = false;
};

}  // namespace engine::display
