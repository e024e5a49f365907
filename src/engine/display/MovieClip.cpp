#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NodeRef.h"
#include "engine/display/EventType.h"
#include "engine/display/Texture.h"

namespace engine::display {

MovieClip::MovieClip(std::vector<std::shared_ptr<const Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 12) {}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 0, numFrames() - 1);
    time_ = frame / fps_;
    showFrame(frame);
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    time_ = time_ * fps_ / fps;  // keeps the position within the clip
    fps_ = fps;
}

double MovieClip::totalTime() const { return numFrames() / fps_; }

void MovieClip::play() { playing_ = true; }

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::showFrame(int frame) {
    if (frame == frame_ && texture() == frames_[std::size_t(frame)]) return;
    frame_ = frame;
    setTexture(frames_[std::size_t(frame)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || frames_.empty()) return;
    double total = totalTime();
    // A clip that has played to its end without looping stays there: playing it again
    // shows nothing new and is no second completion (stop() or a frame rewinds it).
    if (!loop_ && time_ >= total) {
        playing_ = false;
        return;
    }
    time_ += seconds;
    if (time_ < total) {
        showFrame(std::min(numFrames() - 1, int(std::floor(time_ * fps_))));
        return;
    }
    if (loop_) {
        time_ = std::fmod(time_, total);
        showFrame(std::min(numFrames() - 1, int(std::floor(time_ * fps_))));
    } else {
        time_ = total;
        playing_ = false;
        showFrame(numFrames() - 1);
    }
    dispatchEventWith(EventType::COMPLETE);
}

}  // namespace engine::display
