#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/display/Painter.h"

namespace engine::display {

class TextureSource;

// Pieces drawn turned (rotated or sheared) on the software renderer. SDL blends turned
// triangles pixel by pixel through its general converter, some ten times the cost of a
// blended copy. So a turned piece is filled unblended into a transparent scratch picture and
// that picture is blended onto the target by a plain copy. A turned picture (a parallelogram
// showing a rectangle of its texture) is filled here, each pixel's texel found by stepping
// through the texture; any other piece by SDL's unblended triangles of a texture in the target's
// format. Each pixel takes the texel SDL's triangles give it or a neighbour (they round apart).
class TurnedPieces {
public:
    // Whether a piece of a run goes this way: textured, in its own colours (white, opaque
    // corners), and not one upright rectangle.
    static bool turned(SDL_Renderer& renderer, const MeshBatch& run, const MeshSpan& span);
    // Draws the piece's triangles of `texture` (a texture in the target's format) within the
    // clip; false, with nothing drawn, where the target cannot take the detour (a scaled or
    // moved view, no scratch picture).
    static bool draw(SDL_Renderer& renderer, const TextureSource& source, SDL_Texture& texture,
                     const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                     const SDL_Rect& clip);
    // Drops the scratch picture kept for a renderer that is going away
    // (TextureSource::forgetRenderer).
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    // Fills the box of a turned picture's texels (ARGB8888, `pitch` bytes a row); false when the
    // piece is no such picture.
    static bool fillPicture(const TextureSource& source, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount, const SDL_Rect& box, void* pixels, int pitch);
};

}  // namespace engine::display
