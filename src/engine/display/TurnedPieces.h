#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/display/Painter.h"

namespace engine::display {

// Pieces drawn turned (rotated or sheared) on the software renderer. SDL blends turned
// triangles pixel by pixel through its general converter, some ten times the cost of a
// blended copy; unblended triangles of a texture in the target's format are filled by its fast
// copy instead. So a turned piece is filled unblended into a transparent scratch picture and
// that picture is blended onto the target by a plain copy: the same texels land on the same
// pixels, blended by the copy's rounding.
class TurnedPieces {
public:
    // Whether a piece of a run goes this way: textured, in its own colours (white, opaque
    // corners), and not one upright rectangle.
    static bool turned(SDL_Renderer& renderer, const MeshBatch& run, const MeshSpan& span);
    // Draws the piece's triangles of `texture` (a texture in the target's format) within the
    // clip; false, with nothing drawn, where the target cannot take the detour (a scaled or
    // moved view, no scratch picture).
    static bool draw(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, const SDL_Rect& clip);
};

}  // namespace engine::display
