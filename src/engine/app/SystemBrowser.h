#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::app {

// Opens web addresses in the system browser. Only http:// and https:// addresses with a host
// are opened; anything else (files, other schemes, text with spaces or control characters)
// is refused, so no outside text can make the desktop run or open something else.
class SystemBrowser {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    static bool isOpenable(std::string_view url);
    // False when the address is refused or the browser could not be started.
    static bool openUrl(std::string_view url);
    // Replaces what starts the browser (xdg-open by default); returns the previous launcher.
    static Launcher setLauncher(Launcher launcher);
};

inline bool openUrl(std::string_view url) { return SystemBrowser::openUrl(url); }

}  // namespace engine::app
