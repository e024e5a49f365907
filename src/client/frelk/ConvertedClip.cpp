/*
 * Plays a table of frames at the clip's own rate. advanceTime gathers seconds, turns whole frame
 * durations into a target frame within the current scene and gives it to changeFrame, which has
 * the table switch the children, refreshes the scene bounds and runs the frame callback.
 * gotoAndStop reaches the same changeFrame through a lookup that alters nothing and a step that
 * stops and moves. initFrame needs the frame table and the scene list set before it. The clock
 * pointer doubles as the sign of life: once dispose has moved it out, the clip counts as disposed
 * for code still running in it.
 */
#include "client/frelk/ConvertedClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "client/common/Debug.h"
#include "client/frelk/FrameData.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Juggler.h"

namespace client::frelk {

namespace {

constexpr const char* OUT_OF_RANGE = "Frame out of range.";
constexpr const char* NO_SCENE = "This shouldn't happen";
// Beyond this many frame durations in one advance the landing frame is worked out directly
// instead of step by step (a huge rate or a long pause must not spin).
constexpr double MAX_STEPS = 4096;

std::string quoted(std::string_view what, std::string_view name) {
    return std::string(what) + " '" + std::string(name) + "'";
}

// The whole part of a text that reads as a number, clamped to int.
std::optional<int> numberIn(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The number has to reach the end of the text, so "12" is a frame while "12a" stays a label.
    // strtod also takes "1e2" as 100, and "inf", which the clamp below turns into the largest int.
    if (end != copy.c_str() + copy.size() || std::isnan(value)) return std::nullopt;
    const double whole = std::trunc(value);
    // Compared as doubles before the cast, because converting a double outside the range of int is
    // undefined.
    if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(whole);
}

}  // namespace

// The frame callback with the connected flag that changeFrame tests before a call. It is shared so
// that a callback which replaces itself stays alive until it returns.
struct ConvertedClip::FrameSlot : engine::core::SlotState {
    EnterFrameFunc fn;
};

ConvertedClip::ConvertedClip() : _clock(std::make_unique<engine::display::Juggler>()) {}

// Defined here because the header only forward-declares FrameData and Juggler, and unique_ptr
// needs the complete types to destroy them.
ConvertedClip::~ConvertedClip() = default;

engine::core::Connection ConvertedClip::setEnterFrameFunc(EnterFrameFunc callback) {
    // The replaced slot is switched off explicitly, as changeFrame may still hold it while its
    // callback runs.
    if (_enterFrame) _enterFrame->connected = false;
    _enterFrame = std::make_shared<FrameSlot>();
    _enterFrame->fn = std::move(callback);
    return engine::core::Connection(_enterFrame);
}

int ConvertedClip::totalFrames() const { return _frameData ? _frameData->totalFrames() : 0; }

const SceneData* ConvertedClip::currentScene() const {
    return _currentScene >= 0 && _currentScene < int(_sceneData.size()) ? &_sceneData[std::size_t(_currentScene)]
                                                                        : nullptr;
}

void ConvertedClip::setFrameRate(double fps) {
    // NaN is caught first: comparisons with it are false, so std::clamp would not bound it.
    _frameRate = std::isnan(fps) ? 0 : std::clamp(fps, 0.0, MAX_FRAME_RATE);
}

void ConvertedClip::setFrameData(std::unique_ptr<FrameData> frames) { _frameData = std::move(frames); }

void ConvertedClip::keepUnshown(std::unique_ptr<engine::display::DisplayObject> object) {
    if (object) _unshown.push_back(std::move(object));
}

ConvertedClip::Error ConvertedClip::initFrame() {
    if (!_frameData || !_clock) return NO_SCENE;
    _frameData->initFrame(*this);
    // Set before the scene lookup, which searches for the scene covering this frame.
    _globalFrame = 1;
    if (!updateSceneInfo()) return NO_SCENE;
    return std::nullopt;
}

// Finds the scene that covers the global frame by adding up scene lengths, in 64 bits so that long
// scenes cannot overflow. With lengths 10 and 5, frame 12 passes the first scene (end 10) and
// lands in the second, giving bounds 11 and 15. When no scene reaches the frame, the previous
// scene and bounds stay.
bool ConvertedClip::updateSceneInfo() {
    std::int64_t end = 0;
    for (std::size_t i = 0; i < _sceneData.size(); ++i) {
        const std::int64_t first = end + 1;
        end += std::max(0, _sceneData[i].numFrames);
        if (end >= _globalFrame) {
            _currentScene = int(i);
            _firstSceneFrame = int(first);
            _lastSceneFrame = int(std::min<std::int64_t>(end, std::numeric_limits<int>::max()));
            return true;
        }
    }
    return false;
}

bool ConvertedClip::changeFrame(int to) {
    if (!_frameData || !_frameData->changeFrame(*this, _globalFrame, to)) return false;
    _globalFrame = to;
    // Refreshed before the callback, so currentScene() already answers for the new frame there.
    updateSceneInfo();
    // Held by value: the callback may replace itself or dispose the clip.
    if (auto slot = _enterFrame; slot && slot->connected && slot->fn) slot->fn(to, *this);
    return true;
}

void ConvertedClip::advanceTime(double seconds) {
    if (isClipDisposed()) return;
    if (_isPlaying) {
        int frame = _globalFrame;
        bool complete = false;
        // A step back in time or one that is no number would stall the clip for good.
        if (std::isfinite(seconds) && seconds > 0) _frameTime += seconds;
        // At 10 frames per second a duration is 0.1 s: 0.25 s gathered makes two steps and leaves
        // 0.05 s for the next call.
        if (_frameRate > 0 && _frameTime >= 1 / _frameRate) {
            const double duration = 1 / _frameRate;
            const std::int64_t length = std::max(1, _lastSceneFrame - _firstSceneFrame + 1);
            const double steps = std::floor(_frameTime / duration);
            if (steps > MAX_STEPS) {
                // What is left is less than one duration, so the loop below does not run.
                _frameTime = std::fmod(_frameTime, duration);
                // The distance from the scene's first frame after all steps. In a scene of frames
                // 11 to 20, frame 15 with 5000 steps is 5004 ahead. Looping, 5004 mod 10 is 4, so
                // it lands on 15; otherwise it is past the length of 10, so it stays on 20 and is
                // complete.
                const double ahead = double(frame - _firstSceneFrame) + steps;
                if (_loop) {
                    frame = int(_firstSceneFrame + std::int64_t(std::fmod(ahead, double(length))));
                } else if (ahead >= double(length)) {
                    frame = _lastSceneFrame;
                    complete = true;
                } else {
                    frame = int(_firstSceneFrame + std::int64_t(ahead));
                }
            }
            for (int step = 0; step <= MAX_STEPS && _frameTime >= duration; ++step) {
                // Arriving on the last frame is not yet complete; the next duration is. Just the
                // landing frame is shown after the loop, so frames passed over get no callback,
                // and several durations past the end still send one "complete" per advance.
                if (++frame > _lastSceneFrame) {
                    frame = _loop ? _firstSceneFrame : _lastSceneFrame;
                    complete = complete || !_loop;
                }
                _frameTime -= duration;
            }
            // Rounding can leave a whisker over one duration: it is dropped, not carried.
            if (_frameTime >= duration) _frameTime = 0;
        }
        // When the table lacks the frame, the clip stays on the one it shows and "complete" is
        // withheld.
        if (frame != _globalFrame && _frameData && !changeFrame(frame)) {
            _playbackError = "Frame " + std::to_string(frame) + " is not in the frame table";
            common::Debug::fmTrace("ConvertedClip: " + _playbackError);
            _isPlaying = false;
            complete = false;
        }
        if (isClipDisposed()) return;  // by the frame callback
        if (complete) dispatchEventWith(COMPLETE);
        if (isClipDisposed()) return;  // by a "complete" listener
    }
    // Held by pointer: a nested animation may dispose this clip, which only buries the clock.
    engine::display::Juggler* clock = _clock.get();
    clock->advanceTime(seconds);
}

// Works out the global frame for a number or label without changing the clip, so a failed lookup
// leaves play-back as it was. With scenes of 10 and 5 frames, number 3 in the named second scene
// is 11 - 1 + 3 = 13.
ConvertedClip::Error ConvertedClip::findTarget(std::string_view label, bool isNumber, int number,
                                               std::optional<std::string_view> scene, int& target) const {
    std::int64_t sceneFirst = _firstSceneFrame;
    const SceneData* inScene = currentScene();
    if (scene) {
        inScene = nullptr;
        std::int64_t end = 0;
        for (const auto& s : _sceneData) {
            if (s.name == *scene) {
                inScene = &s;
                sceneFirst = end + 1;
                break;
            }
            end += std::max(0, s.numFrames);
        }
        if (!inScene) return quoted("Cannot find scene", *scene);
    }
    std::int64_t within = 0;
    if (isNumber) {
        if (number < 1) return OUT_OF_RANGE;
        if (scene && number > inScene->numFrames) return OUT_OF_RANGE;
        within = number;
    } else {
        const SceneLabel* found = nullptr;
        if (inScene)
            for (const auto& l : inScene->labels)
                if (l.name == label) {
                    found = &l;
                    break;
                }
        if (!found) return quoted("Cannot find label", label);
        within = found->frame;
    }
    const std::int64_t frame = sceneFirst - 1 + within;
    // Without a scene name the number counts from the current scene's start and may not run on
    // into the next scene.
    if (!scene && isNumber && frame > _lastSceneFrame) return OUT_OF_RANGE;
    // A label or scene pointing outside the table is refused like a number out of range.
    std::int64_t covered = 0;
    for (const auto& s : _sceneData) covered += std::max(0, s.numFrames);
    if (frame < 1 || frame > totalFrames() || frame > covered) return OUT_OF_RANGE;
    target = int(frame);
    return std::nullopt;
}

ConvertedClip::Error ConvertedClip::gotoTarget(Error found, int target) {
    if (found) return found;
    if (!_clock) return OUT_OF_RANGE;
    // Stopped before the frame change, so a play() from the frame callback stays in force. Going
    // to the frame already shown just stops: no callback runs and the gathered time is kept.
    _isPlaying = false;
    if (target != _globalFrame) {
        _frameTime = 0;
        changeFrame(target);
    }
    return std::nullopt;
}

ConvertedClip::Error ConvertedClip::gotoAndStop(int frame, std::optional<std::string_view> scene) {
    int target = 0;
    Error found = findTarget({}, true, frame, scene, target);
    return gotoTarget(std::move(found), target);
}

ConvertedClip::Error ConvertedClip::gotoAndStop(std::string_view frameOrLabel, std::optional<std::string_view> scene) {
    if (auto number = numberIn(frameOrLabel)) return gotoAndStop(*number, scene);
    int target = 0;
    Error found = findTarget(frameOrLabel, false, 0, scene, target);
    return gotoTarget(std::move(found), target);
}

void ConvertedClip::dispose() {
    if (!_clock) return;
    removeEventListeners();
    if (_enterFrame) _enterFrame->connected = false;
    _enterFrame.reset();
    auto& graveyard = engine::core::Graveyard::instance();
    // Moved out before anything is released, so code reached from the disposals below already
    // finds the clip disposed and ownClock() null.
    auto clock = std::move(_clock);
    clock->purge();
    graveyard.bury(std::move(clock));
    // Released ahead of the base class, because the table recognises its shown objects by this
    // clip still being their parent.
    if (_frameData) {
        _frameData->dispose(*this);
        graveyard.bury(std::move(_frameData));
    }
    for (auto& object : _unshown) {
        object->dispose();
        graveyard.bury(std::move(object));
    }
    _unshown.clear();
    _textureAtlases.clear();
    _sceneData.clear();
    DisplayObjectContainer::dispose();
}

}  // namespace client::frelk
