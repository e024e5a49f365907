#include "engine/display/FrameDiff.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/display/CutAlike.h"
#include "engine/display/SpanShape.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {

bool seesPictures = true;

// How far ahead in the remembered frame a piece is looked for: beyond it, a repeated piece
// (a tile, a row's background) is taken as new rather than all between as gone.
constexpr std::size_t LOOKAHEAD = 64;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t hashBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        h = mix(h, v * 0xff51afd7ed558ccdULL);
    }
    for (; i < size; ++i) h = mix(h, p[i]);
    return h;
}

bool sameClip(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return {};
    return r;
}

// What the rectangles leave of `area`, as rectangles; false when that takes more than
// `mostParts` at some point.
bool leftOf(const SDL_Rect& area, const std::vector<SDL_Rect>& covers, std::size_t mostParts,
            std::vector<SDL_Rect>& rest) {
    rest.assign(1, area);
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& c : covers) {
        next.clear();
        for (const SDL_Rect& r : rest) {
            SDL_Rect in{};
            if (!SDL_IntersectRect(&r, &c, &in)) {
                next.push_back(r);
                continue;
            }
            if (in.y > r.y) next.push_back({r.x, r.y, r.w, in.y - r.y});
            if (in.y + in.h < r.y + r.h) next.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
            if (in.x > r.x) next.push_back({r.x, in.y, in.x - r.x, in.h});
            if (in.x + in.w < r.x + r.w) next.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
        }
        rest.swap(next);
        if (rest.empty()) return true;
        if (rest.size() > mostParts) return false;
    }
    return true;
}

// Whether the rectangles together cover every pixel of `area`.
bool coveredBy(const SDL_Rect& area, const std::vector<SDL_Rect>& covers) {
    // What is left of the area is cut down by each cover in turn.
    constexpr std::size_t MOST_PARTS = 64;
    std::vector<SDL_Rect> rest;
    return leftOf(area, covers, MOST_PARTS, rest) && rest.empty();
}

// The pixels of an upright rectangle as the software renderer draws it: copied onto the whole
// pixels below its corner at the size its corners' distance truncates to, or, drawn as
// triangles, the pixels whose centre lies inside. `any` may be touched either way, `both` are.
void pixelsOfUpright(const Bounds& u, SDL_Rect& any, SDL_Rect& both) {
    auto axis = [](float low, float high, int& anyFrom, int& anyTo, int& bothFrom, int& bothTo) {
        const int copyFrom = int(std::trunc(low)), copyTo = copyFrom + int(std::trunc(high - low));
        const int centreFrom = int(std::ceil(low - 0.5f)), centreTo = int(std::ceil(high - 0.5f));
        anyFrom = std::min(copyFrom, centreFrom);
        anyTo = std::max(copyTo, centreTo);
        bothFrom = std::max(copyFrom, centreFrom);
        bothTo = std::min(copyTo, centreTo);
    };
    int x0, x1, y0, y1, sx0, sx1, sy0, sy1;
    axis(u.left, u.right, x0, x1, sx0, sx1);
    axis(u.top, u.bottom, y0, y1, sy0, sy1);
    any = {x0, y0, x1 - x0, y1 - y0};
    both = sx1 > sx0 && sy1 > sy0 ? SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0} : SDL_Rect{};
}

SDL_Rect cutOf(const MeshBatch& run, int targetWidth, int targetHeight) {
    SDL_Rect cut{0, 0, targetWidth, targetHeight};
    if (run.clip) cut = meet(cut, Painter::pixelsOf(*run.clip));
    return cut;
}

SDL_Rect boxOf(const MeshBatch& run, const MeshSpan& span, int targetWidth, int targetHeight) {
    const auto [left, top, right, bottom] = boundsOf(run, span, &SDL_Vertex::position);
    // NaN positions give no usable bounds: such a piece may touch anything.
    if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom))
        return {0, 0, targetWidth, targetHeight};
    // A pixel of margin: the rasteriser's edge rules and a copy's rounding stay inside.
    SDL_Rect box = Painter::pixelsOf(Rectangle{left, top, right - left, bottom - top});
    box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    return meet(box, cutOf(run, targetWidth, targetHeight));
}

}  // namespace

void FrameDiff::setSeesPictures(bool sees) { seesPictures = sees; }

std::vector<FrameDiff::Piece> FrameDiff::piecesOf(const DrawList& frame, int targetWidth, int targetHeight,
                                                  bool software) {
    const bool looks = software && seesPictures;
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < frame.size(); ++r) {
        const MeshBatch& run = frame[r];
        std::uint64_t runHash = mix(std::uint64_t(reinterpret_cast<std::uintptr_t>(run.texture.get())), 0);
        if (run.clip) runHash = hashBytes(runHash, &*run.clip, sizeof(Rectangle));
        for (std::size_t s = 0; s < run.spans.size(); ++s) {
            const MeshSpan& span = run.spans[s];
            Piece p;
            p.run = int(r);
            p.span = int(s);
            p.hash = hashBytes(runHash, run.vertices.data() + span.firstVertex,
                               std::size_t(span.vertexCount) * sizeof(SDL_Vertex));
            for (int i = 0; i < span.indexCount; ++i)
                p.hash = mix(p.hash, std::uint64_t(run.indices[std::size_t(span.firstIndex) + std::size_t(i)] -
                                                   span.firstVertex));
            p.box = boxOf(run, span, targetWidth, targetHeight);
            // A piece whose indices leave it is drawn by nobody's rules: it is held whole.
            bool inside = true;
            for (int i = span.firstIndex; i < span.firstIndex + span.indexCount; ++i) {
                const int at = run.indices[std::size_t(i)];
                inside = inside && at >= span.firstVertex && at < span.firstVertex + span.vertexCount;
            }
            p.cutsExactly = inside && drawnAlikeWhenCut(run.texture.get(), run.vertices.data(),
                                                        run.indices.data() + span.firstIndex, span.indexCount);
            p.drawn = p.box;
            if (seesPictures && inside && !software) {
                // A GPU fills the pixels whose centre lies inside; its filter may reach a
                // texel past the edge, and its edges round their own way: a pixel less on each
                // side, and the texels around opaque too.
                const TextureSource* texture = run.texture.get();
                if (const auto upright = uprightOf(run, span); upright && opaqueCorners(run, span)) {
                    const int x0 = int(std::ceil(upright->left - 0.5f)) + 1,
                              x1 = int(std::ceil(upright->right - 0.5f)) - 1;
                    const int y0 = int(std::ceil(upright->top - 0.5f)) + 1,
                              y1 = int(std::ceil(upright->bottom - 0.5f)) - 1;
                    bool opaque = true;
                    if (texture) {
                        const SDL_Rect t = texelsOf(*texture, run, span);
                        const int left = std::max(t.x - 1, 0), top = std::max(t.y - 1, 0);
                        const int right = std::min(t.x + t.w + 1, texture->width());
                        const int bottom = std::min(t.y + t.h + 1, texture->height());
                        opaque = t.x >= 0 && right > left && bottom > top &&
                                 texture->opaqueWithin(left, top, right - left, bottom - top);
                    }
                    if (opaque && x1 > x0 && y1 > y0)
                        p.solid = meet(SDL_Rect{x0, y0, x1 - x0, y1 - y0}, cutOf(run, targetWidth, targetHeight));
                }
            }
            if (looks && inside) {
                const TextureSource* texture = run.texture.get();
                auto opaqueTexels = [&] {
                    const SDL_Rect t = texelsOf(*texture, run, span);
                    return texture->opaqueWithin(t.x, t.y, t.w, t.h);
                };
                if (const auto upright = uprightOf(run, span)) {
                    SDL_Rect any{}, both{};
                    pixelsOfUpright(*upright, any, both);
                    const SDL_Rect cut = cutOf(run, targetWidth, targetHeight);
                    p.drawn = meet(any, cut);
                    if (opaqueCorners(run, span) && (!texture || opaqueTexels())) p.solid = meet(both, cut);
                }
            }
            pieces.push_back(p);
        }
    }
    return pieces;
}

bool FrameDiff::same(const Piece& kept, const Piece& now, const DrawList& frame) const {
    if (kept.hash != now.hash) return false;
    const KeptRun& a = runs_[std::size_t(kept.run)];
    const MeshBatch& b = frame[std::size_t(now.run)];
    const MeshSpan& sa = a.spans[std::size_t(kept.span)];
    const MeshSpan& sb = b.spans[std::size_t(now.span)];
    // The same texture object: the kept handle shares its owner with the live one.
    if (a.texture.owner_before(b.texture) || b.texture.owner_before(a.texture)) return false;
    if (a.texture.expired() != !b.texture) return false;
    if (!sameClip(a.clip, b.clip) || sa.vertexCount != sb.vertexCount || sa.indexCount != sb.indexCount) return false;
    if (std::memcmp(a.vertices.data() + sa.firstVertex, b.vertices.data() + sb.firstVertex,
                    std::size_t(sa.vertexCount) * sizeof(SDL_Vertex)) != 0)
        return false;
    for (int i = 0; i < sa.indexCount; ++i)
        if (a.indices[std::size_t(sa.firstIndex) + std::size_t(i)] - sa.firstVertex !=
            b.indices[std::size_t(sb.firstIndex) + std::size_t(i)] - sb.firstVertex)
            return false;
    return true;
}

DamageRegions FrameDiff::changes(const DrawList& frame, int targetWidth, int targetHeight, bool software) {
    next_ = piecesOf(frame, targetWidth, targetHeight, software);
    software_ = software;
    solids_.clear();
    for (std::size_t k = 0; k < next_.size(); ++k)
        if (!isEmpty(next_[k].solid)) solids_.push_back(k);
    baseIsNew_ = false;
    DamageRegions damage;
    if (!remembered_ || width_ != targetWidth || height_ != targetHeight) {
        width_ = targetWidth;
        height_ = targetHeight;
        base_ = {};
        damage.add({0, 0, targetWidth, targetHeight});
        return damage;
    }
    // The pieces that open both frames alike.
    std::size_t unchanged = 0;
    while (unchanged < next_.size() && unchanged < pieces_.size() && same(pieces_[unchanged], next_[unchanged], frame))
        ++unchanged;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
    for (std::size_t k = unchanged; k < pieces_.size(); ++k) byHash[pieces_[k].hash].push_back(k);
    // The pieces in both frames, and those in one only (as an index into the remembered
    // pieces, or into the next ones past them), in the order they were found.
    std::vector<char> keptOld(pieces_.size(), 0), keptNew(next_.size(), 0);
    std::fill_n(keptOld.begin(), unchanged, 1);
    std::fill_n(keptNew.begin(), unchanged, 1);
    std::vector<std::size_t> changed;
    std::size_t i = unchanged;
    for (std::size_t n = unchanged; n < next_.size(); ++n) {
        const Piece& now = next_[n];
        if (i < pieces_.size() && same(pieces_[i], now, frame)) {
            keptOld[i++] = keptNew[n] = 1;
            continue;
        }
        std::size_t found = pieces_.size();
        if (auto it = byHash.find(now.hash); it != byHash.end()) {
            const auto& at = it->second;
            for (auto k = std::lower_bound(at.begin(), at.end(), i); k != at.end() && *k < i + LOOKAHEAD; ++k)
                if (same(pieces_[*k], now, frame)) {
                    found = *k;
                    break;
                }
        }
        if (found == pieces_.size()) {
            changed.push_back(pieces_.size() + n);
            continue;
        }
        for (; i < found; ++i) changed.push_back(i);
        keptOld[i++] = keptNew[n] = 1;
    }
    for (; i < pieces_.size(); ++i) changed.push_back(i);
    // A change painted over, in its own frame, by opaque pieces in both frames after it cannot
    // show there: the pixels are those pieces' (and what changes over them marks them anyway).
    // What they leave of its box is marked: a piece that moves with an edge under a bar marks
    // only what shows above the bar.
    constexpr std::size_t MOST_PARTS = 64, MOST_MARKED = 4;
    std::vector<SDL_Rect> covers, shown;
    auto mark = [&](const std::vector<Piece>& pieces, const std::vector<char>& kept, std::size_t k) {
        const SDL_Rect& box = pieces[k].box;
        covers.clear();
        for (std::size_t j = k + 1; j < pieces.size(); ++j)
            if (kept[j] && !isEmpty(pieces[j].solid) && SDL_HasIntersection(&pieces[j].solid, &box))
                covers.push_back(pieces[j].solid);
        if (covers.empty() || !leftOf(box, covers, MOST_PARTS, shown) || shown.size() > MOST_MARKED) {
            damage.add(box);
            return;
        }
        for (const SDL_Rect& part : shown) damage.add(part);
    };
    for (std::size_t c : changed) {
        const bool gone = c < pieces_.size();
        const std::size_t k = gone ? c : c - pieces_.size();
        mark(gone ? pieces_ : next_, gone ? keptOld : keptNew, k);
    }
    damage.settle(MAX_REGIONS);
    chooseBase(frame, unchanged, damage, software);
    if (software) holdWhole(damage);
    return damage;
}

void FrameDiff::holdWhole(DamageRegions& damage) const {
    // A piece that cannot be cut is drawn wrong where a region cuts it, so a region reaching
    // one is followed by one holding the piece whole, which draws those pixels again; the
    // regions before stay as tight as what changed. The following regions hold whole every
    // such piece they reach (growing one may reach another, so this runs until nothing grows).
    // The base's pieces are not drawn.
    // A region need not hold a piece whole where opaque pieces after it, drawn there as in a
    // whole frame, paint over all it draws in the region.
    DamageRegions whole;
    for (std::size_t k = base_.pieces; k < next_.size(); ++k) {
        const Piece& p = next_[k];
        if (p.cutsExactly) continue;
        for (const SDL_Rect& region : damage.rects())
            if (SDL_HasIntersection(&region, &p.drawn) && !holds(region, p.drawn) && !hiddenIn(k, region)) {
                whole.add(p.drawn);
                break;
            }
    }
    whole.settle(MAX_REGIONS);
    for (bool grown = !whole.empty(); grown;) {
        grown = false;
        for (std::size_t k = base_.pieces; k < next_.size(); ++k)
            if (!next_[k].cutsExactly &&
                whole.takeWhole(next_[k].drawn, [&](const SDL_Rect& region) { return hiddenIn(k, region); }))
                grown = true;
    }
    for (const SDL_Rect& region : whole.rects()) damage.add(region);
}

void FrameDiff::coversAfter(std::size_t k, const SDL_Rect& region, const SDL_Rect& area,
                            std::vector<SDL_Rect>& covers) const {
    covers.clear();
    for (auto j = std::upper_bound(solids_.begin(), solids_.end(), k); j != solids_.end(); ++j) {
        const Piece& q = next_[*j];
        if (!SDL_HasIntersection(&q.solid, &area)) continue;
        // A GPU cuts every piece alike.
        if (!software_ || q.cutsExactly || holds(region, q.drawn)) covers.push_back(q.solid);
    }
}

bool FrameDiff::hiddenIn(std::size_t k, const SDL_Rect& region) const {
    const SDL_Rect area = meet(region, next_[k].drawn);
    if (isEmpty(area)) return true;
    std::vector<SDL_Rect> covers;
    coversAfter(k, region, area, covers);
    return !covers.empty() && coveredBy(area, covers);
}

bool FrameDiff::showsOnlyIn(std::size_t k, const SDL_Rect& region, std::vector<SDL_Rect>& parts) const {
    // Cutting a piece costs a draw per part: only a large one that is mostly hidden gains.
    constexpr double LEAST_PIXELS = 4096;
    constexpr std::size_t MOST_PARTS = 16;
    constexpr double MOST_SHOWN = 0.5;
    const Piece& p = next_[k];
    if (software_ && !p.cutsExactly) return false;
    const SDL_Rect area = meet(region, p.drawn);
    const double pixels = double(area.w) * area.h;
    if (isEmpty(area) || pixels < LEAST_PIXELS) return false;
    std::vector<SDL_Rect> covers;
    coversAfter(k, region, area, covers);
    if (covers.empty()) return false;
    const bool ok = leftOf(area, covers, 8 * MOST_PARTS, parts);
    if (!ok || parts.size() > MOST_PARTS) return false;
    double shown = 0;
    for (const SDL_Rect& part : parts) shown += double(part.w) * part.h;
    return shown <= MOST_SHOWN * pixels;
}

bool FrameDiff::coversWhole(const SDL_Rect& region) const {
    std::vector<SDL_Rect> covers;
    for (std::size_t j : solids_)
        if (SDL_HasIntersection(&next_[j].solid, &region) &&
            (!software_ || next_[j].cutsExactly || holds(region, next_[j].drawn)))
            covers.push_back(next_[j].solid);
    return !covers.empty() && coveredBy(region, covers);
}

void FrameDiff::chooseBase(const DrawList& frame, std::size_t unchanged, const DamageRegions& damage, bool software) {
    // The pieces of the base's runs, counted in this frame: the base still stands for them when
    // they are the same pieces in the same runs as in the frame it was drawn from.
    std::size_t pieces = 0;
    for (std::size_t r = 0; r < std::min(base_.runs, frame.size()); ++r) pieces += frame[r].spans.size();
    if (base_.runs > frame.size() || pieces != base_.pieces || unchanged < base_.pieces) base_ = {};
    if (base_.runs > 0 || !software || damage.empty()) return;
    Base found;
    pieces = 0;
    for (std::size_t r = 0; r < frame.size() && pieces + frame[r].spans.size() <= unchanged; ++r) {
        bool needed = false;
        for (std::size_t k = pieces; k < pieces + frame[r].spans.size(); ++k)
            for (const SDL_Rect& region : damage.rects())
                needed = needed || (!next_[k].cutsExactly && SDL_HasIntersection(&next_[k].box, &region));
        pieces += frame[r].spans.size();
        if (needed) found = {r + 1, pieces};
    }
    base_ = found;
    baseIsNew_ = found.runs > 0;
}

void FrameDiff::remember(DrawList&& frame) {
    runs_.clear();
    runs_.reserve(frame.size());
    for (MeshBatch& run : frame)
        runs_.push_back({run.texture, run.clip, std::move(run.vertices), std::move(run.indices), std::move(run.spans)});
    pieces_ = std::move(next_);
    next_.clear();
    solids_.clear();
    remembered_ = true;
}

void FrameDiff::forget() {
    base_ = {};
    baseIsNew_ = false;
    runs_.clear();
    pieces_.clear();
    next_.clear();
    solids_.clear();
    remembered_ = false;
}

}  // namespace engine::display
