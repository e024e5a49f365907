#pragma once

struct SDL_Renderer;

namespace engine::display {

// Whether the renderer is SDL's software one, which draws on the CPU and takes the painter's
// software paths. Asked of SDL once per renderer and kept until the renderer is forgotten.
bool drawsInSoftware(SDL_Renderer& renderer);

// Forgets the kept answer for a renderer that is going away (TextureSource::forgetRenderer),
// so another renderer made later at the same address is asked anew.
void forgetRendererKind(SDL_Renderer* renderer);

}  // namespace engine::display
