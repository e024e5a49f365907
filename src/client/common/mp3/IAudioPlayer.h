/*
 * Declares the interface of a music player, where reading and writing a property are overloads of
 * one name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "client/common/mp3/AudioPlayerStatus.h"
#include "engine/core/EventDispatcher.h"

namespace client::common::mp3 {

// The operations of a music player.
class IAudioPlayer : public engine::core::EventDispatcher {
public:
    ~IAudioPlayer() override = default;

    virtual std::int64_t totalTime() const = 0;
    // A fraction in MP3Player: half the bytes loaded gives 0.5.
    virtual double loadedPercent() const = 0;
    virtual const std::string& url() const = 0;
    virtual void url(const std::string& location) = 0;
    virtual std::int64_t playPosition() const = 0;
    virtual void playPosition(std::int64_t ms) = 0;
    virtual AudioPlayerStatus status() const = 0;
    virtual double volume() const = 0;
    virtual void volume(double value) = 0;
    // Default arguments follow the static type of the caller's reference, so an override has to
    // repeat the same defaults to behave alike through both types.
    virtual void load(const std::string& location, std::int64_t bufferTimeMs = 1000, bool checkPolicy = false) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
};

}  // namespace client::common::mp3
