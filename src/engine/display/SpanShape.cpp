/*
 * Measures the pieces of a run to tell which are plain upright rectangles, which texels they use
 * and whether they can be painted without blending. boundsOf() serves for both positions and
 * texture coordinates. uprightOf() proves the rectangle shape, and paintsOverUnblended() calls it
 * first because its colour loop needs four vertices; stretched() compares the drawn size with
 * texelsOf(). Nothing here changes the run.
 */
#include "engine/display/SpanShape.h"

#include <algorithm>
#include <cmath>

#include "engine/display/TextureSource.h"

namespace engine::display {

// Needs at least one vertex, since the first seeds all four sides; `point` picks position or
// tex_coord.
Bounds boundsOf(const MeshBatch& run, const MeshSpan& span, SDL_FPoint SDL_Vertex::*point) {
    const SDL_Vertex* v = run.vertices.data() + span.firstVertex;
    Bounds b{(v[0].*point).x, (v[0].*point).y, (v[0].*point).x, (v[0].*point).y};
    for (int i = 1; i < span.vertexCount; ++i) {
        b.left = std::min(b.left, (v[i].*point).x);
        b.right = std::max(b.right, (v[i].*point).x);
        b.top = std::min(b.top, (v[i].*point).y);
        b.bottom = std::max(b.bottom, (v[i].*point).y);
    }
    return b;
}

std::optional<Bounds> uprightOf(const MeshBatch& run, const MeshSpan& span) {
    if (span.vertexCount != 4 || span.indexCount != 6) return {};
    const SDL_Vertex* v = run.vertices.data() + span.firstVertex;
    const Bounds u = boundsOf(run, span, &SDL_Vertex::position);
    constexpr float LIMIT = 1e8f;
    // Written as negated comparisons so that NaN, for which each of them is false, is refused as
    // well.
    if (!(u.right > u.left) || !(u.bottom > u.top) || !(u.left > -LIMIT) || !(u.right < LIMIT) || !(u.top > -LIMIT) ||
        !(u.bottom < LIMIT))
        return {};
    // Each vertex on its own corner: bit 1 the right side, bit 2 the bottom.
    int corner[4] = {};
    int seen = 0;
    for (int k = 0; k < 4; ++k) {
        const float x = v[k].position.x, y = v[k].position.y;
        if ((x != u.left && x != u.right) || (y != u.top && y != u.bottom)) return {};
        corner[k] = (x == u.right ? 1 : 0) | (y == u.bottom ? 2 : 0);
        seen |= 1 << corner[k];
    }
    if (seen != 0xf) return {};
    int at[6];
    for (int i = 0; i < 6; ++i) {
        at[i] = run.indices[std::size_t(span.firstIndex) + std::size_t(i)] - span.firstVertex;
        if (at[i] < 0 || at[i] > 3) return {};
    }
    int shared[3], count = 0;
    for (int a = 0; a < 3; ++a) {
        if (at[a] == at[(a + 1) % 3] || at[3 + a] == at[3 + (a + 1) % 3]) return {};
        for (int b = 3; b < 6; ++b)
            if (at[a] == at[b]) shared[count++] = at[a];
    }
    // The triangles must share exactly two vertices, on opposite corners (0 and 3, or 1 and 2), so
    // they meet along a diagonal and cover the rectangle once: corners 0 1 2 with 2 1 3 pass.
    if (count != 2 || (corner[shared[0]] ^ corner[shared[1]]) != 3) return {};
    return u;
}

SDL_Rect texelsOf(const TextureSource& texture, const MeshBatch& run, const MeshSpan& span) {
    const auto [u0, v0, u1, v1] = boundsOf(run, span, &SDL_Vertex::tex_coord);
    const float w = float(texture.width()), h = float(texture.height());
    // Outside the texture (or undefined): a rectangle no texture holds.
    if (!(u0 >= 0) || !(v0 >= 0) || !(u1 <= 1) || !(v1 <= 1)) return {-1, -1, 1, 1};
    // Rounds outward to whole texels, at least one each way: u from 0.1 to 0.25 on a width of 64
    // gives 6 to 16.
    const int left = int(std::floor(u0 * w)), top = int(std::floor(v0 * h));
    const int right = std::max(int(std::ceil(u1 * w)), left + 1), bottom = std::max(int(std::ceil(v1 * h)), top + 1);
    return {left, top, right - left, bottom - top};
}

bool opaqueCorners(const MeshBatch& run, const MeshSpan& span) {
    for (int k = 0; k < 4; ++k)
        if (run.vertices[std::size_t(span.firstVertex) + std::size_t(k)].color.a != 255) return false;
    return true;
}

bool paintsOverUnblended(const MeshBatch& run, const MeshSpan& span) {
    if (!run.texture || !uprightOf(run, span)) return false;
    for (int k = 0; k < 4; ++k) {
        const SDL_Color& c = run.vertices[std::size_t(span.firstVertex) + std::size_t(k)].color;
        // White leaves the texels' colours as they are; with opaque texels too, blending would
        // give the same pixels as copying.
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    }
    const SDL_Rect t = texelsOf(*run.texture, run, span);
    return run.texture->opaqueWithin(t.x, t.y, t.w, t.h);
}

std::optional<Bounds> stretched(const TextureSource& texture, const MeshBatch& run, const MeshSpan& span) {
    const Bounds b = boundsOf(run, span, &SDL_Vertex::position);
    const SDL_Rect t = texelsOf(texture, run, span);
    // Sizes are compared in whole pixels: 10.4 wide over 10 texels is not stretched, 10.6 is.
    if (std::lround(b.right - b.left) == t.w && std::lround(b.bottom - b.top) == t.h) return {};
    return b;
}

}  // namespace engine::display
