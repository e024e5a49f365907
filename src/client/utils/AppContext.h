#pragma once

namespace engine::app {
class Application;
}  // namespace engine::app
namespace engine::net {
class HttpClient;
}  // namespace engine::net

namespace client::utils {

// The running app's services that the start-up screen and the game root use: the loop with
// its files, timers, device and events, and the HTTP client. Set by the launcher for its
// lifetime; null outside it.
class AppContext {
public:
    AppContext() = delete;
    static engine::app::Application* app;
    static engine::net::HttpClient* http;
};

}  // namespace client::utils
