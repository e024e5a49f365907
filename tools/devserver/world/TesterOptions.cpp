/*
 * Turns a tester's choices into seed edits and a clock shift. parseActivityTime reduces strictly
 * checked text to a weekday and a minute of the day, which activityOffsetMs later measures against
 * a given present. applyTo edits the seed in place, writing values just for the options that are
 * set.
 */
#include "devserver/world/TesterOptions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <ctime>
#include <string_view>

#include "devserver/world/LocalTime.h"
#include "devserver/world/PlayerGrowth.h"
#include "devserver/world/Recharge.h"

namespace devserver::world {

namespace {

constexpr std::array<std::string_view, 7> WEEKDAYS{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// A number of exactly two digits.
std::optional<int> twoDigits(std::string_view text) {
    if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

std::optional<TesterOptions::ActivityTime> TesterOptions::parseActivityTime(const std::string& text) {
    std::string_view rest = text;
    ActivityTime at;
    if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
        std::string day(rest.substr(0, dash));
        for (char& c : day) c = char(std::tolower(static_cast<unsigned char>(c)));
        // An unknown day name leaves -1 and is refused below; text without a dash keeps the
        // default -1, meaning today.
        at.weekday = -1;
        for (std::size_t i = 0; i < WEEKDAYS.size(); ++i)
            if (day == WEEKDAYS[i]) at.weekday = int(i);
        if (at.weekday < 0) return std::nullopt;
        rest = rest.substr(dash + 1);
    }
    if (rest.size() != 5 || rest[2] != ':') return std::nullopt;
    const std::optional<int> hour = twoDigits(rest.substr(0, 2));
    const std::optional<int> minute = twoDigits(rest.substr(3, 2));
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    at.minuteOfDay = *hour * 60 + *minute;
    return at;
}

void TesterOptions::applyTo(nlohmann::ordered_json& seed) const {
    if (!seed.is_object()) return;
    // operator[] creates missing objects on the way, so a seed without newPlayer gains one even
    // when no option is set.
    nlohmann::ordered_json& player = seed["newPlayer"]["player"];
    if (startLevel) {
        player["level"] = *startLevel;
        // A captain of that level starts rested, as a new one does at level 1.
        if (const std::optional<LevelRow> row = levelRow(*startLevel)) {
            player["tili"] = row->maxTili;
            player["yuanqi"] = row->maxYuanqi;
        }
    }
    if (startGold) player["yuanbao"] = *startGold;
    if (startSilver) player["yinbi"] = *startSilver;
    if (startVip) {
        // The VIP level is derived again from the charge, so the three fields agree.
        const int charged = vipCharge(*startVip).value_or(0);
        const auto [vip, need] = vipOf(charged);
        player["vip"] = vip;
        player["yuanbao_charge"] = charged;
        player["vip_levelup_need"] = need;
    }
    if (devCrew && seed.contains("devCrew")) seed["crew"] = seed["devCrew"];
    if (guildLevel) seed["guild"]["foundedLevel"] = *guildLevel;
}

std::int64_t TesterOptions::activityOffsetMs(std::int64_t nowMs) const {
    if (!activityClock) return 0;
    std::tm at = localAt(nowMs);
    // On a Wednesday (3), "sat" (6) adds (6 - 3 + 7) % 7 = 3 days. The current weekday adds 0, so
    // a time already past today gives a negative offset. mktime carries a day beyond the month's
    // end into the next month.
    if (activityClock->weekday >= 0) at.tm_mday += (activityClock->weekday - at.tm_wday + 7) % 7;
    at.tm_hour = activityClock->minuteOfDay / 60;
    at.tm_min = activityClock->minuteOfDay % 60;
    at.tm_sec = 0;
    // -1 lets mktime work out daylight saving for the target day, which may differ from today's.
    at.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&at)) * 1000 - nowMs;
}

}  // namespace devserver::world
