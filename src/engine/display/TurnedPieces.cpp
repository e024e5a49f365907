#include "engine/display/TurnedPieces.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
    // Across the picture s and down it t, each from 0 to 1, stepped pixel by pixel; a pixel is
    // sampled at its far corner, where SDL's triangles sample it.
    const double sx = by / det, sy = -bx / det, tx = -ay / det, ty = ax / det;
    const double uSpan = double(u1 - u0) * w, vSpan = double(v1 - v0) * h;
    const double uFrom = double(u0) * w, vFrom = double(v0) * h;
    const auto* rows = static_cast<const std::uint8_t*>(texels->pixels);
    for (int y = 0; y < box.h; ++y) {
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch));
        const double qx = box.x + 0.875 - v[0].position.x, qy = box.y + y + 0.875 - v[0].position.y;
        double s = qx * sx + qy * sy, t = qx * tx + qy * ty;
        for (int x = 0; x < box.w; ++x, s += sx, t += tx) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) {
                out[x] = 0;
                continue;
            }
            const int tu = std::min(w - 1, int(uFrom + s * uSpan)), tv = std::min(h - 1, int(vFrom + t * vSpan));
            const std::uint8_t* p = rows + std::size_t(tv) * std::size_t(texels->pitch) + std::size_t(tu) * 4;
            out[x] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        }
    }
    return true;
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
    // The scratch picture covers the box (made anew for each piece: it holds nothing past the
    // call, and a renderer's textures go with it).
    if (SDL_Texture* filled =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.w, box.h)) {
        void* pixels = nullptr;
        int pitch = 0;
        bool done = false;
        if (SDL_LockTexture(filled, nullptr, &pixels, &pitch) == 0) {
            done = fillPicture(source, vertices, vertexCount, indices, indexCount, box, pixels, pitch);
            SDL_UnlockTexture(filled);
        }
        if (done) {
            SDL_SetTextureBlendMode(filled, SDL_BLENDMODE_BLEND);
            SDL_RenderSetClipRect(&renderer, &clip);
            SDL_RenderCopy(&renderer, filled, nullptr, &box);
        }
        SDL_DestroyTexture(filled);
        if (done) return true;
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
