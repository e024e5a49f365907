#include "engine/app/BrowserWebView.h"

#include "engine/app/SystemBrowser.h"

namespace engine::app {

bool BrowserWebView::loadUrl(const std::string& url) {
    if (!SystemBrowser::isOpenable(url)) return false;
    url_ = url;
    const bool opened = SystemBrowser::openUrl(url);
    // Listeners hear the outcome on a later turn, as they would from a real web view.
    pending_ = deferred_.post([this, opened] {
        if (opened)
            complete.emit();
        else
            error.emit("the system browser could not be started");
    });
    return true;
}

void BrowserWebView::setViewport(int x, int y, int width, int height) { viewport_ = {x, y, width, height}; }

}  // namespace engine::app
