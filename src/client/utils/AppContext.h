#pragma once

namespace engine::app {
class Application;
}  // namespace engine::app
namespace engine::net {
class HttpClient;
}  // namespace engine::net

namespace client::utils {

// The running app's services that the start-up screen and the game root use: the loop with
// its files, timers, device and events, and the HTTP client. The current session holds them;
// the launcher sets them for its lifetime, and they read null in a session without a launcher.
class AppContext {
public:
    static engine::app::Application* app();
    static engine::net::HttpClient* http();
    static void setApp(engine::app::Application* app);
    static void setHttp(engine::net::HttpClient* http);

private:
    static AppContext& current();

    // Both belong to the launcher, which drops its session before either goes.
    engine::app::Application* _app = nullptr;
    engine::net::HttpClient* _http = nullptr;
};

}  // namespace client::utils
