#pragma once

#include <SDL_render.h>

namespace engine::display {

class TextureSource;

// Whether triangles draw the same pixels inside a clip as without it. A software renderer
// draws two triangles that share an edge and make an upright textured rectangle as a picture
// copy, and a copy that scales samples otherwise when it is cut: only an unscaled one is alike,
// at whole pixels or, drawn the right way round, at a fraction of one whose corners lie the
// picture's size apart to the whole pixel. Every other shape is drawn pixel by pixel the same
// whatever cuts it.
// Indices index `vertices`.
bool drawnAlikeWhenCut(const TextureSource* texture, const SDL_Vertex* vertices, const int* indices, int indexCount);

}  // namespace engine::display
