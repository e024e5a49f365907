/*
 * Answers whether a renderer is software from a small list keyed by address, asking SDL only on a
 * miss.
 */
#include "engine/display/RendererKind.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::display {

namespace {
// The renderers asked about, with their answers: one or two live at a time.
std::vector<std::pair<SDL_Renderer*, bool>>& answers() {
    // Allocated once and never deleted, so the list can still be used while other static objects
    // are destroyed.
    static auto* kept = new std::vector<std::pair<SDL_Renderer*, bool>>;
    return *kept;
}
}  // namespace

bool drawsInSoftware(SDL_Renderer& renderer) {
    auto& kept = answers();
    for (const auto& [known, software] : kept)
        if (known == &renderer) return software;
    SDL_RendererInfo info{};
    // A failed query counts as not software, and that answer is kept too.
    const bool software = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    kept.emplace_back(&renderer, software);
    return software;
}

void forgetRendererKind(SDL_Renderer* renderer) {
    auto& kept = answers();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == renderer; }),
               kept.end());
}

}  // namespace engine::display
