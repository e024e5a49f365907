#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/frelk/ObjectFrameData.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
}

namespace client::frelk {

class ConvertedClip;

// The frame table of one clip: for every frame, its children from the bottom up. It owns the
// objects its frames name (one slot each, however many frames show it); an object is held in
// its slot while it is not a child of the clip, and lives in the clip while it is. Frame
// changes only move, reorder and re-transform these objects.
class FrameData {
public:
    explicit FrameData(int totalFrames);
    ~FrameData();
    FrameData(const FrameData&) = delete;
    FrameData& operator=(const FrameData&) = delete;

    int totalFrames() const { return _totalFrames; }
    // Frames are counted from 1; an empty span outside the table.
    std::span<const ObjectFrameData> frame(int frame) const;

    // Filling, frame by frame in order: starts the next frame, then appends its children.
    void beginFrame();
    void addChild(ObjectFrameData entry);
    // Takes an object into a new slot and returns the slot.
    int adopt(std::unique_ptr<engine::display::DisplayObject> object);
    int slotCount() const { return int(_held.size()); }

    // Shows frame 1 in the clip.
    void initFrame(ConvertedClip& clip);
    // Shows frame `to` in place of frame `from`; false (and nothing changed) when `to` is
    // not in the table.
    bool changeFrame(ConvertedClip& clip, int from, int to);

    // Disposes every object the table owns, shown or not; they are destroyed at the end of
    // the frame.
    void dispose(ConvertedClip& clip);

private:
    void show(ConvertedClip& clip, const ObjectFrameData& entry, int index);

    int _totalFrames;
    std::vector<ObjectFrameData> _entries;
    std::vector<std::uint32_t> _frameStart;
    std::vector<std::unique_ptr<engine::display::DisplayObject>> _held;
    // Per slot: the object itself, which the caller may have destroyed (a replacement object).
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _refs;
    // Per slot: the frame change that last named it, to find what leaves without allocating.
    std::vector<std::uint32_t> _mark;
    std::uint32_t _stamp = 0;
};

}  // namespace client::frelk
