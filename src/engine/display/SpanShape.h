#pragma once

#include <SDL_rect.h>

#include <optional>

#include "engine/display/Painter.h"

namespace engine::display {

class TextureSource;

// The shape of one drawn piece of a run, as the frame's damage and the painter read it.
struct Bounds {
    float left, top, right, bottom;
};

// The smallest rectangle that holds a span's positions, or its texture coordinates.
Bounds boundsOf(const MeshBatch& run, const MeshSpan& span, SDL_FPoint SDL_Vertex::*point);

// The rectangle a span draws when it is one upright rectangle: four corners and two triangles
// meeting on a diagonal.
std::optional<Bounds> uprightOf(const MeshBatch& run, const MeshSpan& span);

// The texels a span samples: those its texture coordinates span, at least one.
SDL_Rect texelsOf(const TextureSource& texture, const MeshBatch& run, const MeshSpan& span);

// Whether the four corners of an upright rectangle are opaque.
bool opaqueCorners(const MeshBatch& run, const MeshSpan& span);

// Whether a textured span paints every pixel it touches with its texels as they are: one upright
// rectangle of opaque texels, its corners white and opaque. Blending it over what lies below
// gives the texels themselves, so the software renderer may copy it without blending.
bool paintsOverUnblended(const MeshBatch& run, const MeshSpan& span);

// The rectangle a span's positions hold when it is drawn at another size than the texels it
// samples; nothing when it is drawn at their size.
std::optional<Bounds> stretched(const TextureSource& texture, const MeshBatch& run, const MeshSpan& span);

}  // namespace engine::display
