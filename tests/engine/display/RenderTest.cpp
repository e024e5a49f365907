/*
 * Draws scenes and hand-built batches into off-screen SDL renderers and judges the result by
 * pixels read back, draw statistics and live texture counts. The fixture tests go through the
 * display list: they add children to a stage, render it, then probe single pixels or the figures
 * of that latest frame. The two batch tests bypass the stage, handing the same vertices and
 * indices to the painter on one screen and to SDL's own geometry call on another, then comparing
 * the two readbacks. Both screens must get the same background before each comparison, since
 * blending mixes it into the result.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"

using namespace engine::display;

namespace {

// GoogleTest builds a new fixture for each test, so children and statistics never carry over from
// one test to the next. Stage and screen are both 64 by 64, so an unscaled stage coordinate is
// also a pixel coordinate. Members are destroyed in reverse order, so the stage goes before the
// screen and its renderer; keep the two declared in this order.
class DisplayRender : public ::testing::Test {
protected:
    void SetUp() override {
        screen = Screen::headless(64, 64);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // screen without checking it again.
        ASSERT_TRUE(screen);
    }
    // Reads back the whole target on each call, so it shows whatever has been drawn up to then.
    // The result is laid out 0xRRGGBBAA, unlike the 0xAARRGGBB given to Texture::solid: a solid
    // 0xff00ff00 reads back as 0x00ff00ff. A failed readback gives 0, which no expectation here
    // accepts, because they all want an alpha of 0xff.
    std::uint32_t at(int x, int y) {
        auto px = Screen::readPixels(screen->renderer());
        return px ? Screen::pixelAt(*px, x, y) : 0;
    }
    std::unique_ptr<Screen> screen;
    Stage stage{64, 64};
};

// Within one step of 255 per channel (blending rounds).
::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 2) {
    // Channels are compared one byte at a time, because a difference of one in a high channel
    // would look huge in the packed value. Against 0x8080ffff, a pixel of 0x7f7fffff is off by one
    // in red and green and passes.
    for (int shift = 0; shift < 32; shift += 8) {
        int g = int((got >> shift) & 0xff), w = int((want >> shift) & 0xff);
        if (std::abs(g - w) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(DisplayRender, SceneRendersToPngWithExpectedPixels) {
    stage.setColor(0x0000ff);
    Quad& red = stage.addChild(std::make_unique<Quad>(16, 16, 0xff0000));
    red.setPosition(4, 4);
    Image& green = stage.addChild(std::make_unique<Image>(Texture::solid(0xff00ff00, 8, 8)));
    green.setPosition(40, 40);
    green.setScale(2);  // covers 40..56
    Quad& half = stage.addChild(std::make_unique<Quad>(10, 10, 0xffffff));
    half.setPosition(40, 4);
    // White at half alpha over blue gives 255 * 0.5 = 127.5 in red and green, while blue stays at
    // 255. The probe below therefore wants 0x80 in those two channels, with a slightly wider
    // tolerance.
    half.setAlpha(0.5f);
    Sprite& clipped = stage.addChild(std::make_unique<Sprite>());
    clipped.setPosition(4, 40);
    // The clip is in the sprite's own coordinates, so on the stage it spans 4..9 across and 40..45
    // down. The 20 by 20 child would reach 24 and 60, which puts the probe at (12, 50) inside the
    // child but outside the clip.
    clipped.setClipRect(Rectangle{0, 0, 5, 5});
    clipped.addChild(std::make_unique<Quad>(20, 20, 0xffff00));
    Image& mirrored = stage.addChild(std::make_unique<Image>(Texture::solid(0xffff00ff, 4, 4)));
    mirrored.setPosition(30, 30);
    mirrored.setScaleX(-1);  // drawn at 26..30

    stage.render(screen->renderer());

    EXPECT_TRUE(near(at(10, 10), 0xff0000ff));  // red quad
    EXPECT_TRUE(near(at(2, 2), 0x0000ffff));    // background
    EXPECT_TRUE(near(at(50, 50), 0x00ff00ff));  // scaled image
    // The scaled image ends at 56, so this probe fails if it is drawn even two pixels too large.
    EXPECT_TRUE(near(at(57, 57), 0x0000ffff));
    EXPECT_TRUE(near(at(45, 8), 0x8080ffff, 3));  // half white over blue
    EXPECT_TRUE(near(at(6, 42), 0xffff00ff));     // inside the clip
    EXPECT_TRUE(near(at(12, 50), 0x0000ffff));    // cut by the clip
    EXPECT_TRUE(near(at(27, 31), 0xff00ffff));    // mirrored to the left of its x
    EXPECT_TRUE(near(at(31, 31), 0x0000ffff));

    auto path = std::filesystem::temp_directory_path() / "display-scene.png";
    std::string error;
    ASSERT_TRUE(Screen::savePng(screen->renderer(), path.string(), &error)) << error;
    // Decoding the file with SDL_image checks what was really written to disk, not the renderer's
    // memory.
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks a surface format to suit the file, so the picture is brought to a known
    // byte order before its pixels are read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(near(Screen::pixelAt(*rgba, 10, 10), 0xff0000ff));
    EXPECT_TRUE(near(Screen::pixelAt(*rgba, 50, 50), 0x00ff00ff));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(DisplayRender, OneDrawCallPerRunOfOneTexture) {
    auto a = Texture::solid(0xffff0000);
    auto b = Texture::solid(0xff00ff00);
    for (int i = 0; i < 10; ++i) stage.addChild(std::make_unique<Image>(a)).setX(float(i));
    // On a row of their own: a piece that opaque ones after it paint over is left out.
    for (int i = 0; i < 10; ++i) stage.addChild(std::make_unique<Image>(b)).setPosition(float(i), 2);
    // Uses the first texture again, but after the second. Children are drawn in order, so the runs
    // are a, b, a and the count is 3; grouping by texture alone would give 2 and could change what
    // lies on top.
    stage.addChild(std::make_unique<Image>(a)).setY(4);
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().drawCalls, 3);
}

TEST_F(DisplayRender, FlattenedContainerReplaysUntilChanged) {
    auto tex = Texture::solid(0xffff0000);
    Sprite& group = stage.addChild(std::make_unique<Sprite>());
    for (int i = 0; i < 20; ++i) group.addChild(std::make_unique<Image>(tex)).setPosition(float(i * 2), 0);
    // The downcast holds because every child of the group was created as an Image. Index 19 is the
    // last one, at x = 19 * 2 = 38.
    Image& last = static_cast<Image&>(*group.getChildAt(19));
    group.flatten();

    stage.render(screen->renderer());
    // The group and its 20 images make 21; the stage itself is not counted.
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);  // recorded once
    group.setPosition(10, 10);                        // moving the container itself keeps the cache
    stage.render(screen->renderer());
    // Replaying the recording visits the group alone, and its 20 images share a texture, so one
    // draw call is enough.
    EXPECT_EQ(stage.lastStats().objectsVisited, 1);
    EXPECT_EQ(stage.lastStats().drawCalls, 1);
    EXPECT_EQ(at(11, 11), 0xff0000ffu);

    last.setTexture(Texture::solid(0xff00ff00));  // a change below re-records
    stage.render(screen->renderer());
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);
    // The group's offset of 10, the image's own 38 and one more pixel land inside the last image,
    // which must now be green.
    EXPECT_TRUE(near(at(10 + 38 + 1, 11), 0x00ff00ff));

    group.unflatten();
    stage.render(screen->renderer());
    // Nothing has changed since the last recording, so a group still flattened would have counted
    // 1 here. The full 21 shows that unflatten dropped the cache.
    EXPECT_EQ(stage.lastStats().objectsVisited, 21);
}

TEST_F(DisplayRender, TexturesAreFreedWithTheirLastUser) {
    // Counts are taken relative to this start value, so sources already alive in the process don't
    // disturb the test.
    std::size_t before = TextureSource::liveCount();
    {
        auto tex = Texture::solid(0xffffffff);
        stage.addChild(std::make_unique<Image>(tex));
        stage.addChild(std::make_unique<Image>(tex));
        // Two images on one texture add a single source, not two.
        EXPECT_EQ(TextureSource::liveCount(), before + 1);
        stage.render(screen->renderer());
    }
    // The local handle is gone by now, so it is the two images on the stage that keep the source
    // alive.
    EXPECT_EQ(TextureSource::liveCount(), before + 1);
    stage.removeAllChildren();
    stage.render(screen->renderer());  // the graveyard empties at the end of the frame
    EXPECT_EQ(TextureSource::liveCount(), before);
}

// The software renderer copies a piece that paints over what lies below (opaque texels, white
// opaque corners) without blending, and keeps a wholly opaque picture in the target's format:
// every case draws the pixels SDL draws when it blends the same geometry from the picture as
// it was (RGBA, blended), over a background of every colour, scaled, clipped and mixed.
TEST(SoftwareCopies, OpaquePiecesDrawWhatBlendingThemDraws) {
    constexpr int W = 96, H = 80;
    // 24 x 20 texels of varied colours; `holes` makes the right half's top rows translucent.
    auto picture = [](bool holes) {
        std::vector<std::uint8_t> rgba(std::size_t(24 * 20 * 4));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                std::uint8_t* p = &rgba[std::size_t((y * 24 + x) * 4)];
                // The sums wrap at 256 in the cast: x = 10, y = 5 gives 370 + 55 = 425, stored as
                // 169. Neighbouring texels thus differ strongly, and a sample taken one texel off
                // shows up in the comparison.
                p[0] = std::uint8_t(x * 37 + y * 11);
                p[1] = std::uint8_t(y * 53 + x * 3);
                p[2] = std::uint8_t((x ^ y) * 29);
                // With holes, columns 12 to 23 of rows 0 to 9 get alphas from 40 + 84 = 124 up to
                // 40 + 161 = 201, so they are translucent but never fully clear. Pieces that start
                // at row 10, or stay left of column 12, touch opaque texels only.
                p[3] = holes && x >= 12 && y < 10 ? std::uint8_t(40 + x * 7) : 255;
            }
        return rgba;
    };
    struct Piece {
        float x, y, w, h;      // on the target
        float u0, v0, u1, v1;  // in texels
        SDL_Color corner;
    };
    const SDL_Color white{255, 255, 255, 255};
    // An empty region means no clipping and is passed on as a null pointer. Where a case has
    // several pieces they overlap, so drawing them in another order would change the pixels.
    struct Case {
        const char* name;
        bool holes;
        std::vector<Piece> pieces;
        std::optional<SDL_Rect> region;
    } cases[] = {
        {"unscaled", false, {{5, 7, 24, 20, 0, 0, 24, 20, white}}, {}},
        {"stretched, off the pixel grid", false, {{3.3f, 2.6f, 71.7f, 49.1f, 0, 0, 24, 20, white}}, {}},
        {"shrunk", false, {{10, 10, 13, 9, 0, 0, 24, 20, white}}, {}},
        {"stretched in a region", false, {{0, 0, 96, 80, 2, 1, 22, 19, white}}, SDL_Rect{17, 9, 31, 44}},
        {"reaching past the target", false, {{-20.5f, 40.2f, 90, 60, 0, 0, 24, 20, white}}, {}},
        {"opaque part of a picture with holes", true, {{4, 4, 60, 70, 0, 10, 24, 20, white}}, {}},
        {"tinted or translucent corners blend",
         false,
         {{0, 0, 50, 40, 0, 0, 24, 20, SDL_Color{200, 120, 255, 255}},
          {30, 30, 50, 40, 0, 0, 24, 20, SDL_Color{255, 255, 255, 128}}},
         {}},
        {"opaque, translucent, opaque, in order",
         true,
         {{0, 0, 70, 60, 0, 10, 24, 20, white},
          {20, 10, 60, 50, 0, 0, 24, 20, white},
          {40, 30, 45, 40, 0, 12, 12, 20, white}},
         SDL_Rect{5, 5, 80, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> rgba = picture(c.holes);
        auto ours = Screen::headless(W, H);
        auto theirs = Screen::headless(W, H);
        ASSERT_TRUE(ours && theirs);
        MeshBatch run;
        run.texture = Texture::fromRgba(24, 20, rgba)->source();
        for (const Piece& p : c.pieces) {
            // Taken before the vertices are pushed, so the sizes are still the starts of this
            // piece. Indices count from the start of the whole run, not of the span: the third
            // piece has base 8, first index 12 and indices 8, 9, 10, 8, 10, 11. SDL needs them so,
            // as it gets the full arrays in one call.
            const int base = int(run.vertices.size());
            run.spans.push_back({base, 4, int(run.indices.size()), 6});
            const float u0 = p.u0 / 24, v0 = p.v0 / 20, u1 = p.u1 / 24, v1 = p.v1 / 20;
            run.vertices.push_back({{p.x, p.y}, p.corner, {u0, v0}});
            run.vertices.push_back({{p.x + p.w, p.y}, p.corner, {u1, v0}});
            run.vertices.push_back({{p.x + p.w, p.y + p.h}, p.corner, {u1, v1}});
            run.vertices.push_back({{p.x, p.y + p.h}, p.corner, {u0, v1}});
            for (int i : {0, 1, 2, 0, 2, 3}) run.indices.push_back(base + i);
        }
        // A background of bands of colour and alpha under both.
        for (Screen* s : {ours.get(), theirs.get()}) {
            SDL_Renderer& r = s->renderer();
            // Without blending, each band's alpha is stored as given. The eight bands of 12 pixels
            // fill the width of 96, with alphas from 0 to 7 * 36 = 252, so the pieces are tried
            // over clear and partly opaque targets alike.
            SDL_SetRenderDrawBlendMode(&r, SDL_BLENDMODE_NONE);
            for (int band = 0; band < 8; ++band) {
                SDL_SetRenderDrawColor(&r, std::uint8_t(band * 31), std::uint8_t(255 - band * 17), 90,
                                       std::uint8_t(band * 36));
                const SDL_Rect rect{band * 12, 0, 12, H};
                SDL_RenderFillRect(&r, &rect);
            }
        }
        RenderStats stats;
        Painter::submit(ours->renderer(), run, c.region ? &*c.region : nullptr, stats);
        SDL_Renderer& r = theirs->renderer();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 20, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface);
        // Copied row by row because SDL may pad the rows of a surface, making its pitch larger
        // than the 96 bytes of a picture row.
        for (int y = 0; y < 20; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        &rgba[std::size_t(y * 24 * 4)], 24 * 4);
        // An SDL texture belongs to the renderer that made it, so the reference picture is created
        // on the second screen. SDL copies the pixels, which is why the surface can be freed at
        // once.
        SDL_Texture* blended = SDL_CreateTextureFromSurface(&r, surface);
        SDL_FreeSurface(surface);
        ASSERT_TRUE(blended);
        SDL_SetTextureBlendMode(blended, SDL_BLENDMODE_BLEND);
        // Set explicitly, since SDL otherwise takes the scale mode of a new texture from a global
        // hint.
        SDL_SetTextureScaleMode(blended, SDL_ScaleModeLinear);
        SDL_RenderSetClipRect(&r, c.region ? &*c.region : nullptr);
        SDL_RenderGeometry(&r, blended, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                           int(run.indices.size()));
        SDL_DestroyTexture(blended);
        auto got = Screen::readPixels(ours->renderer());
        auto want = Screen::readPixels(r);
        ASSERT_TRUE(got && want);
        // Mismatches are summed over all 96 * 80 = 7680 pixels and reported once. No tolerance
        // applies: a single pixel off by one step fails the case.
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differing += Screen::pixelAt(*got, x, y) != Screen::pixelAt(*want, x, y);
        EXPECT_EQ(differing, 0);
        // Called while the renderer still exists; both screens are destroyed at the end of this
        // iteration.
        TextureSource::forgetRenderer(&ours->renderer());
    }
}

// A turned piece on the software renderer takes a detour through a picture of its own: it lands
// where SDL's blended triangles put it, in the same colours, also cut by a region.
TEST(DisplayTurnedPieces, LandWhereSdlsBlendedTrianglesPutThem) {
    auto detour = Screen::headless(200, 200);
    auto direct = Screen::headless(200, 200);
    ASSERT_TRUE(detour && direct);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    // Red steps by 4 per column and green by 5 per row, reaching 252 and 235 without wrapping, so
    // a colour tells which texel it came from. The left 8 columns are clear, the top 12 rows half
    // transparent and the rest opaque. The pitch is in bytes, hence the division by 4 to index
    // 32-bit pixels.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<std::uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x] = SDL_MapRGBA(
                pixels->format, std::uint8_t(x * 4), std::uint8_t(y * 5), 90, x < 8 ? 0 : (y < 12 ? 128 : 255));
    auto texture = std::make_shared<const TextureSource>(pixels);
    MeshBatch run;
    run.texture = texture;
    const float turn = 0.05f, cx = 100, cy = 100;
    const SDL_FPoint corners[4] = {{-32, -24}, {32, -24}, {32, 24}, {-32, 24}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Turns each corner about the centre (100, 100) by 0.05 radians, just under 3 degrees. The
    // first corner, (-32, -24), lands near (69.2, 74.4), so no edge lines up with the pixel grid.
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint p{cx + corners[k].x * std::cos(turn) - corners[k].y * std::sin(turn),
                           cy + corners[k].x * std::sin(turn) + corners[k].y * std::cos(turn)};
        run.vertices.push_back({p, {255, 255, 255, 255}, uv[k]});
    }
    run.indices = {0, 1, 2, 0, 2, 3};
    run.spans = {{0, 4, 0, 6}};
    for (const std::optional<SDL_Rect> region :
         {std::optional<SDL_Rect>{}, std::optional<SDL_Rect>{{90, 70, 40, 50}}}) {
        // Both passes reuse the same two screens, so the clip and picture left by the previous
        // pass must be cleared first.
        for (Screen* screen : {detour.get(), direct.get()}) {
            SDL_SetRenderDrawColor(&screen->renderer(), 20, 40, 200, 255);
            SDL_RenderSetClipRect(&screen->renderer(), nullptr);
            SDL_RenderClear(&screen->renderer());
            SDL_SetRenderDrawBlendMode(&screen->renderer(), SDL_BLENDMODE_BLEND);
        }
        RenderStats stats;
        Painter::submit(detour->renderer(), run, region ? &*region : nullptr, stats);
        SDL_RenderSetClipRect(&direct->renderer(), region ? &*region : nullptr);
        SDL_RenderGeometry(&direct->renderer(), texture->sdlTexture(direct->renderer()), run.vertices.data(), 4,
                           run.indices.data(), 6);
        auto a = Screen::readPixels(detour->renderer());
        auto b = Screen::readPixels(direct->renderer());
        ASSERT_TRUE(a && b);
        int covered = 0, far = 0, outline = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const std::uint32_t p = Screen::pixelAt(*a, x, y), q = Screen::pixelAt(*b, x, y);
                // The picture stays well away from pixel (0, 0), so that pixel holds the plain
                // background. Clear texels leave the background as it is and don't count as
                // covered.
                covered += Screen::pixelAt(*b, x, y) != Screen::pixelAt(*b, 0, 0);
                const std::uint32_t below = Screen::pixelAt(*b, 0, 0);
                outline += (p == below) != (q == below);
                // Pixels that one side left as background are already counted in the outline, so
                // the colour check skips them.
                if (p == below || q == below) continue;
                int apart = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    apart = std::max(apart, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
                // The limit of 5 allows for one texel of drift: a step across changes red by 4, a
                // step down changes green by 5, and the larger of the two decides.
                far += apart > 5;
            }
        }
        // Guards against a hollow pass, since two blank screens would agree everywhere. About 56 *
        // 48 = 2688 pixels are visible without a region, and the region itself holds at most 40 *
        // 50 = 2000.
        EXPECT_GT(covered, region ? 1000 : 2500);
        // The same pixels covered but for some along the edges (of the 224 around the picture),
        // and nearly all in the colours of the same texel or its neighbour (the texels here step
        // by 4 and 5), blended alike: the detour and SDL's triangles round positions apart.
        EXPECT_LE(outline, region ? 8 : 32);
        EXPECT_LE(far, covered / 20);
    }
}
