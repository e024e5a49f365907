#pragma once

#include "engine/app/DeferredCalls.h"
#include "engine/app/WebView.h"
#include "engine/core/Connection.h"

namespace engine::app {

// The desktop's web view: the page opens in the system browser, and the view reports it
// complete on the next turn. Viewport, show and hide only record what was asked.
class BrowserWebView : public WebView {
public:
    explicit BrowserWebView(DeferredCalls& deferred) : deferred_(deferred) {}

    bool loadUrl(const std::string& url) override;
    void setViewport(int x, int y, int width, int height) override;
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    bool showsInPlace() const override { return false; }

    bool visible() const { return visible_; }
    const std::string& url() const { return url_; }

    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };
    const Viewport& viewport() const { return viewport_; }

private:
    DeferredCalls& deferred_;
    std::string url_;
    Viewport viewport_;
    bool visible_ = false;
    engine::core::Connection pending_;
};

}  // namespace engine::app
