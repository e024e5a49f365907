#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/croe/loading/LoaderBase.h"
#include "client/croe/loading/URLLoaderExtend.h"
#include "engine/core/Connection.h"
#include "engine/core/Subscriptions.h"

namespace client::net::client {
class ICommandFeedback;
}

namespace client::croe::loading {

// The one queue of command posts: priority order, at most five in flight, JSON replies,
// retries of I/O failures with a report of each to the game server's "errlog.php".
class URLLoaderManage : public LoaderBase {
public:
    // What an error report says besides the failure: filled from the running login.
    struct ReportContext {
        std::string baseUrl;  // the chosen server's base; the report goes to baseUrl + "errlog.php"
        std::int32_t channel = 0;
        std::string openId;
        std::string serverId;
    };
    using ReportContextSource = std::function<ReportContext()>;

    static URLLoaderManage& instance();
    // Drops the queue: its posts are closed and its entries dropped; the next instance()
    // starts afresh. The queue lives in the current session, which drops it the same way.
    static void resetInstance();

    ~URLLoaderManage() override;

    // Queues a post. The callbacks are called only while the returned connection is held;
    // dropping it takes a waiting entry out of the queue and closes a post in flight. The error
    // callback hears of every failure, retried or not; the given-up callback only of the last,
    // once, when no retry follows.
    [[nodiscard]] engine::core::Connection addLoad(const std::string& url, std::optional<engine::net::Fields> data,
                                                   LoaderVO::SucCallback sucCallback = {},
                                                   LoaderVO::ErrCallback errCallback = {}, std::int32_t priority = -1,
                                                   LoaderVO::ElementCallback elementCallback = {},
                                                   LoaderVO::GaveUpCallback gaveUpCallback = {});
    // Stops every loader. Waiting entries are dropped too: posted after a logout they would act
    // with the previous login's session values.
    void destroy();

    const std::vector<std::shared_ptr<URLLoaderExtend>>& loaders() const { return loaders_; }

    // The HTTP client the loaders post through; by default one of the queue's own.
    engine::net::HttpClient& httpClient();
    void setHttpClient(engine::net::HttpClient& http);
    // The app's millisecond clock (since start-up); by default the system's steady clock.
    void setClock(URLLoaderExtend::MsClock clock);
    void setReportContextSource(ReportContextSource source);

    // Where the busy overlay and the failure notices of the commands go, while the returned
    // connection is held. A later registration takes over; dropping an earlier one then does nothing.
    [[nodiscard]] engine::core::Connection setFeedback(net::client::ICommandFeedback& feedback);
    // The registered feedback, or null.
    net::client::ICommandFeedback* feedback() const { return feedback_; }

    // The url without its "token" query parameters.
    static std::string withoutTokenParameter(const std::string& url);
    // The text with the url, wherever it stands, written without its "token" parameters.
    static std::string withoutToken(const std::string& text, const std::string& url);

private:
    URLLoaderManage();

    std::shared_ptr<LoaderVO> enqueue(const std::string& url, std::optional<engine::net::Fields> data,
                                      LoaderVO::SucCallback sucCallback, LoaderVO::ErrCallback errCallback,
                                      std::int32_t priority);
    // The caller dropped the entry's handle: out of the queue, or its post closed.
    void cancel(const LoaderVO& entry);
    void startLoads();
    void closeStaleLoaders();
    void createLoader();
    void postNext(URLLoaderExtend& loader);
    void onComplete(URLLoaderExtend& loader);
    void onIoError(URLLoaderExtend& loader, const std::string& text);
    void onHttpStatus(URLLoaderExtend& loader, int status);
    void onSecurityError(URLLoaderExtend& loader, const std::string& text);
    void addErrorReport(const std::string& failedUrl, const std::string& text);
    bool owns(const URLLoaderExtend& loader) const;
    std::shared_ptr<URLLoaderExtend> find(const URLLoaderExtend& loader) const;

    std::unique_ptr<engine::net::HttpClient> ownHttp_;
    engine::net::HttpClient* http_ = nullptr;
    URLLoaderExtend::MsClock clock_;
    ReportContextSource reportContext_;
    std::vector<std::shared_ptr<URLLoaderExtend>> loaders_;
    const URLLoaderExtend* handling_ = nullptr;  // the loader whose reply is being handled
    std::vector<engine::core::Subscriptions> loaderSubscriptions_;
    net::client::ICommandFeedback* feedback_ = nullptr;
    std::shared_ptr<engine::core::ActionSlot> feedbackSlot_;
};

}  // namespace client::croe::loading
