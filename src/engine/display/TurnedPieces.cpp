#include "engine/display/TurnedPieces.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display/RendererKind.h"
#include "engine/display/SpanShape.h"

namespace engine::display {

bool TurnedPieces::turned(SDL_Renderer& renderer, const MeshBatch& run, const MeshSpan& span) {
    if (!run.texture || span.vertexCount < 3 || !drawsInSoftware(renderer) || uprightOf(run, span)) return false;
    for (int k = 0; k < span.vertexCount; ++k) {
        const SDL_Color& c = run.vertices[std::size_t(span.firstVertex) + std::size_t(k)].color;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    }
    return true;
}

bool TurnedPieces::draw(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount, const SDL_Rect& clip) {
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
    // The scratch picture covers the box and starts transparent (made anew for each piece: it
    // holds nothing past the call, and a renderer's textures go with it).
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
