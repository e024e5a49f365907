#pragma once

#include <memory>
#include <string>

namespace client::fight {

class FightTimeline;

// The development switch that plays a fight report file: once the page system is up, the
// report is handed over as if the server had pushed it, and what the fight plays is printed,
// one line per event, as it plays.
class FightFilePlayer {
public:
    explicit FightFilePlayer(std::string path);
    ~FightFilePlayer();
    FightFilePlayer(const FightFilePlayer&) = delete;
    FightFilePlayer& operator=(const FightFilePlayer&) = delete;

    // Called every loop turn; starts the fight once the page system can show it.
    void poll();
    bool started() const { return _started; }

private:
    std::string _path;
    bool _started = false;
    std::unique_ptr<FightTimeline> _timeline;
};

}  // namespace client::fight
