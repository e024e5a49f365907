/*
 * Keeps the frames of a clip as one flat list of entries with start offsets, and moves display
 * objects between the clip and their slots. Filling runs through beginFrame and addChild in frame
 * order, with objects adopted to get their slots. After that, initFrame shows the first frame, and
 * changeFrame takes out what the new frame lacks before show places the rest. A slot's owning
 * pointer is empty while its object is in the clip.
 */
#include "client/frelk/FrameData.h"

#include <algorithm>

#include "client/frelk/ConvertedClip.h"
#include "engine/core/Graveyard.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Juggler.h"

namespace client::frelk {

using engine::display::DisplayObject;

FrameData::FrameData(int totalFrames) : _totalFrames(std::max(0, totalFrames)) {
    _frameStart.reserve(std::size_t(_totalFrames) + 1);
    _frameStart.push_back(0);
}

FrameData::~FrameData() = default;

std::span<const ObjectFrameData> FrameData::frame(int frame) const {
    if (frame < 1 || frame >= int(_frameStart.size())) return {};
    // Frames with 2, 0 and 1 children give the offsets 0, 2, 2, 3, so frame 2 is the empty range
    // from 2 to 2.
    const std::uint32_t begin = _frameStart[std::size_t(frame) - 1], end = _frameStart[std::size_t(frame)];
    return {_entries.data() + begin, end - begin};
}

void FrameData::beginFrame() {
    // The new frame starts, and for now ends, where the entries end so far.
    if (int(_frameStart.size()) <= _totalFrames) _frameStart.push_back(std::uint32_t(_entries.size()));
}

void FrameData::addChild(ObjectFrameData entry) {
    if (_frameStart.size() < 2) return;
    _entries.push_back(std::move(entry));
    _frameStart.back() = std::uint32_t(_entries.size());
}

int FrameData::adopt(std::unique_ptr<DisplayObject> object) {
    _refs.emplace_back(object.get());
    _held.push_back(std::move(object));
    _mark.push_back(0);
    return int(_held.size()) - 1;
}

void FrameData::show(ConvertedClip& clip, const ObjectFrameData& entry, int index) {
    const auto slot = std::size_t(entry.slot);
    DisplayObject* object = _refs[slot].get();
    if (!object) return;
    object->setTransformationMatrix(entry.transformationMatrix);
    object->setAlpha(entry.alpha);
    // A filled slot means the object is not in the clip yet: a nested animation joins the clock
    // and the move empties the slot. Otherwise it is at most reordered.
    if (_held[slot]) {
        if (entry.clip && clip.ownClock()) clip.ownClock()->add(*entry.clip);
        clip.addChildAt(std::move(_held[slot]), index);
    } else if (object->parent() == &clip && clip.getChildAt(index) != object) {
        clip.setChildIndex(*object, index);
    }
}

void FrameData::initFrame(ConvertedClip& clip) {
    const auto first = frame(1);
    for (std::size_t i = 0; i < first.size(); ++i) show(clip, first[i], int(i));
}

bool FrameData::changeFrame(ConvertedClip& clip, int from, int to) {
    const auto target = frame(to);
    if (to < 1 || to > _totalFrames) return false;
    // A new stamp makes all old marks stale without clearing them. When the counter wraps to 0
    // they are wiped, since an old mark could match again.
    if (++_stamp == 0) {
        std::fill(_mark.begin(), _mark.end(), 0);
        _stamp = 1;
    }
    for (const auto& entry : target) _mark[std::size_t(entry.slot)] = _stamp;
    for (const auto& entry : frame(from)) {
        const auto slot = std::size_t(entry.slot);
        if (_mark[slot] == _stamp || _held[slot]) continue;
        DisplayObject* object = _refs[slot].get();
        if (!object || object->parent() != &clip) continue;
        if (entry.clip && clip.ownClock()) clip.ownClock()->remove(*entry.clip);
        // Taken out without disposal, so the slot owns the object again for a later frame.
        _held[slot] = clip.removeChild(*object, false);
    }
    // Placed after the removals, so that leaving children do not shift the indexes.
    for (std::size_t i = 0; i < target.size(); ++i) show(clip, target[i], int(i));
    return true;
}

void FrameData::dispose(ConvertedClip& clip) {
    for (std::size_t slot = 0; slot < _held.size(); ++slot) {
        if (auto held = std::move(_held[slot])) {
            held->dispose();
            engine::core::Graveyard::instance().bury(std::move(held));
        } else if (DisplayObject* object = _refs[slot].get(); object && object->parent() == &clip) {
            object->dispose();
        }
    }
    _refs.clear();
    _entries.clear();
}

}  // namespace client::frelk
