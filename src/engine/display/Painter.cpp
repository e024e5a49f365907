/*
 * Turns draw requests into batches of transformed triangles sharing a texture and clip, and sends
 * finished batches to SDL. drawRect and drawMesh go through append, which applies the current
 * matrix and alpha and writes to the batch target picks: the innermost recording's last one, or
 * the pending one that flush moves into the frame. begin comes before a frame's drawing and finish
 * after it, or the last batch stays out. drawRecorded places recorded geometry under the current
 * state and reuses the result while that state is the same. submit uses none of this state, only
 * the batch it is given.
 */
#include "engine/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/RendererKind.h"
#include "engine/display/SpanShape.h"
#include "engine/display/TextureSource.h"
#include "engine/display/TurnedPieces.h"

namespace engine::display {

namespace {
// Two absent clips count as the same; an absent and a present one never do, even if the present
// one covers everything.
bool sameClip(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// The pixels the triangles cover inside `bounds`.
double coveredPixels(const SDL_Vertex* v, const int* ix, std::size_t indexCount, const Rectangle& bounds) {
    double covered = 0;
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const SDL_FPoint& a = v[std::size_t(ix[i])].position;
        const SDL_FPoint& b = v[std::size_t(ix[i + 1])].position;
        const SDL_FPoint& c = v[std::size_t(ix[i + 2])].position;
        const double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        const float left = std::min({a.x, b.x, c.x}), top = std::min({a.y, b.y, c.y});
        const Rectangle box{left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top};
        const double boxArea = double(box.width) * box.height;
        // A triangle with no width or height covers nothing, and would divide by zero below.
        if (boxArea <= 0) continue;
        const Rectangle kept = box.intersection(bounds);
        covered += area * std::max(0.0, double(kept.width) * kept.height) / boxArea;
    }
    return covered;
}

// Whether a piece's vertices, with a pixel of margin, reach into a region.
bool reaches(const SDL_Vertex* v, const MeshSpan& span, const SDL_Rect& region) {
    float left = v[span.firstVertex].position.x, right = left;
    float top = v[span.firstVertex].position.y, bottom = top;
    for (int i = span.firstVertex + 1; i < span.firstVertex + span.vertexCount; ++i) {
        left = std::min(left, v[i].position.x);
        right = std::max(right, v[i].position.x);
        top = std::min(top, v[i].position.y);
        bottom = std::max(bottom, v[i].position.y);
    }
    return right + 1 >= float(region.x) && left - 1 <= float(region.x + region.w) && bottom + 1 >= float(region.y) &&
           top - 1 <= float(region.y + region.h);
}
}  // namespace

Painter::Painter(SDL_Renderer& renderer) : renderer_(renderer) {}

// Drops the previous frame and any saved states, so drawing starts from the default state with no
// batch open.
void Painter::begin() {
    visited_ = 0;
    state_ = {};
    stack_.clear();
    pending_ = {};
    frame_.clear();
}

// Moves the last open batch into the frame; target only does so when a different texture or clip
// follows.
void Painter::finish() { flush(); }

void Painter::pushState() { stack_.push_back(state_); }

void Painter::popState() {
    // A pop without a matching push leaves the current state as it is.
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

// Narrows the clip to the bounds of the transformed rectangle, so under a turned matrix it is
// wider than the rectangle itself. The clip can only shrink here; popState brings the earlier one
// back. False means nothing can show, but the empty clip stays in the state all the same.
bool Painter::clipTo(const Rectangle& local) {
    Rectangle r = state_.matrix.transformBounds(local);
    state_.clip = state_.clip ? state_.clip->intersection(r) : r;
    return !state_.clip->isEmpty();
}

void Painter::drawRect(const std::shared_ptr<const TextureSource>& texture, const Rectangle& rect, const Rectangle& uv,
                       std::uint32_t color, float alpha) {
    // The colour is read as 0xRRGGBB, and alpha is held to 0..1 before scaling: 0.5 gives 127.5,
    // rounded to 128. The state's own alpha is multiplied in later, by append.
    SDL_Color c{std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color),
                std::uint8_t(std::lround(std::fmin(1.0f, std::fmax(0.0f, alpha)) * 255))};
    SDL_Vertex v[4] = {
        {{rect.left(), rect.top()}, c, {uv.left(), uv.top()}},
        {{rect.right(), rect.top()}, c, {uv.right(), uv.top()}},
        {{rect.right(), rect.bottom()}, c, {uv.right(), uv.bottom()}},
        {{rect.left(), rect.bottom()}, c, {uv.left(), uv.bottom()}},
    };
    // Two triangles sharing the diagonal from the top left to the bottom right corner.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawMesh(texture, v, 4, idx, 6);
}

void Painter::drawMesh(const std::shared_ptr<const TextureSource>& texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    append(texture, state_.clip, vertices, vertexCount, indices, indexCount);
}

void Painter::append(const std::shared_ptr<const TextureSource>& texture, const std::optional<Rectangle>& clip,
                     const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (state_.alpha <= 0 || vertexCount <= 0) return;
    MeshBatch& b = target(texture, clip);
    // Taken after target, which may have opened a new batch, and before anything is added: the
    // span and the shifted indices both count from the sizes the batch has now.
    int base = int(b.vertices.size());
    b.spans.push_back({base, vertexCount, int(b.indices.size()), indexCount});
    const Matrix& m = state_.matrix;
    for (int i = 0; i < vertexCount; ++i) {
        SDL_Vertex v = vertices[i];
        Point p = m.transform({v.position.x, v.position.y});
        v.position = {p.x, p.y};
        // Fading goes into the vertex colours, so pieces of different alpha can share a batch: 200
        // at alpha 0.5 becomes 100.
        if (state_.alpha < 1) v.color.a = std::uint8_t(std::lround(v.color.a * state_.alpha));
        b.vertices.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) b.indices.push_back(base + indices[i]);
}

// Only the latest batch is considered for joining, never an earlier one with the same texture and
// clip, because that would change the drawing order. The reference holds only until the next batch
// is added or flushed.
MeshBatch& Painter::target(const std::shared_ptr<const TextureSource>& texture, const std::optional<Rectangle>& clip) {
    if (!recordings_.empty()) {
        auto& list = *recordings_.back();
        if (list.empty() || list.back().texture != texture || !sameClip(list.back().clip, clip))
            list.push_back({texture, clip, {}, {}, {}});
        return list.back();
    }
    if (pending_.texture != texture || !sameClip(pending_.clip, clip)) {
        flush();
        pending_.texture = texture;
        pending_.clip = clip;
    }
    return pending_;
}

// Rounds outward, so a pixel touched only in part is included: x from 1.2 to 4.7 gives left 1 and
// width 4.
SDL_Rect Painter::pixelsOf(const Rectangle& r) {
    // Far outside any target: kept within what an int holds.
    constexpr float LIMIT = 1e8f;
    const float left = std::clamp(std::floor(r.x), -LIMIT, LIMIT), top = std::clamp(std::floor(r.y), -LIMIT, LIMIT);
    const float right = std::clamp(std::ceil(r.right()), -LIMIT, LIMIT);
    const float bottom = std::clamp(std::ceil(r.bottom()), -LIMIT, LIMIT);
    // An undefined (NaN) edge fails these tests too: nothing is touched.
    if (!(right > left) || !(bottom > top)) return {0, 0, 0, 0};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

void Painter::flush() {
    if (pending_.indices.empty()) return;
    frame_.push_back(std::move(pending_));
    // Reset explicitly, since a moved-from optional still holds a value and the old clip would
    // linger.
    pending_ = {};
}

// Draws one batch on the renderer's current target, inside the overlap of the target, the batch's
// own clip and the region, if given. The buffers are static to spare allocations, so calls must
// not overlap. The clip rectangle is left set afterwards; each call that draws sets its own first.
void Painter::submit(SDL_Renderer& renderer, const MeshBatch& run, const SDL_Rect* region, RenderStats& stats) {
    if (run.indices.empty()) return;
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(&renderer, &targetW, &targetH);
    SDL_Rect clip{0, 0, targetW, targetH};
    if (run.clip) {
        const SDL_Rect own = pixelsOf(*run.clip);
        if (!SDL_IntersectRect(&clip, &own, &clip)) return;
    }
    if (region && !SDL_IntersectRect(&clip, region, &clip)) return;
    if (clip.w <= 0 || clip.h <= 0) return;
    // The pieces sent: all of them, or within a region only those that reach into it.
    static std::vector<const MeshSpan*> sent;
    sent.clear();
    for (const MeshSpan& span : run.spans)
        if (!region || reaches(run.vertices.data(), span, clip)) sent.push_back(&span);
    // Geometry without pieces named is sent whole, as it is.
    if (run.spans.empty() && !region) sent.push_back(nullptr);
    // Leaves before the texture is asked for or the renderer's clip is changed.
    if (sent.empty()) return;
    SDL_Texture* tex = run.texture ? run.texture->sdlTexture(renderer) : nullptr;
    // On the software renderer a blended copy costs a pass over what lies below; a piece that
    // paints over it with its own texels is copied without one, the same pixels.
    const bool software = tex && drawsInSoftware(renderer);
    // Without a texture or on another renderer kind this is false for every piece, as is the test
    // for turned pieces, so all of them take the blended path in one call.
    const auto unblended = [&](const MeshSpan* span) { return software && span && paintsOverUnblended(run, *span); };
    // A turned piece is drawn alone, through a picture of its own (TurnedPieces).
    const auto turned = [&](const MeshSpan* span) {
        return software && span && TurnedPieces::turned(renderer, run, *span);
    };
    // Unclipped runs go without a clip rectangle, as they always have.
    const bool clipped = run.clip || region;
    SDL_RenderSetClipRect(&renderer, clipped ? &clip : nullptr);
    static std::vector<SDL_Vertex> someVertices;
    static std::vector<int> someIndices;
    const Rectangle bounds{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
    // Consecutive pieces alike in their blending go in one call, in drawing order.
    for (std::size_t from = 0; from < sent.size();) {
        if (turned(sent[from])) {
            const MeshSpan& span = *sent[from++];
            const SDL_Vertex* v = run.vertices.data() + span.firstVertex;
            someIndices.assign(run.indices.begin() + span.firstIndex,
                               run.indices.begin() + span.firstIndex + span.indexCount);
            // The vertex pointer starts at this piece, so its indices must too: with firstVertex
            // 8, index 9 becomes 1.
            for (int& i : someIndices) i -= span.firstVertex;
            stats.pixelsFilled += coveredPixels(v, someIndices.data(), someIndices.size(), bounds);
            SDL_Texture* own = run.texture->unblendedTexture(renderer);
            const bool drawn = own && TurnedPieces::draw(renderer, *run.texture, *own, v, span.vertexCount,
                                                         someIndices.data(), span.indexCount, clip);
            // Set again for this piece's fallback and for the pieces after it, whatever clip the
            // separate draw left.
            SDL_RenderSetClipRect(&renderer, clipped ? &clip : nullptr);
            ++stats.drawCalls;
            if (drawn) continue;
            // Reached when there was no unblended texture or the separate draw reported false: the
            // piece is then drawn as ordinary geometry.
            SDL_RenderGeometry(&renderer, tex, v, span.vertexCount, someIndices.data(), span.indexCount);
            continue;
        }
        const bool copied = unblended(sent[from]);
        std::size_t to = from + 1;
        while (to < sent.size() && unblended(sent[to]) == copied && !turned(sent[to])) ++to;
        const SDL_Vertex* vertices = run.vertices.data();
        const int* indices = run.indices.data();
        int vertexCount = int(run.vertices.size()), indexCount = int(run.indices.size());
        // When the group is the whole batch, its arrays are used as they are. Otherwise the
        // group's pieces are packed into the static buffers.
        if (sent[from] && to - from != run.spans.size()) {
            someVertices.clear();
            someIndices.clear();
            for (std::size_t k = from; k < to; ++k) {
                const MeshSpan& span = *sent[k];
                // Moves indices from the batch's numbering to the packed one: with 4 vertices
                // already packed and firstVertex 12, base is -8 and index 13 becomes 5. It may be
                // negative, hence the int.
                const int base = int(someVertices.size()) - span.firstVertex;
                someVertices.insert(someVertices.end(), vertices + span.firstVertex,
                                    vertices + span.firstVertex + span.vertexCount);
                for (int i = span.firstIndex; i < span.firstIndex + span.indexCount; ++i)
                    someIndices.push_back(indices[i] + base);
            }
            vertices = someVertices.data();
            indices = someIndices.data();
            vertexCount = int(someVertices.size());
            indexCount = int(someIndices.size());
        }
        // Kept because from moves on before the early exits below, while the stretched pieces are
        // still counted from the group's start.
        const std::size_t first = from;
        from = to;
        if (indexCount == 0) continue;
        stats.pixelsFilled += coveredPixels(vertices, indices, std::size_t(indexCount), bounds);
        // A batch that names a texture but got none is skipped, since SDL would fill its triangles
        // with the plain vertex colours.
        if (run.texture && !tex) continue;
        if (!copied) {
            SDL_RenderGeometry(&renderer, tex, vertices, vertexCount, indices, indexCount);
            ++stats.drawCalls;
            continue;
        }
        // A stretched copy is made straight onto the target only from texels in its format: worth
        // a copy of the texture in that format where the stretched pieces are large beside it.
        double stretchedArea = 0;
        for (std::size_t k = first; k < to; ++k)
            if (const auto b = stretched(*run.texture, run, *sent[k]))
                stretchedArea += double(b->right - b->left) * double(b->bottom - b->top);
        SDL_Texture* drawn = tex;
        // The bar is a quarter of the texture's area: for a 256 by 256 texture, 16384 stretched
        // pixels, such as one piece of 128 by 128.
        if (stretchedArea * 4 >= double(run.texture->width()) * double(run.texture->height()))
            drawn = run.texture->unblendedTexture(renderer);
        SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(&renderer, drawn, vertices, vertexCount, indices, indexCount);
        // The blend mode belongs to the texture, not to the call; left at NONE, later pieces with
        // see-through texels would overwrite what lies below them.
        SDL_SetTextureBlendMode(drawn, SDL_BLENDMODE_BLEND);
        ++stats.drawCalls;
    }
}

// Saves the state and starts from the default one, so geometry is recorded in its own coordinates,
// at full alpha and unclipped, wherever the recording is made. Recordings can nest. The painter
// keeps a pointer into the given object, which must stay in place until endRecording.
void Painter::beginRecording(RecordedBatches& into) {
    pushState();
    state_ = {};
    into.clear();
    recordings_.push_back(&into.recorded);
}

void Painter::endRecording() {
    // Without an open recording the state must not be popped either, as it would belong to some
    // other pushState.
    if (recordings_.empty()) return;
    recordings_.pop_back();
    popState();
}

void Painter::drawRecorded(RecordedBatches& batches) {
    // The placed copy depends on exactly these three values, so a change in one of them means
    // placing again.
    bool same = batches.placedValid && batches.alpha == state_.alpha && sameClip(batches.clip, state_.clip) &&
                batches.matrix == state_.matrix;
    if (same) {
        for (const auto& b : batches.placed) appendPlaced(b);
        return;
    }
    // Placing the runs once more, into a list of their own that the next frames reuse.
    std::vector<MeshBatch> placed;
    // From here target sends what append writes to this list instead of the frame, while the
    // matrix and alpha in the state still apply. It must be taken off again before the list is
    // moved away.
    recordings_.push_back(&placed);
    for (const auto& b : batches.recorded) {
        std::optional<Rectangle> clip = state_.clip;
        if (b.clip) {
            // The recorded clip is in the recording's coordinates, so it is transformed like the
            // geometry and then cut by the clip in force here.
            Rectangle r = state_.matrix.transformBounds(*b.clip);
            clip = clip ? clip->intersection(r) : r;
            if (clip->isEmpty()) continue;
        }
        if (b.spans.empty()) {
            append(b.texture, clip, b.vertices.data(), int(b.vertices.size()), b.indices.data(), int(b.indices.size()));
            continue;
        }
        // Piece by piece, as they were recorded: the painter and the frame's damage judge each.
        static std::vector<int> someIndices;
        for (const MeshSpan& span : b.spans) {
            someIndices.assign(b.indices.begin() + span.firstIndex,
                               b.indices.begin() + span.firstIndex + span.indexCount);
            // append adds the new batch's base itself, so the indices must count from the piece's
            // own first vertex.
            for (int& i : someIndices) i -= span.firstVertex;
            append(b.texture, clip, b.vertices.data() + span.firstVertex, span.vertexCount, someIndices.data(),
                   span.indexCount);
        }
    }
    recordings_.pop_back();
    batches.placed = std::move(placed);
    batches.placedValid = true;
    batches.matrix = state_.matrix;
    batches.alpha = state_.alpha;
    batches.clip = state_.clip;
    // Goes through target once more, so the runs land in the frame or, when a recording is open,
    // in that recording.
    for (const auto& b : batches.placed) appendPlaced(b);
}

// Adds a batch whose vertices are already transformed and faded, so neither matrix nor alpha is
// applied again. Only the numbering shifts: behind 8 vertices and 12 indices, a piece starting at
// 0 and 0 starts at 8 and 12, and its index 2 becomes 10.
void Painter::appendPlaced(const MeshBatch& batch) {
    MeshBatch& b = target(batch.texture, batch.clip);
    int base = int(b.vertices.size());
    const int indexBase = int(b.indices.size());
    for (MeshSpan span : batch.spans) {
        span.firstVertex += base;
        span.firstIndex += indexBase;
        b.spans.push_back(span);
    }
    b.vertices.insert(b.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    b.indices.reserve(b.indices.size() + batch.indices.size());
    for (int i : batch.indices) b.indices.push_back(base + i);
}

}  // namespace engine::display
