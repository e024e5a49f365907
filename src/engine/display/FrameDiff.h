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

    // Whether the piece `k` (counted over the runs' spans in order) of the frame given to the
    // last changes() is painted over, wherever it may touch inside the region, by opaque pieces
    // after it that the region draws as a whole frame would: drawing the region may leave it
    // out, and the pixels come out the same. The whole target as the region is a whole frame.
    bool hiddenIn(std::size_t k, const SDL_Rect& region) const;
    // Where the piece `k` still shows inside the region when opaque pieces after it hide
    // much of it: a few rectangles that it can be drawn cut to alike, the rest of what it may
    // touch there painted over. False when it is better drawn as it is (it cannot be cut
    // alike, it is small, or little of it is hidden).
    bool showsOnlyIn(std::size_t k, const SDL_Rect& region, std::vector<SDL_Rect>& parts) const;
    // Whether opaque pieces paint over the whole region (what lies under them cannot show).
    bool coversWhole(const SDL_Rect& region) const;
    // Whether the frame given to the last changes() has opaque pieces that may hide others.
    bool hasSolids() const { return !solids_.empty(); }
    // The pieces of the frame given to the last changes() (none once it is remembered).
    std::size_t pieceCount() const { return next_.size(); }

    // At most this many regions are drawn; more are joined.
    static constexpr std::size_t MAX_REGIONS = 8;

    // Whether the regions look at what the pieces' pictures hold (on by default): a change
    // painted over by opaque pieces that stay is not drawn, a piece that cannot be cut is not
    // held whole where opaque pieces over it hide what a region cuts (software), and a piece
    // that opaque pieces after it paint over is left out of what is drawn. Off, for a
    // benchmark to compare.
    static void setSeesPictures(bool sees);

private:
    struct Piece {
        std::uint64_t hash = 0;
        SDL_Rect box{};  // the pixels it may touch, margin included, cut to its clip and the target
        // The pixels it may touch, without the margin where they are known: those of an upright
        // rectangle as the software renderer draws one (see drawnAlikeWhenCut); else the box.
        SDL_Rect drawn{};
        // The pixels it paints over whole: those of an opaque upright rectangle that every
        // rasteriser's rules fill (on a GPU, less a pixel on each side and only where the
        // filtered texels around are opaque too).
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
    // The solids of the pieces after `k` that the region draws as a whole frame would.
    void coversAfter(std::size_t k, const SDL_Rect& region, const SDL_Rect& area, std::vector<SDL_Rect>& covers) const;

    std::vector<KeptRun> runs_;
    std::vector<Piece> pieces_;
    std::vector<Piece> next_;
    // The pieces of next_ with a solid part, in order.
    std::vector<std::size_t> solids_;
    // next_ is drawn by the software renderer (whose cuts of some pieces differ from whole).
    bool software_ = true;
    Base base_;
    bool baseIsNew_ = false;
    int width_ = 0, height_ = 0;
    bool remembered_ = false;
};

}  // namespace engine::display
