#include "engine/display/CutAlike.h"

#include <algorithm>
#include <cmath>

#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {
bool integral(float v) { return std::floor(v) == v; }
}  // namespace

bool drawnAlikeWhenCut(const TextureSource* texture, const SDL_Vertex* vertices, const int* indices, int indexCount) {
    if (!texture) return true;
    const float texW = float(texture->width()), texH = float(texture->height());
    for (int t = 0; t + 5 < indexCount; t += 3) {
        int corners[6] = {indices[t], indices[t + 1], indices[t + 2], indices[t + 3], indices[t + 4], indices[t + 5]};
        std::sort(corners, corners + 6);
        if (std::unique(corners, corners + 6) - corners != 4) continue;
        float xs[4], ys[4], us[4], vs[4];
        for (int k = 0; k < 4; ++k) {
            const SDL_Vertex& v = vertices[corners[k]];
            xs[k] = v.position.x, ys[k] = v.position.y, us[k] = v.tex_coord.x * texW, vs[k] = v.tex_coord.y * texH;
        }
        const auto [x0, x1] = std::minmax_element(xs, xs + 4);
        const auto [y0, y1] = std::minmax_element(ys, ys + 4);
        bool upright = true;
        for (int k = 0; k < 4; ++k)
            upright = upright && (xs[k] == *x0 || xs[k] == *x1) && (ys[k] == *y0 || ys[k] == *y1);
        if (!upright) continue;
        const auto [u0, u1] = std::minmax_element(us, us + 4);
        const auto [v0, v1] = std::minmax_element(vs, vs + 4);
        for (float f : {*u0, *u1, *v0, *v1})
            if (!integral(f)) return false;
        bool whole = true;
        for (float f : {*x0, *x1, *y0, *y1}) whole = whole && integral(f);
        if (whole) {
            if (*x1 - *x0 != *u1 - *u0 || *y1 - *y0 != *v1 - *v0) return false;
            continue;
        }
        // At a fraction of a pixel the copy lands on the whole pixels below its corner and
        // keeps the size its corners' distance truncates to: unscaled (so cut alike) when that
        // is the picture's size, drawn the right way round.
        bool forward = true;
        for (int k = 0; k < 4; ++k)
            forward = forward && (xs[k] == *x0) == (us[k] == *u0) && (ys[k] == *y0) == (vs[k] == *v0);
        if (!forward || std::trunc(*x1 - *x0) != *u1 - *u0 || std::trunc(*y1 - *y0) != *v1 - *v0) return false;
    }
    return true;
}

}  // namespace engine::display
