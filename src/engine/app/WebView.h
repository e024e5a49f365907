#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace engine::app {

// A web page shown above the display list, in stage pixels. `complete` is emitted on a later
// loop turn when the page has loaded; `error` when it cannot be shown. Destroying the view
// takes the page off the screen.
class WebView {
public:
    virtual ~WebView() = default;

    // False when the address is refused (only http and https are shown).
    virtual bool loadUrl(const std::string& url) = 0;
    virtual void setViewport(int x, int y, int width, int height) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // False for a view that opens the page elsewhere (the desktop's system browser), so the
    // window around it can say where the page went.
    virtual bool showsInPlace() const { return true; }

    engine::core::Signal<> complete;
    engine::core::Signal<const std::string&> error;
};

}  // namespace engine::app
