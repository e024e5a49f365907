#include "engine/display/FrameDiff.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/display/CutAlike.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {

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

SDL_Rect boxOf(const MeshBatch& run, const MeshSpan& span, int targetWidth, int targetHeight) {
    const SDL_Vertex* v = run.vertices.data() + span.firstVertex;
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    for (int i = 1; i < span.vertexCount; ++i) {
        left = std::min(left, v[i].position.x);
        right = std::max(right, v[i].position.x);
        top = std::min(top, v[i].position.y);
        bottom = std::max(bottom, v[i].position.y);
    }
    // NaN positions give no usable bounds: such a piece may touch anything.
    if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom))
        return {0, 0, targetWidth, targetHeight};
    // A pixel of margin: the rasteriser's edge rules and a copy's rounding stay inside.
    SDL_Rect box = Painter::pixelsOf(Rectangle{left, top, right - left, bottom - top});
    box = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    SDL_Rect cut{0, 0, targetWidth, targetHeight};
    if (run.clip) {
        const SDL_Rect clip = Painter::pixelsOf(*run.clip);
        if (!SDL_IntersectRect(&cut, &clip, &cut)) return {};
    }
    SDL_Rect result{};
    if (!SDL_IntersectRect(&box, &cut, &result)) return {};
    return result;
}

}  // namespace

std::vector<FrameDiff::Piece> FrameDiff::piecesOf(const DrawList& frame, int targetWidth, int targetHeight) {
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
    next_ = piecesOf(frame, targetWidth, targetHeight);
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
    std::size_t i = unchanged;
    for (auto n = next_.begin() + std::ptrdiff_t(unchanged); n != next_.end(); ++n) {
        const Piece& now = *n;
        if (i < pieces_.size() && same(pieces_[i], now, frame)) {
            ++i;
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
            damage.add(now.box);
            continue;
        }
        for (; i < found; ++i) damage.add(pieces_[i].box);
        ++i;
    }
    for (; i < pieces_.size(); ++i) damage.add(pieces_[i].box);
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
    const auto first = next_.begin() + std::ptrdiff_t(base_.pieces);
    DamageRegions whole;
    for (auto p = first; p != next_.end(); ++p)
        if (!p->cutsExactly && damage.cuts(p->box)) whole.add(p->box);
    whole.settle(MAX_REGIONS);
    for (bool grown = !whole.empty(); grown;) {
        grown = false;
        for (auto p = first; p != next_.end(); ++p)
            if (!p->cutsExactly && whole.takeWhole(p->box)) grown = true;
    }
    for (const SDL_Rect& region : whole.rects()) damage.add(region);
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
    remembered_ = true;
}

void FrameDiff::forget() {
    base_ = {};
    baseIsNew_ = false;
    runs_.clear();
    pieces_.clear();
    next_.clear();
    remembered_ = false;
}

}  // namespace engine::display
