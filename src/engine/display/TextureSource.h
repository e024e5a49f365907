#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine::display {

// The pixels behind one or more textures: an RGBA32 surface kept on the CPU and uploaded
// to the renderer on first draw. Every live source is counted, so tests can check that
// textures are freed when their last user lets go.
class TextureSource {
public:
    // Makes the surface (owned by the caller of the function from then on); null when it cannot.
    using Decode = std::function<SDL_Surface*()>;

    // Takes ownership of the surface and converts it to RGBA32 when it is in another format.
    explicit TextureSource(SDL_Surface* surface);
    // Pixels of a known size made on first use (first drawn or read), so a texture that is
    // loaded but not yet shown costs no decoding: the first frame waits only for what it draws.
    TextureSource(int width, int height, Decode decode);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return surface_ != nullptr || decode_ != nullptr || ahead_.valid(); }
    // Whether the pixels have been made (always, for a source made from a surface).
    bool decoded() const { return decode_ == nullptr && !ahead_.valid(); }
    // Starts making the pixels on a thread of their own, so that the first draw finds them
    // made instead of making them on the loop's thread (it waits for the rest if they are not).
    // Only for a decoder that reads nothing but what it holds (the ATF decoder holds its bytes).
    void decodeAhead() const;
    // Whether the pixels can be had without waiting: made, or made ahead and finished.
    bool ready() const;
    // The RGBA32 pixels, made now when they are still to be made; null when there are none.
    const SDL_Surface* pixels() const;
    // RGBA bytes of pixel (x, y), packed as 0xRRGGBBAA; 0 outside the surface.
    std::uint32_t pixel(int x, int y) const;

    // Whether every pixel of a rectangle is opaque, read once per rectangle and kept (the pixels
    // never change once made). False for a rectangle reaching outside the texture.
    bool opaqueWithin(int x, int y, int w, int h) const;

    // The GPU copy for a renderer, created on first use. A source used with another
    // renderer re-uploads.
    SDL_Texture* sdlTexture(SDL_Renderer& renderer) const;
    // For a software renderer: a GPU copy in the format it draws into, made on first use, for
    // copying opaque texels without blending (a stretched copy then goes onto the target directly
    // instead of through converted temporaries, with the same pixels). The GPU copy itself for a
    // wholly opaque picture, which is in that format already; null when neither can be made.
    SDL_Texture* unblendedTexture(SDL_Renderer& renderer) const;

    // Drops every GPU copy made for the renderer, the stages' kept pictures included. Whoever
    // destroys a renderer calls this first, since SDL frees the renderer's textures with it.
    static void forgetRenderer(SDL_Renderer* renderer);
    static std::size_t liveCount();

private:
    void dropGpu() const;
    // Makes the pixels now when they are still to be made.
    void ensureDecoded() const;
    static SDL_Surface* toRgba32(SDL_Surface* surface);

    mutable SDL_Surface* surface_ = nullptr;
    mutable Decode decode_;
    // The pixels being made ahead (see decodeAhead), until they are taken.
    mutable std::future<SDL_Surface*> ahead_;
    int width_ = 0;
    int height_ = 0;
    mutable SDL_Texture* texture_ = nullptr;
    // texture_ is in the format of the software renderer's target (a wholly opaque picture).
    mutable bool targetFormat_ = false;
    // The copy for unblended drawing of a picture that also holds translucent texels.
    mutable SDL_Texture* unblended_ = nullptr;
    mutable SDL_Renderer* owner_ = nullptr;
    mutable std::unordered_map<std::uint64_t, bool> opaque_;
};

}  // namespace engine::display
