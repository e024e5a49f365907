#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/platforms/Platform_UC.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::app {
class Application;
class ClassRegistry;
}  // namespace engine::app
namespace engine::audio {
class AudioDevice;
}  // namespace engine::audio
namespace engine::display {
class Stage;
}  // namespace engine::display
namespace engine::net {
class HttpClient;
}  // namespace engine::net
namespace engine::sdk {
class Analytics;
class ChannelSdk;
}  // namespace engine::sdk
namespace engine::ui {
class TextInputHost;
}  // namespace engine::ui

namespace client {

class GameContainer;
class Session;

// What a build fixes before the launcher starts.
struct BuildSettings {
    int platformFlag = 0;
    bool isDebug = false;
    bool unZipMode = false;
    // The entrance mirrors' base addresses, tried in this order.
    std::vector<std::string> mirrors;
    // The channel's SDK and analytics (channel builds), and what delivers the SDK's results on
    // the loop.
    std::shared_ptr<engine::sdk::ChannelSdk> channelSdk;
    std::shared_ptr<engine::sdk::Analytics> analytics;
    std::function<void()> pumpChannelSdk;
    platforms::Platform_UC::Settings uc;
};

// The launcher: fixes the build's settings, sizes the layout to the screen, keeps the device
// awake while the app is active, and starts the display list with GameContainer as its root,
// which loads the welcome module. A channel build is a subclass that passes its settings.
// It owns the session: the run's and the login's state lives as long as the launcher.
class Main {
public:
    Main(engine::app::Application& app, BuildSettings settings);
    virtual ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Makes the app's code modules known to the class registry; the executable calls it first.
    static void defineModules(engine::app::ClassRegistry& registry);

    // Copies a stage size to the display list and to the screen constants. The screen ratios
    // are not recomputed: they keep their start-up values.
    void applyStageSize(int width, int height);

    engine::display::Stage& stage() { return *_stage; }
    GameContainer* gameContainer() const;
    engine::net::HttpClient& http() { return *_http; }
    Session& session() { return *_session; }
    bool rendering() const { return _rendering; }

private:
    void applySettings(const BuildSettings& settings);
    void startServices();
    void startDisplayList();
    void onActivate();
    void onDeactivate();

    engine::app::Application& _app;
    // Made first; dropped by the destructor before the HTTP client and the audio it uses.
    std::unique_ptr<Session> _session;
    std::function<void()> _pumpChannelSdk;
    std::unique_ptr<engine::net::HttpClient> _http;
    std::unique_ptr<engine::audio::AudioDevice> _audio;
    std::unique_ptr<engine::display::Stage> _stage;
    std::unique_ptr<engine::ui::TextInputHost> _textInput;  // typing goes to the focused input
    engine::core::NodeRef<GameContainer> _root;
    bool _rendering = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client
