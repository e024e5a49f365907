#pragma once

#include <memory>
#include <vector>

#include "engine/display/Animatable.h"
#include "engine/display/Image.h"

namespace engine::display {

// Plays textures as frames at a fixed rate once added to a juggler. "complete" is raised
// after the last frame has been shown for its time (each round when looping); a clip that
// does not loop then stops on its last frame. stop() rewinds to the first frame.
class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<std::shared_ptr<const Texture>> frames, double fps = 12);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool isPlaying() const { return playing_; }
    double totalTime() const;
    double currentTime() const { return time_; }

    void play();
    void pause() { playing_ = false; }
    void stop();

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    std::vector<std::shared_ptr<const Texture>> frames_;
    double fps_;
    double time_ = 0;
    int frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace engine::display
