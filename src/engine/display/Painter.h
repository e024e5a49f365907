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

// One drawn piece of a run (a picture, a text, a mesh): its vertices and indices, which
// reference no vertex outside the piece.
struct MeshSpan {
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

// Geometry of one texture under one clip: what a single SDL_RenderGeometry call draws,
// with the pieces it was collected from in drawing order.
struct MeshBatch {
    std::shared_ptr<const TextureSource> texture;  // null: solid colour
    std::optional<Rectangle> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<MeshSpan> spans;
};

// A frame as the display list draws it: its runs in drawing order, in target pixels.
using DrawList = std::vector<MeshBatch>;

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
    // Runs submitted to the renderer (SDL_RenderGeometry calls), the kept frame's copy apart.
    int drawCalls = 0;
    int objectsVisited = 0;
    // Pixels the frame's geometry covers on the target, overdraw counted (clipped to the
    // target and to each run's clip; a triangle cut by a clip counts by the part of its
    // bounding box that is left), plus whatever clears and copies add.
    double pixelsFilled = 0;
    // Changed regions redrawn into the kept frame (0 with a full redraw or nothing changed).
    int regions = 0;
    // The whole picture was drawn again: the first frame, a new size, colour or renderer, a
    // change too large for regions, or a target the kept frame cannot stand for.
    bool fullRedraw = false;
    // The frame was drawn straight onto a target that held the last one, and changed it only
    // within `changedOnTarget` (none: nothing changed); else the whole target may have changed.
    bool onlyRegionsChanged = false;
    std::vector<SDL_Rect> changedOnTarget;
};

// Collects what the display list draws: keeps the transform, alpha and clip of the object
// being drawn and gathers geometry into runs while the texture and clip stay the same; each
// run is submitted with one SDL_RenderGeometry call (submit). A flattened container records
// its runs once (in its own space) and replays them while it is unchanged.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer);

    SDL_Renderer& renderer() { return renderer_; }

    void begin();
    // Ends the frame: takeFrame() then holds its runs.
    void finish();
    DrawList takeFrame() { return std::move(frame_); }
    int objectsVisited() const { return visited_; }
    void countVisit() { ++visited_; }

    // Submits a run, or with `region` the pieces of it that reach into the region, clipped to
    // it (pieces outside add nothing there); counts the call and the pixels it covers.
    static void submit(SDL_Renderer& renderer, const MeshBatch& run, const SDL_Rect* region, RenderStats& stats);
    // The whole pixels a rectangle touches (empty for an empty or undefined one).
    static SDL_Rect pixelsOf(const Rectangle& r);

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

    SDL_Renderer& renderer_;
    State state_;
    std::vector<State> stack_;
    MeshBatch pending_;
    std::vector<std::vector<MeshBatch>*> recordings_;
    DrawList frame_;
    int visited_ = 0;
};

}  // namespace engine::display
