#include "engine/display/TurnedPieces.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/display/RendererKind.h"
#include "engine/display/SpanShape.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

bool TurnedPieces::turned(SDL_Renderer& renderer, const MeshBatch& run, const MeshSpan& span) {
    if (!run.texture || span.vertexCount < 3 || !drawsInSoftware(renderer) || uprightOf(run, span)) return false;
    for (int k = 0; k < span.vertexCount; ++k) {
        const SDL_Color& c = run.vertices[std::size_t(span.firstVertex) + std::size_t(k)].color;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    }
    return true;
}

bool TurnedPieces::fillPicture(const TextureSource& source, const SDL_Vertex* v, int vertexCount, const int* indices,
                               int indexCount, const SDL_Rect& box, void* pixels, int pitch) {
    // As the painter lays a picture out: corners top left, top right, bottom right, bottom left
    // of a rectangle of the texture, two triangles meeting on the diagonal from the first.
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, QUAD)) return false;
    const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y, u1 = v[2].tex_coord.x, v1 = v[2].tex_coord.y;
    if (v[1].tex_coord.x != u1 || v[1].tex_coord.y != v0 || v[3].tex_coord.x != u0 || v[3].tex_coord.y != v1)
        return false;
    if (!(u0 >= 0) || !(v0 >= 0) || !(u1 <= 1) || !(v1 <= 1) || !(u1 > u0) || !(v1 > v0)) return false;
    const float ax = v[1].position.x - v[0].position.x, ay = v[1].position.y - v[0].position.y;
    const float bx = v[3].position.x - v[0].position.x, by = v[3].position.y - v[0].position.y;
    const float fourthX = v[0].position.x + ax + bx, fourthY = v[0].position.y + ay + by;
    if (std::abs(fourthX - v[2].position.x) > 0.01f || std::abs(fourthY - v[2].position.y) > 0.01f) return false;
    const double det = double(ax) * by - double(ay) * bx;
    if (std::abs(det) < 1e-6) return false;
    const SDL_Surface* texels = source.pixels();
    if (!texels || texels->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    const int w = texels->w, h = texels->h;
    // Across the picture s and down it t, each from 0 to 1, pixel by pixel; a pixel is sampled
    // at its far corner, where SDL's triangles sample it.
    const double sx = by / det, sy = -bx / det, tx = -ay / det, ty = ax / det;
    const double uSpan = double(u1 - u0) * w, vSpan = double(v1 - v0) * h;
    const double uFrom = double(u0) * w, vFrom = double(v0) * h;
    const auto* rows = static_cast<const std::uint8_t*>(texels->pixels);
    const std::size_t pitchOf = std::size_t(texels->pitch);
    // A texel's bytes read as one word, turned into the picture's ARGB word.
    constexpr bool littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const auto inside = [](double s, double t) { return s >= 0 && s < 1 && t >= 0 && t < 1; };
    // The texel coordinates step along a row in fixed point of 32 fraction bits: exact enough
    // over any row, and no conversion from floating point per pixel.
    constexpr double ONE = 4294967296.0;
    const auto fixed = [](double value) { return std::int64_t(std::floor(value * ONE)); };
    const std::int64_t du = fixed(sx * uSpan), dv = fixed(tx * vSpan);
    // From a pixel to the one below it, and the pixels between two texel fetches asked ahead.
    const std::int64_t rowU = fixed(sy * uSpan), rowV = fixed(ty * vSpan);
    constexpr int AHEAD = 8;
    const auto texelAt = [&](int tu, int tv) { return rows + std::size_t(tv) * pitchOf + std::size_t(tu) * 4; };
    const auto copyRun = [&](std::uint32_t* out, int first, int last, std::int64_t u, std::int64_t vv, auto clamped) {
        for (int x = first; x < last; ++x, u += du, vv += dv) {
            int tu = int(u >> 32), tv = int(vv >> 32);
            if constexpr (clamped) {
                tu = std::clamp(tu, 0, w - 1);
                tv = std::clamp(tv, 0, h - 1);
            }
            std::uint32_t rgba = 0;  // the bytes R, G, B, A in memory
            std::memcpy(&rgba, texelAt(tu, tv), 4);
            out[x] = littleEndian ? (rgba & 0xff00ff00u) | (rgba & 0xffu) << 16 | (rgba >> 16 & 0xffu)
                                  : (rgba >> 8) | (rgba << 24);
        }
    };
    for (int y = 0; y < box.h; ++y) {
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch));
        const double qx = box.x + 0.875 - v[0].position.x, qy = box.y + y + 0.875 - v[0].position.y;
        const double s0 = qx * sx + qy * sy, t0 = qx * tx + qy * ty;
        // The run of the row inside the picture: where s and t both lie in [0, 1), found from
        // their lines and then settled pixel by pixel at its ends.
        double from = 0, to = box.w;
        for (const auto& [start, step] : {std::pair{s0, sx}, std::pair{t0, tx}}) {
            if (step == 0) {
                if (start < 0 || start >= 1) to = from;
                continue;
            }
            const double a = -start / step, b = (1 - start) / step;
            from = std::max(from, std::min(a, b));
            to = std::min(to, std::max(a, b));
        }
        int first = std::clamp(int(std::ceil(from)), 0, box.w), last = std::clamp(int(std::ceil(to)), first, box.w);
        const auto in = [&](int x) { return inside(s0 + x * sx, t0 + x * tx); };
        while (first > 0 && in(first - 1)) --first;
        while (first < last && !in(first)) ++first;
        while (last < box.w && in(last)) ++last;
        while (last > first && !in(last - 1)) --last;
        std::fill(out, out + first, 0u);
        std::fill(out + last, out + box.w, 0u);
        if (first == last) continue;
        const std::int64_t u = fixed(uFrom + (s0 + first * sx) * uSpan), vv = fixed(vFrom + (t0 + first * tx) * vSpan);
        const std::int64_t steps = last - first - 1;
        // A turned row crosses to another texture row every few texels, so its reads hop from
        // page to page too often for the processor to fetch ahead by itself: the next row's
        // texels (this run moved one row down the picture) are asked for before this one is
        // copied.
        for (std::int64_t k = 0; k <= steps; k += AHEAD) {
            const int tu = std::clamp(int((u + du * k + rowU) >> 32), 0, w - 1);
            const int tv = std::clamp(int((vv + dv * k + rowV) >> 32), 0, h - 1);
            __builtin_prefetch(texelAt(tu, tv));
        }
        // The coordinates move in a straight line, so a run whose ends fall inside the texture
        // lies inside it all along and is read without clamping each pixel's texel.
        const auto within = [](std::int64_t c, int size) { return c >= 0 && (c >> 32) < size; };
        if (within(u, w) && within(u + du * steps, w) && within(vv, h) && within(vv + dv * steps, h))
            copyRun(out, first, last, u, vv, std::false_type{});
        else
            copyRun(out, first, last, u, vv, std::true_type{});
    }
    return true;
}

namespace {

// The scratch picture of each renderer, grown to the largest piece it was filled for: made once,
// not for every frame's piece.
struct Scratch {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

std::unordered_map<SDL_Renderer*, Scratch>& scratches() {
    static std::unordered_map<SDL_Renderer*, Scratch> kept;
    return kept;
}

SDL_Texture* scratchFor(SDL_Renderer& renderer, int width, int height) {
    Scratch& kept = scratches()[&renderer];
    if (kept.texture && kept.width >= width && kept.height >= height) return kept.texture;
    if (kept.texture) SDL_DestroyTexture(kept.texture);
    kept.width = std::max(kept.width, width);
    kept.height = std::max(kept.height, height);
    kept.texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kept.width, kept.height);
    if (!kept.texture) kept = {};
    return kept.texture;
}

}  // namespace

void TurnedPieces::forgetRenderer(SDL_Renderer* renderer) {
    const auto found = scratches().find(renderer);
    if (found == scratches().end()) return;
    if (found->second.texture) SDL_DestroyTexture(found->second.texture);
    scratches().erase(found);
}

bool TurnedPieces::draw(SDL_Renderer& renderer, const TextureSource& source, SDL_Texture& texture,
                        const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        const SDL_Rect& clip) {
    // Only where target pixels are drawing pixels: the scratch picture is drawn one to one.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(&renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(&renderer, &view);
    if (scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0) return false;
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (int i = 1; i < vertexCount; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    if (!(left > -1e8f) || !(right < 1e8f) || !(top > -1e8f) || !(bottom < 1e8f)) return false;
    const SDL_Rect reach{int(std::floor(left)) - 1, int(std::floor(top)) - 1,
                         int(std::ceil(right)) - int(std::floor(left)) + 2,
                         int(std::ceil(bottom)) - int(std::floor(top)) + 2};
    SDL_Rect box{};
    if (!SDL_IntersectRect(&reach, &clip, &box)) return true;
    // The renderer's scratch picture takes the box in its top left corner, every pixel of it
    // filled anew.
    if (SDL_Texture* filled = scratchFor(renderer, box.w, box.h)) {
        const SDL_Rect part{0, 0, box.w, box.h};
        void* pixels = nullptr;
        int pitch = 0;
        bool done = false;
        if (SDL_LockTexture(filled, &part, &pixels, &pitch) == 0) {
            done = fillPicture(source, vertices, vertexCount, indices, indexCount, box, pixels, pitch);
            SDL_UnlockTexture(filled);
        }
        if (done) {
            SDL_SetTextureBlendMode(filled, SDL_BLENDMODE_BLEND);
            SDL_RenderSetClipRect(&renderer, &clip);
            SDL_RenderCopy(&renderer, filled, &part, &box);
            return true;
        }
    }
    // Anything else: SDL's unblended triangles into a transparent picture.
    SDL_Texture* picture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!picture) return false;

    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    if (SDL_SetRenderTarget(&renderer, picture) != 0) {
        SDL_DestroyTexture(picture);
        return false;
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(&renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    SDL_SetRenderDrawColor(&renderer, r, g, b, a);
    // The texels copied in as they are, the piece moved by the box's corner.
    static std::vector<SDL_Vertex> moved;
    moved.assign(vertices, vertices + vertexCount);
    for (SDL_Vertex& v : moved) {
        v.position.x -= float(box.x);
        v.position.y -= float(box.y);
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(&texture, &mode);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(&renderer, &texture, moved.data(), vertexCount, indices, indexCount);
    SDL_SetTextureBlendMode(&texture, mode);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(&renderer, target);
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(&renderer, picture, nullptr, &box);
    SDL_DestroyTexture(picture);
    return true;
}

}  // namespace engine::display
