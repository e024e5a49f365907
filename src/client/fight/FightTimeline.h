#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace client::fight {

// What fight playback showed, in order: banners, fly-ins, the first-move badge and morale
// plates, every action with its skill, side, position and targets, every hit with its damage
// text, label and the hp left, deaths, hand-overs and where the fight led. Each event carries
// its time in milliseconds of the frame clock since the timeline began.
//
// A timeline records while it exists (one at a time; the newest wins): tests compare it with
// a table, and the development switch prints it as the fight plays.
class FightTimeline {
public:
    struct Event {
        int ms = 0;
        std::string text;
    };

    FightTimeline();
    ~FightTimeline();
    FightTimeline(const FightTimeline&) = delete;
    FightTimeline& operator=(const FightTimeline&) = delete;

    // Adds an event to the recording timeline; nothing without one.
    static void record(std::string text);
    static bool recording();

    const std::vector<Event>& events() const { return _events; }
    // The texts of the events that begin with the prefix, in order.
    std::vector<std::string> texts(std::string_view prefix = "") const;
    // The time of the first event with exactly this text; -1 when there is none.
    int timeOf(std::string_view text) const;
    // One "ms text" line per event.
    std::string dump() const;
    // Milliseconds since the timeline began.
    int nowMs() const;

    // Called with each event as it is recorded.
    std::function<void(const Event&)> echo;

private:
    double now() const;

    double _start;
    std::vector<Event> _events;
    FightTimeline* _previous;
};

}  // namespace client::fight
