#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Matrix.h"
#include "engine/display/Rectangle.h"

namespace engine::display {

class TextureSource;

// Geometry of one texture under one clip: what a single SDL_RenderGeometry call draws.
struct MeshBatch {
    std::shared_ptr<const TextureSource> texture;  // null: solid colour
    std::optional<Rectangle> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// What a flattened container keeps: its recorded runs, and the same runs as they were last
// placed on the screen, reused as they are while the container has not moved.
struct RecordedBatches {
    std::vector<MeshBatch> recorded;
    std::vector<MeshBatch> placed;
    bool placedValid = false;
    Matrix matrix;
    float alpha = 1;
    std::optional<Rectangle> clip;

    void clear() {
        recorded.clear();
        placed.clear();
        placedValid = false;
    }
};

// Counts of one rendered frame.
struct RenderStats {
    int drawCalls = 0;
    int objectsVisited = 0;
    // Pixels the frame's geometry covers on the target, overdraw counted (clipped to the
    // target and to each run's clip; a triangle cut by a clip counts by the part of its
    // bounding box that is left), plus whatever clears add.
    double pixelsFilled = 0;
};

// Draws the display list: keeps the transform, alpha and clip of the object being drawn,
// collects geometry while the texture and clip stay the same and submits each run with one
// SDL_RenderGeometry call. A flattened container records its runs once (in its own space)
// and replays them while it is unchanged.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    SDL_Renderer& renderer() { return renderer_; }

    void begin();
    // Submits what is pending; stats() then holds the frame's counts.
    void finish();
    const RenderStats& stats() const { return stats_; }
    void countVisit() { ++stats_.objectsVisited; }
    void countFilled(double pixels) { stats_.pixelsFilled += pixels; }

    void pushState();
    void popState();
    void prependMatrix(const Matrix& m) { state_.matrix = state_.matrix * m; }
    void multiplyAlpha(float a) { state_.alpha *= a; }
    // Intersects the clip with a rectangle of the current space; false when nothing is left.
    bool clipTo(const Rectangle& local);
    float alpha() const { return state_.alpha; }
    const Matrix& matrix() const { return state_.matrix; }

    // A textured (or, with a null texture, solid) rectangle in the current space.
    // uv is in texture coordinates 0..1; colour is 0xRRGGBB, multiplied by the alpha.
    void drawRect(const std::shared_ptr<const TextureSource>& texture, const Rectangle& rect, const Rectangle& uv,
                  std::uint32_t color = 0xffffff, float alpha = 1.0f);
    // Vertices in the current space (their colours' alpha is multiplied by the current alpha).
    void drawMesh(const std::shared_ptr<const TextureSource>& texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);

    // Recording for flattened containers: everything drawn between the two calls goes into
    // `into`, in the space current when recording began.
    void beginRecording(RecordedBatches& into);
    void endRecording();
    void drawRecorded(RecordedBatches& batches);

private:
    struct State {
        Matrix matrix;
        float alpha = 1;
        std::optional<Rectangle> clip;
    };

    void append(const std::shared_ptr<const TextureSource>& texture, const std::optional<Rectangle>& clip,
                const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Geometry already in the target space.
    void appendPlaced(const MeshBatch& batch);
    MeshBatch& target(const std::shared_ptr<const TextureSource>& texture, const std::optional<Rectangle>& clip);
    void flush();
    // The pixels the pending run's triangles cover inside `bounds`.
    double coveredPixels(const Rectangle& bounds) const;

    SDL_Renderer& renderer_;
    State state_;
    std::vector<State> stack_;
    MeshBatch pending_;
    std::vector<std::vector<MeshBatch>*> recordings_;
    RenderStats stats_;
};

}  // namespace engine::display
