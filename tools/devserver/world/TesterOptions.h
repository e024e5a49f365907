#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace devserver::world {

// What whoever tests the game may ask of the local world when it starts (the development
// server's options; TOLVANE_DEVSERVER_ARGS of scripts/run): where a new player starts, the
// level of a guild founded, and the clock of the timed activities. The rules stay the world's:
// a level gate or a guild level a feature needs is met by starting there, not lifted. Without
// any option the world is the seed's.
struct TesterOptions {
    // A new player's captain level (its stamina and energy caps full), gold, silver and VIP
    // level (as if he had recharged that level's threshold).
    std::optional<int> startLevel{};
    std::optional<int> startGold{};
    std::optional<int> startSilver{};
    std::optional<int> startVip{};
    // A new player starts with the seed's development crew ("devCrew": a roster, a line-up with
    // skills and equipment, souls and a formation) instead of his lead character alone.
    bool devCrew = false;
    // The level of a guild founded in the world.
    std::optional<int> guildLevel{};
    // The local time the timed activities' clock reads when the world starts (the world boss,
    // the guild war, the guild's rock-paper-scissors, the cross-server arena's day); it runs on
    // from there with the world's clock.
    struct ActivityTime {
        int weekday = -1;  // 0 Sunday to 6 Saturday; -1 today
        int minuteOfDay = 0;
    };
    std::optional<ActivityTime> activityClock{};

    // "HH:MM", or a weekday's first three letters, a dash and the time ("sat-19:55"); none for any
    // other text.
    static std::optional<ActivityTime> parseActivityTime(const std::string& text);
    // The seed with the new player's start and the founded guild's level put in.
    void applyTo(nlohmann::ordered_json& seed) const;
    // How far the activities' clock runs ahead of the world's (milliseconds; 0 without
    // activityClock) when the world's clock reads nowMs: the chosen time on the first day from
    // today that has its weekday.
    std::int64_t activityOffsetMs(std::int64_t nowMs) const;
};

}  // namespace devserver::world
