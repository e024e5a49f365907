#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/JsonFwd.h"
#include "engine/core/Trackable.h"
#include "engine/net/HttpRequest.h"

namespace client::ui::data {

// The notices the operators publish as JSON files under the static-file base: the dated
// announcements of one server, channel and operating system (loaded at each server choice,
// with three fallback files), and the rolling notices that feed the marquee while it is idle.
// The data centre owns the one instance.
class NoticeDataManager : public engine::core::Trackable {
public:
    using Json = engine::codec::Json;
    static constexpr const char* OS_IOS = "2";
    static constexpr const char* OS_ANDROID = "1";
    // Failed loads after which an announcement load gives up.
    static constexpr int MAX_IO_ERRORS = 3;
    // Idle ticks of the marquee between two rolling notices.
    static constexpr int JUMP_TIMES = 3;

    NoticeDataManager();
    ~NoticeDataManager() override;
    NoticeDataManager(const NoticeDataManager&) = delete;
    NoticeDataManager& operator=(const NoticeDataManager&) = delete;

    // Loads the current server's announcement file; the fallbacks call it with true. A first
    // load drops the one still in flight (its reply would be for a server the player left)
    // and starts the failure count again.
    void loadGongGao(bool defaultCfg = false);
    // Records a show request and calls back at once when a loaded file allows it.
    void callShowGongGao(bool show, bool repeat, int playerLevel, std::function<void()> callback);
    // The announcements of the last file that are current today; null before any file.
    const std::shared_ptr<const Json>& gonggao() const { return _gonggaos; }
    // The marquee's idle job: every fourth tick publishes one rolling notice.
    void checkAutoMsgByTime();
    // Loads the rolling notice file.
    void loadNotice();

    // Takes in the text of an announcement file or a rolling notice file.
    void takeGongGao(std::string_view text);
    void takeNotices(std::string_view text);

    // The address of the announcement file tried after `errors` failed loads.
    static std::string gongGaoPath(int errors);
    int ioErrorTimes() const { return _ioErrorTimes; }
    bool loaded() const { return _loaded; }
    bool loading() const;
    // The device's local date as YYYYMMDD.
    int today() const;
    // The same date as the day of the last daily announcement is stored: year, month and day
    // joined by full stops, without leading zeros ("2014.3.7").
    std::string todayText() const;

    // The device's local time; tests set a fixed one.
    std::function<std::tm()> localTime;

private:
    void requestGongGao(const std::string& path);
    void onGongGaoFailed();
    void publishOne();
    bool passes(const Json& entry) const;
    void removeIdleJob();

    std::shared_ptr<const Json> _gonggaos;
    bool _showGongGao = false;
    int _showLev = 0;
    bool _loaded = false;
    bool _show = false;
    bool _repeat = false;
    int _playerLevel = 0;
    std::function<void()> _showGongGaoCallback;
    int _ioErrorTimes = 0;
    engine::net::HttpRequest _loader;

    std::shared_ptr<const Json> _notices;
    std::size_t _msgIndex = 0;
    int _jumpTimes = JUMP_TIMES;
    engine::net::HttpRequest _noticeLoader;
};

}  // namespace client::ui::data
