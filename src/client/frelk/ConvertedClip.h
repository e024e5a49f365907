#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frelk/SceneData.h"
#include "engine/core/Connection.h"
#include "engine/display/Animatable.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {
class Juggler;
class TextureAtlas;
}  // namespace engine::display

namespace client::frelk {

class FrameData;

// An animation converted from a timeline: a container whose children are switched frame by
// frame from its frame table, at its own frame rate, once a frame clock advances it. At the
// end of its scene it starts the scene again (loop) or stays on the last frame and sends
// "complete" with every further frame duration. The animations nested in it run on its own
// clock, which advances whether or not the clip itself plays.
//
// Disposing releases everything the clip shows or its frames name, and the atlases of an
// import's root; the objects are destroyed at the end of the frame, so a clip may be disposed
// from inside its own frame callback or "complete" handler.
class ConvertedClip : public engine::display::DisplayObjectContainer, public engine::display::Animatable {
public:
    static constexpr const char* COMPLETE = "complete";
    using EnterFrameFunc = std::function<void(int frame, ConvertedClip& clip)>;
    using Atlases = std::vector<std::shared_ptr<const engine::display::TextureAtlas>>;
    // A failed call gives the reason; nothing changed then.
    using Error = std::optional<std::string>;

    ConvertedClip();
    ~ConvertedClip() override;

    // The highest rate a clip plays at; a description may ask for any number.
    static constexpr double MAX_FRAME_RATE = 1000;
    double frameRate() const { return _frameRate; }
    // Held between 0 (the clip stands still) and MAX_FRAME_RATE; a rate that is no number is 0.
    void setFrameRate(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    // Called after every frame change with the frame shown (counted across all scenes) while
    // the connection is held; a new callback takes the place of the last one.
    [[nodiscard]] engine::core::Connection setEnterFrameFunc(EnterFrameFunc callback);

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying; }
    // Stops and shows the frame: a number counted from the scene's start (from the named
    // scene's with one), or the name of a label. A text that reads as a number is a number.
    Error gotoAndStop(int frame, std::optional<std::string_view> scene = std::nullopt);
    Error gotoAndStop(std::string_view frameOrLabel, std::optional<std::string_view> scene = std::nullopt);

    int totalFrames() const;
    // The frame shown, counted from 1 across all scenes; -1 before the first is shown.
    int currentFrame() const { return _globalFrame; }
    const SceneData* currentScene() const;
    // Why play-back stopped on its own (a scene reaching past the frame table), if it did.
    const std::string& playbackError() const { return _playbackError; }

    void advanceTime(double seconds) override;
    void dispose() override;
    // True once disposed, also when taken from its container with disposal (it is then
    // destroyed with everything it holds at the end of the frame).
    bool isClipDisposed() const { return _clock == nullptr || disposed(); }

    // Filled by the importer.
    void setFrameData(std::unique_ptr<FrameData> frames);
    FrameData* frameData() const { return _frameData.get(); }
    void setSceneData(std::vector<SceneData> scenes) { _sceneData = std::move(scenes); }
    const std::vector<SceneData>& sceneData() const { return _sceneData; }
    void setTextureAtlases(Atlases atlases) { _textureAtlases = std::move(atlases); }
    const Atlases& textureAtlases() const { return _textureAtlases; }
    // Objects of an import that no frame or group shows; released with the clip.
    void keepUnshown(std::unique_ptr<engine::display::DisplayObject> object);
    // Shows frame 1; an error when no scene covers it.
    Error initFrame();

    // The clock the nested animations of the frame shown run on; null once disposed.
    engine::display::Juggler* ownClock() const { return _clock.get(); }

private:
    struct FrameSlot;

    bool updateSceneInfo();
    // Shows frame `to` and reports it; false when the table lacks it.
    bool changeFrame(int to);
    Error findTarget(std::string_view frameOrLabel, bool isNumber, int number, std::optional<std::string_view> scene,
                     int& target) const;
    Error gotoTarget(Error found, int target);

    double _frameRate = 60;
    Atlases _textureAtlases;
    bool _loop = false;
    std::shared_ptr<FrameSlot> _enterFrame;
    std::unique_ptr<FrameData> _frameData;
    std::vector<SceneData> _sceneData;
    std::unique_ptr<engine::display::Juggler> _clock;
    std::vector<std::unique_ptr<engine::display::DisplayObject>> _unshown;
    double _frameTime = 0;
    int _globalFrame = -1;
    bool _isPlaying = true;
    int _currentScene = -1;
    int _firstSceneFrame = 0;
    int _lastSceneFrame = 0;
    std::string _playbackError;
};

}  // namespace client::frelk
