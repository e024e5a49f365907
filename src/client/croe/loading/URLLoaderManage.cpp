/*
 * Runs posts through a pool of loaders that grows on demand up to _maxConcurrent. addLoad queues
 * an entry and startLoads hands waiting entries to idle or new loaders; when a post ends, the
 * signal handlers here call the entry's callbacks and give the same loader the next entry.
 * Callbacks run inside those handlers and may add posts, drop connections or destroy the pool, so
 * the handlers keep the loader and its entry alive through local shared pointers. An entry's
 * handle is settled once no more callbacks are due.
 */
#include "client/croe/loading/URLLoaderManage.h"

#include <algorithm>
#include <chrono>

#include "client/GlobalVars.h"
#include "client/Session.h"
#include "client/platforms/PlatformConstants.h"
#include "client/utils/Constants.h"
#include "engine/core/Redact.h"
#include "engine/core/Trace.h"

namespace client::croe::loading {
namespace {

constexpr const char* ERRLOG_SCRIPT = "errlog.php";

// Returns a reference to the session's own slot, so that instance() can fill it and
// resetInstance() can empty it.
std::unique_ptr<URLLoaderManage>& holder() { return Session::current().instances().loaderManage; }

std::int64_t steadyMs() {
    // The start is fixed by the first call, so the values count up from about zero.
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Runs anew for each report, so a report carries the login values of that moment.
URLLoaderManage::ReportContext defaultReportContext() {
    URLLoaderManage::ReportContext context;
    context.baseUrl = utils::Constants::Config_BaseURL;
    context.channel = platforms::PlatformConstants::platformFlag;
    context.openId = GlobalVars::openId();
    context.serverId = GlobalVars::serverId();
    return context;
}

void callError(const LoaderVO& entry, const std::string& text) {
    if (entry.errCallback && entry.wanted()) entry.errCallback(text);
}

void callGaveUp(const LoaderVO& entry) {
    // wanted() is asked again here because the error callback, which runs just before, may have
    // dropped the connection.
    if (entry.gaveUpCallback && entry.wanted()) entry.gaveUpCallback();
}

// What a failure says of its post: the url without its token and with its other secrets (the
// open id of `_session`) masked, then the failure's own text, masked too.
std::string failureText(const std::string& url, const std::string& separator, const std::string& text) {
    return "url:" + engine::core::redact(URLLoaderManage::withoutTokenParameter(url)) + separator +
           URLLoaderManage::withoutToken(engine::core::redact(text), url);
}

// The entry's callbacks are done with: its handle now reads as disconnected.
void settle(LoaderVO& entry) {
    if (entry.handle) entry.handle->settle();
}

}  // namespace

URLLoaderManage& URLLoaderManage::instance() {
    auto& held = holder();
    // The constructor is private, so make_unique cannot reach it.
    if (!held) held.reset(new URLLoaderManage());
    return *held;
}

void URLLoaderManage::resetInstance() {
    auto& held = holder();
    if (held) held->destroy();
    held.reset();
}

URLLoaderManage::URLLoaderManage() : clock_(&steadyMs), reportContext_(&defaultReportContext) {}

URLLoaderManage::~URLLoaderManage() { destroy(); }

engine::net::HttpClient& URLLoaderManage::httpClient() {
    if (!http_) {
        ownHttp_ = std::make_unique<engine::net::HttpClient>();
        http_ = ownHttp_.get();
    }
    return *http_;
}

void URLLoaderManage::setHttpClient(engine::net::HttpClient& http) {
    // The loaders hold a reference to the current client, so they must be gone before it is
    // replaced and an own one is freed.
    destroy();
    http_ = &http;
    ownHttp_.reset();
}

// A loader copies the clock when it is created, while closeStaleLoaders reads the current one. Set
// the clock before the first post, or ages are computed from two different clocks.
void URLLoaderManage::setClock(URLLoaderExtend::MsClock clock) { clock_ = std::move(clock); }

void URLLoaderManage::setReportContextSource(ReportContextSource source) { reportContext_ = std::move(source); }

engine::core::Connection URLLoaderManage::setFeedback(net::client::ICommandFeedback& feedback) {
    // Settling the earlier slot disarms its action, which would otherwise clear the new
    // registration when the earlier connection is dropped.
    if (feedbackSlot_) feedbackSlot_->settle();
    feedback_ = &feedback;
    feedbackSlot_ = std::make_shared<engine::core::ActionSlot>([this] {
        feedback_ = nullptr;
        feedbackSlot_.reset();
    });
    return engine::core::Connection(feedbackSlot_);
}

// Only queues; the caller starts the loads. The entry has no handle yet, and one that never gets a
// handle, such as an error report, always counts as wanted.
std::shared_ptr<LoaderVO> URLLoaderManage::enqueue(const std::string& url, std::optional<engine::net::Fields> data,
                                                   LoaderVO::SucCallback sucCallback, LoaderVO::ErrCallback errCallback,
                                                   std::int32_t priority) {
    auto entry = std::make_shared<LoaderVO>();
    entry->url = url;
    entry->data = std::move(data);
    entry->sucCallback = std::move(sucCallback);
    entry->errCallback = std::move(errCallback);
    entry->priority = priority;
    insert(entry);
    return entry;
}

engine::core::Connection URLLoaderManage::addLoad(const std::string& url, std::optional<engine::net::Fields> data,
                                                  LoaderVO::SucCallback sucCallback, LoaderVO::ErrCallback errCallback,
                                                  std::int32_t priority, LoaderVO::ElementCallback elementCallback,
                                                  LoaderVO::GaveUpCallback gaveUpCallback) {
    auto entry = enqueue(url, std::move(data), std::move(sucCallback), std::move(errCallback), priority);
    entry->elementCallback = std::move(elementCallback);
    entry->gaveUpCallback = std::move(gaveUpCallback);
    // The entry owns the handle and the handle's action refers back to the entry; a shared pointer
    // here would keep both alive for ever.
    std::weak_ptr<LoaderVO> weak = entry;
    entry->handle = std::make_shared<engine::core::ActionSlot>([this, weak] {
        if (auto e = weak.lock()) cancel(*e);
    });
    engine::core::Connection connection(entry->handle);
    // Comes last because it may send the entry at once, and the callbacks and the handle must be
    // in place by then.
    startLoads();
    return connection;
}

void URLLoaderManage::cancel(const LoaderVO& entry) {
    auto waiting = std::find_if(_queue.begin(), _queue.end(), [&](const auto& e) { return e.get() == &entry; });
    if (waiting != _queue.end()) {
        _queue.erase(waiting);
        return;
    }
    for (auto& loader : loaders_) {
        // A loader whose reply is being handled frees itself when the handling ends.
        if (!loader->loading || loader->loaderVO().get() != &entry || loader.get() == handling_) continue;
        auto self = loader;
        loader->close();
        loader->loading = false;
        // The freed loader takes the next waiting entry straight away instead of idling until
        // another post is added.
        postNext(*loader);
        return;
    }
}

// Stale posts are closed first so that their loaders can be reused in the same pass. With a limit
// of 5, three loaders of which one is idle, and four waiting entries, the idle loader takes one,
// two new loaders take two, and one entry stays in the queue.
void URLLoaderManage::startLoads() {
    closeStaleLoaders();
    for (std::size_t i = 0; i < loaders_.size() && !_queue.empty(); ++i) {
        auto loader = loaders_[i];
        if (!loader->loading) postNext(*loader);
    }
    while (!_queue.empty() && loaders_.size() < _maxConcurrent) createLoader();
}

void URLLoaderManage::closeStaleLoaders() {
    const auto now = clock_();
    for (auto& loader : loaders_) {
        if (!loader->loading || loader.get() == handling_) continue;
        // With the limit at 300000 ms a post aged exactly 300000 stays and one aged 300001 is
        // dropped. No timer runs this check: it happens when startLoads is called.
        if (now - loader->loadTime() > static_cast<std::int64_t>(_maxLoadTimeout)) {
            engine::core::Trace::write("stale post dropped " +
                                       withoutToken(loader->loaderVO()->url, loader->loaderVO()->url));
            loader->close();
            loader->loading = false;
            settle(*loader->loaderVO());
        }
    }
}

void URLLoaderManage::createLoader() {
    auto loader = std::make_shared<URLLoaderExtend>(httpClient(), clock_);
    loader->tag = static_cast<std::int32_t>(loaders_.size());
    loader->loading = false;
    engine::core::Subscriptions subs;
    subs += loader->complete.connect([this](URLLoaderExtend& l) { onComplete(l); });
    subs += loader->ioError.connect([this](URLLoaderExtend& l, const std::string& text) { onIoError(l, text); });
    subs += loader->httpStatus.connect([this](URLLoaderExtend& l, int status) { onHttpStatus(l, status); });
    subs += loader->securityError.connect(
        [this](URLLoaderExtend& l, const std::string& text) { onSecurityError(l, text); });
    // loaders_ and loaderSubscriptions_ run in parallel, one element each per loader, and
    // destroy() pops them together. Both are filled before the first post so that its signals find
    // the loader in the pool.
    loaders_.push_back(loader);
    loaderSubscriptions_.push_back(std::move(subs));
    postNext(*loader);
}

void URLLoaderManage::postNext(URLLoaderExtend& loader) {
    // With nothing waiting the loader stays idle; startLoad is what raises its loading flag again.
    if (auto head = takeHead()) loader.startLoad(std::move(head));
}

// Gives a shared hold on a loader known only by reference, or null when destroy() has already
// taken it out of the pool.
std::shared_ptr<URLLoaderExtend> URLLoaderManage::find(const URLLoaderExtend& loader) const {
    auto it = std::find_if(loaders_.begin(), loaders_.end(), [&](const auto& l) { return l.get() == &loader; });
    return it == loaders_.end() ? nullptr : *it;
}

bool URLLoaderManage::owns(const URLLoaderExtend& loader) const { return find(loader) != nullptr; }

void URLLoaderManage::onHttpStatus(URLLoaderExtend& loader, int status) {
    engine::core::Trace::write("http status " + std::to_string(status) + " " + loader.loaderVO()->url);
}

void URLLoaderManage::onComplete(URLLoaderExtend& loader) {
    // The callbacks may add posts or destroy the loaders: hold on to both until the end.
    auto entry = loader.loaderVO();
    auto self = find(loader);
    const auto* previous = handling_;
    // Marks the loader so that cancel and closeStaleLoaders leave it alone during the callbacks.
    // Its loading flag stays true as well, so a post added by a callback goes to another loader or
    // waits.
    handling_ = &loader;
    // Copied with the reader's room past its end, so the document reads it where it lies.
    const std::string text = engine::codec::readableText(loader.data());
    engine::core::Trace::write("---加载完成--------" + entry->url);
    LoaderVO::ReplyFault fault;
    engine::codec::JsonDocument document;
    if (document.readInPlace(text)) {
        // When both callbacks are set the element callback wins, and the Json tree is built only
        // for the success callback.
        if (entry->elementCallback && entry->wanted()) {
            fault = entry->elementCallback(document.root());
        } else if (entry->sucCallback && entry->wanted()) {
            fault = entry->sucCallback(engine::codec::toJson(document.root()));
        }
    } else if (auto parsed = engine::codec::parseJson(text); !parsed) {
        // A text that neither reader accepts becomes a fault and takes the same way to the error
        // callback as one returned by a callback. Neither is retried.
        fault = parsed.error;
    } else if (entry->sucCallback && entry->wanted()) {
        fault = entry->sucCallback(*parsed.value);
    }
    if (fault) {
        // A login reply carries the new session token: its value is masked like any secret.
        callError(*entry, failureText(entry->url, "\nerrorMessage:", *fault + "\nserverResultData:" + text));
    }
    // Has to follow the last callback, because wanted() is false from here on.
    settle(*entry);
    handling_ = previous;
    if (!owns(loader)) return;  // destroyed while the reply was handled
    loader.loading = false;
    // The next post starts only after the reply is fully handled, when the loader's data is no
    // longer needed.
    postNext(loader);
}

void URLLoaderManage::onIoError(URLLoaderExtend& loader, const std::string& text) {
    auto self = find(loader);
    // Taken before anything else, since postNext may put a different entry into the loader.
    auto entry = loader.loaderVO();
    // A failed report is neither retried nor reported; otherwise each failure of the report script
    // would queue a further report.
    const bool isReport = entry->url.find(ERRLOG_SCRIPT) != std::string::npos;
    // With _maxRetries at 3 the failures find errorCount at 0, 1, 2 and 3: the first three retry,
    // the fourth gives up. That makes four posts, three reports, up to four error callbacks and
    // one given-up callback.
    const bool retried = entry->errorCount < _maxRetries && !isReport;
    if (retried) {
        ++entry->errorCount;
        // Retried before the report is queued, so this loader is busy again and the report cannot
        // take its place.
        loader.retryLoad();
        addErrorReport(entry->url, text);
    } else {
        loader.loading = false;
        postNext(loader);
    }
    // Called after the loader has its next work, and the loader is not touched again, so the
    // callback may destroy the pool.
    callError(*entry, failureText(entry->url, "errorMessage:", text));
    if (!retried) {
        callGaveUp(*entry);
        settle(*entry);
    }
}

// A peer that fails verification will fail again: the post ends at once, without retries or a
// report (which would go to the same unverified server).
void URLLoaderManage::onSecurityError(URLLoaderExtend& loader, const std::string& text) {
    auto self = find(loader);
    auto entry = loader.loaderVO();
    loader.loading = false;
    postNext(loader);
    callError(*entry, failureText(entry->url, "errorMessage:", text));
    callGaveUp(*entry);
    settle(*entry);
}

void URLLoaderManage::addErrorReport(const std::string& failedUrl, const std::string& text) {
    const auto context = reportContext_ ? reportContext_() : ReportContext{};
    engine::net::Fields fields = {
        {"channel", std::to_string(context.channel)},
        {"openId", context.openId},
        {"serverId", context.serverId},
        {"errinfo", failureText(failedUrl, "errorMessage:", text)},
    };
    // The report has no callbacks and no handle, and its priority of -1 puts it behind everything
    // that is waiting.
    enqueue(context.baseUrl + ERRLOG_SCRIPT, std::move(fields), {}, {}, -1);
    startLoads();
}

void URLLoaderManage::destroy() {
    while (!loaders_.empty()) {
        // The signals are disconnected before the loader is closed, so nothing from the teardown
        // comes back into the handlers. The loader also leaves the pool first, which is how
        // onComplete notices that it was destroyed during a callback.
        loaderSubscriptions_.pop_back();
        auto loader = std::move(loaders_.back());
        loaders_.pop_back();
        if (loader->loading) {
            loader->close();
            settle(*loader->loaderVO());
        }
        loader->loading = false;
    }
    for (auto& entry : _queue) settle(*entry);
    _queue.clear();
}

// Compares whole parameter names: "/a?x=1&token=9&y=2" gives "/a?x=1&y=2", "tokens=1" stays, and
// "/a?token=9" gives "/a" without the question mark.
std::string URLLoaderManage::withoutTokenParameter(const std::string& url) {
    const auto query = url.find('?');
    if (query == std::string::npos) return url;
    std::string kept;
    std::size_t at = query + 1;
    while (at <= url.size()) {
        // The last parameter has no '&' after it; find then returns npos and min cuts it to the
        // url's end.
        const auto end = std::min(url.find('&', at), url.size());
        const std::string_view part(url.data() + at, end - at);
        if (part.substr(0, part.find('=')) != "token") {
            if (!kept.empty()) kept += '&';
            kept.append(part);
        }
        at = end + 1;
    }
    return url.substr(0, query) + (kept.empty() ? "" : "?" + kept);
}

std::string URLLoaderManage::withoutToken(const std::string& text, const std::string& url) {
    const std::string shown = withoutTokenParameter(url);
    // Without a token parameter there is nothing to replace. An empty url must not reach the loop,
    // where it would match at every position and never move on.
    if (url.empty() || shown == url) return text;
    std::string out;
    std::size_t from = 0;
    for (auto at = text.find(url); at != std::string::npos; at = text.find(url, from)) {
        out.append(text, from, at - from);
        out += shown;
        from = at + url.size();
    }
    out.append(text, from);
    return out;
}

}  // namespace client::croe::loading
