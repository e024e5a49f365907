// Compares two images pixel by pixel, within a tolerance.
// A pixel differs when one of its channels is further apart than the channel tolerance; the
// images match when they have the same size and at most the allowed number of pixels differ.
// Renderers may round blending and filtering a little differently, hence both tolerances.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int DEFAULT_CHANNEL_TOLERANCE = 16;
constexpr long DEFAULT_DIFFERING_PIXELS = 200;

int usage() {
    std::fputs(
        "usage: tolvane-pngdiff A.png B.png [--channel N] [--pixels N]\n"
        "  --channel N  largest difference of one channel (0 to 255) still counted equal\n"
        "  --pixels N   number of differing pixels still counted a match\n",
        stderr);
    return 2;
}

bool parseNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

// The image in one fixed byte order, so the two compare channel by channel whatever their file format.
SDL_Surface* load(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "tolvane-pngdiff: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) std::fprintf(stderr, "tolvane-pngdiff: cannot convert %s: %s\n", path, SDL_GetError());
    return converted;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    long channelTolerance = DEFAULT_CHANNEL_TOLERANCE;
    long allowedPixels = DEFAULT_DIFFERING_PIXELS;
    for (int i = 3; i < argc; i += 2) {
        if (i + 1 >= argc) return usage();
        const bool ok = std::strcmp(argv[i], "--channel") == 0  ? parseNumber(argv[i + 1], 0, 255, channelTolerance)
                        : std::strcmp(argv[i], "--pixels") == 0 ? parseNumber(argv[i + 1], 0, 1L << 30, allowedPixels)
                                                                : false;
        if (!ok) return usage();
    }
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = a ? load(argv[2]) : nullptr;
    int status = 2;
    if (a && b && (a->w != b->w || a->h != b->h)) {
        std::printf("tolvane-pngdiff: sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        status = 1;
    } else if (a && b) {
        long differing = 0;
        int largest = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint8*>(a->pixels) + std::ptrdiff_t(y) * a->pitch;
            const auto* rowB = static_cast<const Uint8*>(b->pixels) + std::ptrdiff_t(y) * b->pitch;
            for (int x = 0; x < a->w * 4; x += 4) {
                int worst = 0;
                for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(rowA[x + c]) - int(rowB[x + c])));
                largest = std::max(largest, worst);
                if (worst > channelTolerance) ++differing;
            }
        }
        std::printf("tolvane-pngdiff: %ld of %ld pixels differ by more than %ld (largest channel difference %d)\n",
                    differing, long(a->w) * a->h, channelTolerance, largest);
        status = differing <= allowedPixels ? 0 : 1;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return status;
}
