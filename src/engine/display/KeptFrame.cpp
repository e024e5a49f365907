#include "engine/display/KeptFrame.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/display/RendererKind.h"

namespace engine::display {

namespace {
// Every kept frame holding a texture, so a renderer going away can drop theirs. Never
// destroyed, as the set of uploaded texture sources.
std::unordered_set<KeptFrame*>& holders() {
    static auto* set = new std::unordered_set<KeptFrame*>;
    return *set;
}
// The kept picture is blended in the format of the target it stands for: a software
// renderer blends each format with its own routines, which round apart. A window's software
// renderer draws in the window's format; one over a surface is taken to draw in ARGB8888, as
// the headless targets do; a GPU renderer blends the same in any.
std::uint32_t keptFormat(SDL_Renderer& renderer) {
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    if (drawsInSoftware(renderer) && window) {
        const std::uint32_t format = SDL_GetWindowPixelFormat(window);
        if (format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) == 32 && !SDL_ISPIXELFORMAT_FOURCC(format))
            return format;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

// One axis of a window that shows the stage scaled: every `period` stage pixels fill `span`
// window pixels, so a stretch of the stage whose ends sit on whole periods lands on whole
// window pixels and its copy samples what the copy of the whole picture samples there. The
// software renderer steps through the source in fixed point with 16 fraction bits, reckoned
// from each copy's own size: a copy of a part steps as the whole one does only where a period
// fills a power of two of window pixels.
struct ScaledAxis {
    int stage = 0, window = 0, period = 0, span = 0;
    float scale = 1;

    static std::optional<ScaledAxis> of(int stage, int window, float scale, bool software) {
        if (stage <= 0 || window <= 0 || int(float(stage) * scale) != window) return std::nullopt;
        const int common = std::gcd(stage, window);
        const ScaledAxis axis{stage, window, stage / common, window / common, scale};
        if (software && (axis.span & (axis.span - 1)) != 0) return std::nullopt;
        return axis;
    }
    // The stretch from `from` to `to` grown to whole periods, in stage and in window pixels;
    // none where the renderer's own rounding of it would land elsewhere.
    bool cover(int from, int to, int& stageFrom, int& stageTo, int& windowFrom, int& windowTo) const {
        stageFrom = std::clamp(from, 0, stage) / period * period;
        stageTo = std::min(stage, (std::clamp(to, 0, stage) + period - 1) / period * period);
        windowFrom = stageFrom / period * span;
        windowTo = stageTo == stage ? window : stageTo / period * span;
        return int(float(stageFrom) * scale) == windowFrom &&
               int(float(stageTo - stageFrom) * scale) == windowTo - windowFrom;
    }
};
}  // namespace

KeptFrame::KeptFrame() = default;

KeptFrame::~KeptFrame() { dropTexture(); }

void KeptFrame::dropTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (base_) SDL_DestroyTexture(base_);
    texture_ = nullptr;
    base_ = nullptr;
    owner_ = nullptr;
    onTarget_ = false;
    copied_ = false;
    holders().erase(this);
    diff_.forget();
}

void KeptFrame::forgetRenderer(SDL_Renderer* renderer) {
    std::vector<KeptFrame*> matching;
    for (KeptFrame* f : holders())
        if (f->owner_ == renderer) matching.push_back(f);
    for (KeptFrame* f : matching) f->dropTexture();
}

void KeptFrame::bind(SDL_Renderer& renderer, int width, int height) {
    if (owner_ == &renderer && width_ == width && height_ == height) return;
    dropTexture();
    owner_ = &renderer;
    width_ = width;
    height_ = height;
    software_ = drawsInSoftware(renderer);
    holders().insert(this);
}

bool KeptFrame::ensureTexture(SDL_Renderer& renderer, int width, int height) {
    bind(renderer, width, height);
    if (texture_) return true;
    stale_ = true;
    texture_ = SDL_CreateTexture(&renderer, keptFormat(renderer), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    // Copied whole and one to one: the pixels as they are.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return true;
}

void KeptFrame::drawWhole(SDL_Renderer& renderer, const DrawList& frame, double targetPixels, std::uint32_t rgb,
                          RenderStats& stats) {
    paint(renderer, frame, frame.size(), targetPixels, rgb, stats);
    stats.fullRedraw = true;
}

void KeptFrame::paint(SDL_Renderer& renderer, const DrawList& frame, std::size_t runs, double targetPixels,
                      std::uint32_t rgb, RenderStats& stats) {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255);
    SDL_RenderClear(&renderer);
    stats.pixelsFilled += targetPixels;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t r = 0; r < runs && r < frame.size(); ++r) Painter::submit(renderer, frame[r], nullptr, stats);
    SDL_RenderSetClipRect(&renderer, nullptr);
}

void KeptFrame::drawWholeSeen(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
                              RenderStats& stats) {
    SDL_RenderSetClipRect(&renderer, nullptr);
    const SDL_Rect whole{0, 0, width, height};
    // Where opaque pieces paint over every pixel, the colour below them never shows.
    const bool seen = diff_.hasSolids() && diff_.pieceCount() == piecesIn(frame);
    if (!seen || !diff_.coversWhole(whole)) {
        SDL_SetRenderDrawColor(&renderer, std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255);
        SDL_RenderClear(&renderer);
        stats.pixelsFilled += double(width) * height;
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    std::size_t first = 0;
    for (const MeshBatch& run : frame) {
        if (seen)
            submitSeen(renderer, run, first, whole, false, stats);
        else
            Painter::submit(renderer, run, nullptr, stats);
        first += run.spans.size();
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
    stats.fullRedraw = true;
}

std::size_t KeptFrame::piecesIn(const DrawList& frame) {
    std::size_t pieces = 0;
    for (const MeshBatch& run : frame) pieces += run.spans.size();
    return pieces;
}

void KeptFrame::submitSeen(SDL_Renderer& renderer, const MeshBatch& run, std::size_t firstPiece, const SDL_Rect& area,
                           bool cut, RenderStats& stats) {
    const SDL_Rect* region = cut ? &area : nullptr;
    // The pieces that show, each as it was, sent together until one is drawn in parts.
    static MeshBatch some;
    some.texture = run.texture;
    some.clip = run.clip;
    auto begin = [] {
        some.vertices.clear();
        some.indices.clear();
        some.spans.clear();
    };
    auto take = [&run](const MeshSpan& span) {
        const int base = int(some.vertices.size()) - span.firstVertex;
        some.spans.push_back({int(some.vertices.size()), span.vertexCount, int(some.indices.size()), span.indexCount});
        some.vertices.insert(some.vertices.end(), run.vertices.begin() + span.firstVertex,
                             run.vertices.begin() + span.firstVertex + span.vertexCount);
        for (int i = span.firstIndex; i < span.firstIndex + span.indexCount; ++i)
            some.indices.push_back(run.indices[std::size_t(i)] + base);
    };
    auto flush = [&] {
        if (!some.spans.empty()) Painter::submit(renderer, some, region, stats);
        begin();
    };
    begin();
    bool changed = false;
    static std::vector<SDL_Rect> parts;
    for (std::size_t s = 0; s < run.spans.size(); ++s) {
        const std::size_t k = firstPiece + s;
        if (diff_.hiddenIn(k, area)) {
            changed = true;
            continue;
        }
        if (diff_.showsOnlyIn(k, area, parts)) {
            // Drawn where it shows only: cut alike to each part.
            changed = true;
            flush();
            for (const SDL_Rect& part : parts) {
                take(run.spans[s]);
                Painter::submit(renderer, some, &part, stats);
                begin();
            }
            continue;
        }
        take(run.spans[s]);
    }
    if (!changed) {
        begin();
        Painter::submit(renderer, run, region, stats);
    } else {
        flush();
    }
    // The texture is not held past the call.
    some.texture.reset();
}

bool KeptFrame::drawBase(SDL_Renderer& renderer, const DrawList& frame, RenderStats& stats) {
    if (!base_) {
        base_ = SDL_CreateTexture(&renderer, keptFormat(renderer), SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!base_) return false;
        SDL_SetTextureBlendMode(base_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(base_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(&renderer, base_) != 0) return false;
    paint(renderer, frame, diff_.baseRuns(), double(width_) * height_, rgb_, stats);
    return true;
}

bool KeptFrame::draw(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
                     RenderStats& stats, bool holdsLast) {
    onTarget_ = false;
    // The target shows the kept picture as it was before this frame.
    const bool shown = holdsLast && std::exchange(copied_, false);
    if (width <= 0 || height <= 0 || !ensureTexture(renderer, width, height)) {
        stale_ = true;
        return false;
    }
    if (rgb != rgb_) diff_.forget();
    rgb_ = rgb;
    const DamageRegions damage = diff_.changes(frame, width, height, software_);
    const double area = double(width) * height;
    // On a window that shows the stage scaled, the copy is what scales it, smoothly; it fills
    // the window's pixels.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(&renderer, &outW, &outH);
    const bool scaled = outW != width || outH != height;
    // Drawn whole anyway: straight to the target, without the copy (on a scaled target also
    // at the target's size, which is the cheaper there: a fade of the whole picture is drawn
    // so every frame, and the kept picture is drawn whole again once the changes are small).
    if (damage.area() > FULL_REDRAW_SHARE * area) {
        if (diff_.baseIsNew()) diff_.dropBase();
        stale_ = true;
        return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    if (SDL_SetRenderTarget(&renderer, texture_) != 0) {
        dropTexture();
        return false;
    }
    bool byRegions = false;
    if (stale_) {
        if (diff_.baseIsNew()) diff_.dropBase();
        drawWholeSeen(renderer, frame, width, height, rgb, stats);
        stale_ = false;
    } else if (baseReady(renderer, frame, stats)) {
        drawRegions(renderer, frame, damage, stats);
        byRegions = true;
    } else {
        drawWholeSeen(renderer, frame, width, height, rgb, stats);
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderTarget(&renderer, target);
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetTextureScaleMode(texture_, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    copied_ = true;
    // A window that still shows the kept picture scaled needs only what changed in it.
    if (scaled && shown && byRegions && copyChanged(renderer, damage, outW, outH, stats)) return true;
    SDL_RenderCopy(&renderer, texture_, nullptr, nullptr);
    stats.pixelsFilled += scaled ? double(outW) * outH : area;
    return true;
}

bool KeptFrame::copyChanged(SDL_Renderer& renderer, const DamageRegions& damage, int outW, int outH,
                            RenderStats& stats) {
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport{};
    SDL_RenderGetScale(&renderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(&renderer, &viewport);
    // A letterboxed window (the stage not over the whole window) is copied whole.
    if (viewport.x != 0 || viewport.y != 0) return false;
    const auto across = ScaledAxis::of(width_, outW, scaleX, software_);
    const auto down = ScaledAxis::of(height_, outH, scaleY, software_);
    if (!across || !down) return false;
    std::vector<SDL_Rect> copies;
    std::vector<SDL_Rect> shown;
    double pixels = 0;
    for (const SDL_Rect& r : damage.rects()) {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0, wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
        if (!across->cover(r.x, r.x + r.w, x0, x1, wx0, wx1) || !down->cover(r.y, r.y + r.h, y0, y1, wy0, wy1))
            return false;
        if (x1 <= x0 || y1 <= y0) continue;
        copies.push_back({x0, y0, x1 - x0, y1 - y0});
        shown.push_back({wx0, wy0, wx1 - wx0, wy1 - wy0});
        pixels += double(wx1 - wx0) * (wy1 - wy0);
    }
    if (pixels >= double(outW) * outH) return false;
    // Drawn in the stage's pixels: the renderer scales each copy as it scales the whole one.
    for (const SDL_Rect& copy : copies) SDL_RenderCopy(&renderer, texture_, &copy, &copy);
    stats.pixelsFilled += pixels;
    stats.onlyRegionsChanged = true;
    stats.changedOnTarget = std::move(shown);
    return true;
}

void KeptFrame::drawOnTarget(SDL_Renderer& renderer, const DrawList& frame, int width, int height, std::uint32_t rgb,
                             RenderStats& stats, bool holdsLast) {
    const double area = double(width) * height;
    if (width <= 0 || height <= 0) {
        onTarget_ = false;
        drawWhole(renderer, frame, area, rgb, stats);
        return;
    }
    bind(renderer, width, height);
    copied_ = false;
    // The target is the kept picture: the texture that stood for it is not needed here.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    stale_ = true;
    if (!holdsLast || !onTarget_ || rgb != rgb_) diff_.forget();
    rgb_ = rgb;
    onTarget_ = true;
    const DamageRegions damage = diff_.changes(frame, width, height, software_);
    if (damage.area() > FULL_REDRAW_SHARE * area) {
        if (diff_.baseIsNew()) diff_.dropBase();
        drawWholeSeen(renderer, frame, width, height, rgb, stats);
        return;
    }
    if (baseReady(renderer, frame, stats)) {
        drawRegions(renderer, frame, damage, stats);
        SDL_RenderSetClipRect(&renderer, nullptr);
        stats.onlyRegionsChanged = true;
        stats.changedOnTarget = damage.rects();
    } else {
        drawWholeSeen(renderer, frame, width, height, rgb, stats);
    }
}

bool KeptFrame::baseReady(SDL_Renderer& renderer, const DrawList& frame, RenderStats& stats) {
    if (!diff_.baseIsNew()) return true;
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    const bool drawn = drawBase(renderer, frame, stats);
    SDL_SetRenderTarget(&renderer, target);
    // Without its base the frame is drawn whole: the damage left the base's pieces out.
    if (!drawn) diff_.dropBase();
    return drawn;
}

void KeptFrame::drawRegions(SDL_Renderer& renderer, const DrawList& frame, const DamageRegions& damage,
                            RenderStats& stats) {
    const std::size_t baseRuns = diff_.baseRuns();
    const bool seen = diff_.hasSolids() && diff_.pieceCount() == piecesIn(frame);
    SDL_SetRenderDrawColor(&renderer, std::uint8_t(rgb_ >> 16), std::uint8_t(rgb_ >> 8), std::uint8_t(rgb_), 255);
    for (const SDL_Rect& region : damage.rects()) {
        // The region goes back to the background (or to the base picture), then everything
        // after that reaches into it is drawn again in order, cut to it.
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(&renderer, nullptr);
        if (baseRuns > 0)
            SDL_RenderCopy(&renderer, base_, &region, &region);
        else
            SDL_RenderFillRect(&renderer, &region);
        stats.pixelsFilled += double(region.w) * region.h;
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
        std::size_t first = 0;
        for (std::size_t r = 0; r < frame.size(); ++r) {
            if (r >= baseRuns && seen)
                submitSeen(renderer, frame[r], first, region, true, stats);
            else if (r >= baseRuns)
                Painter::submit(renderer, frame[r], &region, stats);
            first += frame[r].spans.size();
        }
    }
    stats.regions = int(damage.rects().size());
}

}  // namespace engine::display
