#include "engine/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {
bool sameClip(const std::optional<Rectangle>& a, const std::optional<Rectangle>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}
}  // namespace

Painter::Painter(SDL_Renderer& renderer) : renderer_(renderer) {}

void Painter::begin() {
    stats_ = {};
    state_ = {};
    stack_.clear();
    pending_ = {};
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::finish() {
    flush();
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::pushState() { stack_.push_back(state_); }

void Painter::popState() {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

bool Painter::clipTo(const Rectangle& local) {
    Rectangle r = state_.matrix.transformBounds(local);
    state_.clip = state_.clip ? state_.clip->intersection(r) : r;
    return !state_.clip->isEmpty();
}

void Painter::drawRect(const std::shared_ptr<const TextureSource>& texture, const Rectangle& rect, const Rectangle& uv,
                       std::uint32_t color, float alpha) {
    SDL_Color c{std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color),
                std::uint8_t(std::lround(std::fmin(1.0f, std::fmax(0.0f, alpha)) * 255))};
    SDL_Vertex v[4] = {
        {{rect.left(), rect.top()}, c, {uv.left(), uv.top()}},
        {{rect.right(), rect.top()}, c, {uv.right(), uv.top()}},
        {{rect.right(), rect.bottom()}, c, {uv.right(), uv.bottom()}},
        {{rect.left(), rect.bottom()}, c, {uv.left(), uv.bottom()}},
    };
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
    int base = int(b.vertices.size());
    const Matrix& m = state_.matrix;
    for (int i = 0; i < vertexCount; ++i) {
        SDL_Vertex v = vertices[i];
        Point p = m.transform({v.position.x, v.position.y});
        v.position = {p.x, p.y};
        if (state_.alpha < 1) v.color.a = std::uint8_t(std::lround(v.color.a * state_.alpha));
        b.vertices.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) b.indices.push_back(base + indices[i]);
}

MeshBatch& Painter::target(const std::shared_ptr<const TextureSource>& texture, const std::optional<Rectangle>& clip) {
    if (!recordings_.empty()) {
        auto& list = *recordings_.back();
        if (list.empty() || list.back().texture != texture || !sameClip(list.back().clip, clip))
            list.push_back({texture, clip, {}, {}});
        return list.back();
    }
    if (pending_.texture != texture || !sameClip(pending_.clip, clip)) {
        flush();
        pending_.texture = texture;
        pending_.clip = clip;
    }
    return pending_;
}

double Painter::coveredPixels(const Rectangle& bounds) const {
    double covered = 0;
    const auto& v = pending_.vertices;
    const auto& ix = pending_.indices;
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
        const SDL_FPoint& a = v[std::size_t(ix[i])].position;
        const SDL_FPoint& b = v[std::size_t(ix[i + 1])].position;
        const SDL_FPoint& c = v[std::size_t(ix[i + 2])].position;
        const double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        const float left = std::min({a.x, b.x, c.x}), top = std::min({a.y, b.y, c.y});
        const Rectangle box{left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top};
        const double boxArea = double(box.width) * box.height;
        if (boxArea <= 0) continue;
        const Rectangle kept = box.intersection(bounds);
        covered += area * std::max(0.0, double(kept.width) * kept.height) / boxArea;
    }
    return covered;
}

void Painter::flush() {
    if (pending_.indices.empty()) return;
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(&renderer_, &targetW, &targetH);
    Rectangle bounds{0, 0, float(targetW), float(targetH)};
    if (pending_.clip) bounds = bounds.intersection(*pending_.clip);
    stats_.pixelsFilled += coveredPixels(bounds);
    if (pending_.clip) {
        const Rectangle& c = *pending_.clip;
        SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), 0, 0};
        r.w = int(std::ceil(c.right())) - r.x;
        r.h = int(std::ceil(c.bottom())) - r.y;
        SDL_RenderSetClipRect(&renderer_, &r);
    } else {
        SDL_RenderSetClipRect(&renderer_, nullptr);
    }
    SDL_Texture* tex = pending_.texture ? pending_.texture->sdlTexture(renderer_) : nullptr;
    if (!pending_.texture || tex) {
        SDL_RenderGeometry(&renderer_, tex, pending_.vertices.data(), int(pending_.vertices.size()),
                           pending_.indices.data(), int(pending_.indices.size()));
        ++stats_.drawCalls;
    }
    pending_.vertices.clear();
    pending_.indices.clear();
}

void Painter::beginRecording(RecordedBatches& into) {
    pushState();
    state_ = {};
    into.clear();
    recordings_.push_back(&into.recorded);
}

void Painter::endRecording() {
    if (recordings_.empty()) return;
    recordings_.pop_back();
    popState();
}

void Painter::drawRecorded(RecordedBatches& batches) {
    bool same = batches.placedValid && batches.alpha == state_.alpha && sameClip(batches.clip, state_.clip) &&
                std::memcmp(&batches.matrix, &state_.matrix, sizeof(Matrix)) == 0;
    if (same) {
        for (const auto& b : batches.placed) appendPlaced(b);
        return;
    }
    // Placing the runs once more, into a list of their own that the next frames reuse.
    std::vector<MeshBatch> placed;
    recordings_.push_back(&placed);
    for (const auto& b : batches.recorded) {
        std::optional<Rectangle> clip = state_.clip;
        if (b.clip) {
            Rectangle r = state_.matrix.transformBounds(*b.clip);
            clip = clip ? clip->intersection(r) : r;
            if (clip->isEmpty()) continue;
        }
        append(b.texture, clip, b.vertices.data(), int(b.vertices.size()), b.indices.data(), int(b.indices.size()));
    }
    recordings_.pop_back();
    batches.placed = std::move(placed);
    batches.placedValid = true;
    batches.matrix = state_.matrix;
    batches.alpha = state_.alpha;
    batches.clip = state_.clip;
    for (const auto& b : batches.placed) appendPlaced(b);
}

void Painter::appendPlaced(const MeshBatch& batch) {
    MeshBatch& b = target(batch.texture, batch.clip);
    int base = int(b.vertices.size());
    b.vertices.insert(b.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    b.indices.reserve(b.indices.size() + batch.indices.size());
    for (int i : batch.indices) b.indices.push_back(base + i);
}

}  // namespace engine::display
