/*
 * Loads operator notices over HTTP and decides which to show. The announcement path starts at
 * loadGongGao: a failed request raises _ioErrorTimes and the load runs again with a more general
 * file, while a good reply goes to takeGongGao, which keeps today's entries. The show callback
 * runs once both the file and the request from callShowGongGao are there, in either order. The
 * rolling path keeps the list from takeNotices, and checkAutoMsgByTime counts ticks until
 * publishOne sends out one notice and removes the job.
 */
#include "client/ui/data/NoticeDataManager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "client/Game.h"
#include "client/GlobalVars.h"
#include "client/common/TimerCallback.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/JsonMember.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/PlatformConstants.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Saturating.h"
#include "engine/net/HttpClient.h"

namespace client::ui::data {

namespace {

using Json = engine::codec::Json;
using net::data::textOf;

// The random part changes the address from one request to the next, so a cache that goes by the
// full address seldom has an old copy to give.
std::string randomQuery() {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return "?rnd=" + std::to_string(unit(engine));
}

std::string osCode() {
    return platforms::PlatformConstants::platformFlag >= 1000 ? NoticeDataManager::OS_IOS
                                                              : NoticeDataManager::OS_ANDROID;
}

// A whole number written in decimal digits only (no sign, no blanks); none for anything else.
std::optional<long long> wholeNumber(std::string_view text) {
    // Eighteen digits are at most 999999999999999999, which fits long long, so no accepted text
    // overflows.
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so "12a" parses as
    // 12 and only the end check refuses it.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A number of the file as a whole number, held at the ends of long long.
long long wholeOf(const Json& number) {
    constexpr long long MAX = std::numeric_limits<long long>::max();
    constexpr long long MIN = std::numeric_limits<long long>::min();
    if (number.is_number_unsigned()) {
        const auto value = number.get<unsigned long long>();
        return value > static_cast<unsigned long long>(MAX) ? MAX : static_cast<long long>(value);
    }
    if (number.is_number_integer()) return number.get<long long>();
    const double value = number.get<double>();
    if (std::isnan(value)) return 0;
    // 2 to the 63rd is the first double above the range, while its negative is still inside it,
    // hence >= here and < below. A cast of NaN or of a value outside the range would be undefined.
    if (value >= 0x1p63) return MAX;
    if (value < -0x1p63) return MIN;
    return static_cast<long long>(value);
}

// An entry's day as YYYYMMDD, from a number or a text; 0 when missing or not a number.
long long dayOf(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return 0;
    if (it->is_number()) return wholeOf(*it);
    if (it->is_string()) return wholeNumber(it->get_ref<const std::string&>()).value_or(0);
    return 0;
}

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running i up to the size closes the last part, so even an empty text gives one part and
    // parts[0] exists for the callers. The parts are views into the text, which must outlive them.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// "a" or "a-b" against a value; any other form never passes.
bool inRange(std::string_view range, long long value) {
    // "10-20" passes 10 to 20, both ends included. "-5" splits into an empty part and "5" and is
    // refused.
    const std::vector<std::string_view> parts = split(range, '-');
    if (parts.size() > 2) return false;
    const std::optional<long long> low = wholeNumber(parts[0]);
    if (!low) return false;
    if (parts.size() == 1) return value == *low;
    const std::optional<long long> high = wholeNumber(parts[1]);
    return high && value >= *low && value <= *high;
}

// Minutes since midnight of "HH:MM"; none for any other form.
std::optional<int> minutesOf(std::string_view text) {
    const std::vector<std::string_view> parts = split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto hours = wholeNumber(parts[0]);
    const auto minutes = wholeNumber(parts[1]);
    if (!hours || !minutes) return std::nullopt;
    // A sum that would leave int names no time.
    constexpr long long MAX = std::numeric_limits<int>::max();
    // Dividing the limit instead of multiplying the hours keeps the test itself from overflowing;
    // "08:30" then gives 8 * 60 + 30 = 510.
    if (*minutes > MAX || *hours > (MAX - *minutes) / 60) return std::nullopt;
    return static_cast<int>(*hours * 60 + *minutes);
}

// A filter key counts only when present and neither empty nor zero.
const Json* filterOf(const Json& entry, const char* key) {
    // Null means no restriction, so a level of 0 or "0" lets every player through that test. The
    // result points into the entry and lives no longer than it.
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return nullptr;
    if (it->is_string() && (it->get_ref<const std::string&>().empty() || it->get_ref<const std::string&>() == "0"))
        return nullptr;
    if (it->is_number() && it->get<double>() == 0) return nullptr;
    if (it->is_boolean() && !it->get<bool>()) return nullptr;
    return &*it;
}

std::tm systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

common::TimerCallback idleJobOf(NoticeDataManager* manager) {
    return common::TimerCallback::bind<&NoticeDataManager::checkAutoMsgByTime>(manager);
}

}  // namespace

NoticeDataManager::NoticeDataManager() : localTime(systemLocalTime) {}

NoticeDataManager::~NoticeDataManager() = default;

bool NoticeDataManager::loading() const { return _loader.pending(); }

// Each failure drops the most specific part. With flag 1000 and server 12 the tries are
// popNotice_2_1000_12.json, popNotice_2_1000.json, popNotice_2.json and popNotice.json. Only the
// first can come back empty.
std::string NoticeDataManager::gongGaoPath(int errors) {
    const std::string os = osCode();
    const std::string flag = std::to_string(platforms::PlatformConstants::platformFlag);
    switch (errors) {
        case 0: {
            // The server id goes into the path as the number it is, so it can add no segment.
            const std::optional<long long> server = wholeNumber(GlobalVars::serverId());
            if (!server) return {};
            return "popNotice/popNotice_" + os + "_" + flag + "_" + std::to_string(*server) + ".json";
        }
        case 1:
            return "popNotice/popNotice_" + os + "_" + flag + ".json";
        case 2:
            return "popNotice/popNotice_" + os + ".json";
        default:
            return "popNotice/popNotice.json";
    }
}

void NoticeDataManager::loadGongGao(bool defaultCfg) {
    if (!defaultCfg) {
        // A new server choice: the load of the previous one is not wanted any more, and its
        // fallbacks start from the first file again.
        _loader.cancel();
        _ioErrorTimes = 0;
    }
    const std::string path = gongGaoPath(_ioErrorTimes);
    if (path.empty()) {
        // No server-specific file for an id that is not a number: straight to the fallbacks.
        onGongGaoFailed();
        return;
    }
    requestGongGao(path);
}

void NoticeDataManager::requestGongGao(const std::string& path) {
    engine::net::HttpClient* http = utils::AppContext::http();
    // Without an HTTP client nothing is sent and no failure is counted, so the fallbacks do not
    // run.
    if (!http) return;
    _loader = http->get(utils::Constants::Config_WebServer() + path + randomQuery(),
                        [this](const engine::net::HttpResult& result) {
                            if (result.ok())
                                takeGongGao(result.body);
                            else
                                onGongGaoFailed();
                        });
}

void NoticeDataManager::onGongGaoFailed() {
    // With a limit of 3, error counts 0 to 3 give four files; a failure of the fourth ends the
    // load.
    if (_ioErrorTimes >= MAX_IO_ERRORS) return;
    ++_ioErrorTimes;
    loadGongGao(true);
}

int NoticeDataManager::today() const {
    const std::tm now = localTime();
    // tm_year counts from 1900 and tm_mon from 0, so 7 March 2014 is held as 114, 2, 7 and gives
    // 20140307, a number that orders as the dates do.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

std::string NoticeDataManager::todayText() const {
    const std::tm now = localTime();
    return std::to_string(now.tm_year + 1900) + "." + std::to_string(now.tm_mon + 1) + "." +
           std::to_string(now.tm_mday);
}

void NoticeDataManager::takeGongGao(std::string_view text) {
    if (text.empty()) return;
    // A reply that is not a JSON object is ignored without trying a fallback, and the earlier
    // state stays.
    engine::codec::JsonResult parsed = engine::codec::parseJson(text);
    if (!parsed || !parsed.value->is_object()) return;
    const Json& file = *parsed.value;
    if (auto it = file.find("gonggao"); it != file.end()) {
        // A fresh array replaces the old one, so a holder of the earlier pointer keeps its list
        // unchanged. A "gonggao" that is no array leaves an empty list; without the key the
        // previous list stays.
        auto kept = std::make_shared<Json>(Json::array());
        const long long day = today();
        // An entry without "time" has day 0 and counts as started, but one without "endtime"
        // counts as ended and is dropped.
        if (it->is_array())
            for (const Json& entry : *it)
                if (entry.is_object() && dayOf(entry, "time") <= day && dayOf(entry, "endtime") >= day)
                    kept->push_back(entry);
        _gonggaos = std::move(kept);
    }
    if (auto it = file.find("show"); it != file.end())
        _showGongGao = it->is_string() && it->get_ref<const std::string&>() == "true";
    auto level = file.find("showLev");
    if ((_show || _repeat || _showGongGao) && level != file.end()) {
        _loaded = true;
        _showLev = level->is_number() ? engine::core::clampToInt(std::int64_t{wholeOf(*level)}) : 0;
        // callShowGongGao may have come first; its stored callback has then waited for this load.
        if (_playerLevel >= _showLev && _showGongGaoCallback) _showGongGaoCallback();
    }
}

void NoticeDataManager::callShowGongGao(bool show, bool repeat, int playerLevel, std::function<void()> callback) {
    _show = show;
    _repeat = repeat;
    _playerLevel = playerLevel;
    _showGongGaoCallback = std::move(callback);
    if (_loaded && _playerLevel >= _showLev && _showGongGaoCallback) _showGongGaoCallback();
}

void NoticeDataManager::checkAutoMsgByTime() {
    // The count starts at 3, so the first tick publishes; from 0, three ticks count up and the
    // fourth publishes.
    if (_jumpTimes == JUMP_TIMES) {
        _jumpTimes = 0;
        publishOne();
        return;
    }
    ++_jumpTimes;
}

void NoticeDataManager::removeIdleJob() { common::TimerManager::getInstance().remove(idleJobOf(this)); }

void NoticeDataManager::publishOne() {
    if (!_notices || !_notices->is_array() || _notices->empty()) {
        removeIdleJob();
        return;
    }
    const Json& list = *_notices;
    const std::size_t count = list.size();
    std::optional<std::string> taken;
    // The first element decides how the whole list is read: plain texts in turn, or objects with
    // filters.
    if (list.front().is_string()) {
        // A reloaded list may be shorter than the index: 5 in a list of 3 becomes 2.
        _msgIndex %= count;
        taken = textOf(list[_msgIndex]);
        _msgIndex = (_msgIndex + 1) % count;
    } else {
        // One full round at most, so a list whose entries all fail ends the search. The index
        // moves past each entry tried, so the next search starts after the one published.
        for (std::size_t tries = 0; tries < count && !taken; ++tries) {
            _msgIndex %= count;
            const Json& entry = list[_msgIndex];
            _msgIndex = (_msgIndex + 1) % count;
            if (entry.is_object() && passes(entry)) taken = textOf(entry, "content");
        }
    }
    if (!taken) return;  // nothing passes now: the job stays and tries again
    auto message = std::make_shared<net::data::message::MessageChat>();
    message->message = *taken;
    croe::GameHandle::getInstance().onMessagePubNotice(std::move(message));
    removeIdleJob();
}

bool NoticeDataManager::passes(const Json& entry) const {
    const auto& player = croe::GameHandle::getInstance().data().player;
    for (const char* key : {"vip", "level"}) {
        const Json* range = filterOf(entry, key);
        if (!range) continue;
        // A range cannot be judged without the player's data, so the entry is held back until it
        // is there.
        if (!player) return false;
        const long long value = key[0] == 'v' ? player->vip : player->level;
        if (!inRange(textOf(*range), value)) return false;
    }
    if (const Json* window = filterOf(entry, "time")) {
        // Kept in a named string because the parts are views into it.
        const std::string text = textOf(*window);
        const std::vector<std::string_view> parts = split(text, '-');
        if (parts.size() == 2) {
            const std::optional<int> start = minutesOf(parts[0]);
            const std::optional<int> end = minutesOf(parts[1]);
            const std::tm now = localTime();
            // "08:00-22:00" runs from 480 to 1320, both minutes included.
            const int minute = now.tm_hour * 60 + now.tm_min;
            if (!start || !end || minute < *start || minute > *end) return false;
        }
    }
    if (const Json* channel = filterOf(entry, "channel"))
        if (textOf(*channel) != Game::CID.value_or("")) return false;
    return true;
}

void NoticeDataManager::loadNotice() {
    engine::net::HttpClient* http = utils::AppContext::http();
    if (!http) return;
    _noticeLoader = http->get(utils::Constants::Config_WebServer() + "notice.json" + randomQuery(),
                              [this](const engine::net::HttpResult& result) {
                                  if (result.ok()) takeNotices(result.body);
                              });
}

void NoticeDataManager::takeNotices(std::string_view text) {
    engine::codec::JsonResult parsed = engine::codec::parseJson(text);
    if (!parsed || !parsed.value->is_object()) return;
    auto it = parsed.value->find("notice");
    if (it == parsed.value->end() || !it->is_array()) return;
    // The array is copied out, since the parsed document ends with this call. An empty array is
    // kept too, and publishOne then removes the job.
    _notices = std::make_shared<const Json>(*it);
    // This counts as a tick: with the count still at its starting 3, a notice is tried at once.
    checkAutoMsgByTime();
}

}  // namespace client::ui::data
