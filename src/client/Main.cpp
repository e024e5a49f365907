#include "client/Main.h"

#include <SDL.h>

#include "client/GameContainer.h"
#include "client/Session.h"
#include "client/TolvaneMain.h"
#include "client/TolvaneWelcome.h"
#include "client/common/LocalParams.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/mp3/MP3Player.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/AppConfig.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "client/utils/InstanceCache.h"
#include "client/utils/PaySettings.h"
#include "client/utils/RequestConfig.h"
#include "engine/app/AppVersion.h"
#include "engine/app/Application.h"
#include "engine/app/FileSystem.h"
#include "engine/app/ClassRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/display/Stage.h"
#include "engine/display/StageHost.h"
#include "engine/ui/TextInputHost.h"
#include "engine/net/HttpClient.h"
#include "engine/store/CredentialStore.h"

namespace client {

using utils::Constants;

Main::Main(engine::app::Application& app, BuildSettings settings) : _app(app), _session(std::make_unique<Session>()) {
    utils::AppContext::setApp(&_app);
    applySettings(settings);
    startServices();
    utils::AppConfig::isIOS = _app.device().manufacturer().find("iOS") != std::string::npos;
    _app.device().setKeepAwake(true);
    _subscriptions += _app.activate.connect([this] { onActivate(); });
    _subscriptions += _app.deactivate.connect([this] { onDeactivate(); });
    applyStageSize(_app.stageWidth(), _app.stageHeight());
    Constants::refreshRatioScreen();
    Constants::DeviceDPI = static_cast<int>(_app.device().dpi());
    if (Constants::DeviceDPI <= 0) Constants::DeviceDPI = Constants::DEFAULT_DPI;
    Constants::RatioDPI = static_cast<double>(Constants::DEFAULT_DPI) / Constants::DeviceDPI;
    // Last, as when the display list reports its root: everything above is in place when
    // the welcome module starts.
    startDisplayList();
}

Main::~Main() {
    _subscriptions.clear();
    _stage.reset();
    // The session's posts close and its players stop while the HTTP client and the audio are
    // still there.
    _session.reset();
    utils::InstanceCache::gameContainer.reset();
    common::image::ResTexturePool::resetInstance();
    common::image::ResTexturePool::setFileReader({});
}

GameContainer* Main::gameContainer() const { return _root.get(); }

void Main::defineModules(engine::app::ClassRegistry& registry) {
    TolvaneWelcome::define(registry);
    TolvaneMain::define(registry);
}

void Main::applySettings(const BuildSettings& settings) {
    platforms::PlatformConstants::platformFlag = settings.platformFlag;
    utils::AppConfig::isDebug = settings.isDebug;
    utils::AppConfig::unZipMode = settings.unZipMode;
    utils::AppConfig::versionNumber = engine::app::appVersion();
    utils::RequestConfig::instance().mirrors = settings.mirrors;
    platforms::Platform_UC::settings = settings.uc;
    // The payment server and the charge signing key are the deployment's, not the build's.
    utils::PaySettings::loadFromEnvironment();
    if (settings.channelSdk) platforms::PlatformConfig::setChannelServices(settings.channelSdk, settings.analytics);
    _pumpChannelSdk = settings.pumpChannelSdk;
}

void Main::startServices() {
    const auto& folders = _app.files().folders();
    Constants::setFolders(folders.app, folders.storage);

    common::TimerManager::setTickSource(
        [this](int ms, std::function<void()> tick) { return _app.timers().every(ms, std::move(tick)); });
    croe::GameHandle::getInstance().setTimerSource(
        [this](int ms, std::function<void()> fire) { return _app.timers().after(ms, std::move(fire)); });

    _http = std::make_unique<engine::net::HttpClient>();
    // libcurl loads on the HTTP client's thread from the start, beside the first frame: the
    // start-up's first request finds it loaded.
    _http->preload();
    utils::AppContext::setHttp(_http.get());
    utils::RequestConfig::instance().attach(
        *_http, [this] { return static_cast<std::int64_t>(_app.clock().nowMs()); },
        [this](int ms, std::function<void()> fire) { return _app.timers().after(ms, std::move(fire)); });
    // Game commands post through the loader queue: on the client the loop pumps.
    croe::loading::URLLoaderManage::instance().setHttpClient(*_http);

    // The UI atlases are read from the app's folders, asynchronously on the loop.
    ui::components::UIAtlasManager::setByteReader(ui::components::UIAtlasManager::readerOf(_app.files()));
    common::image::ResTexturePool::setFileReader(ui::components::UIAtlasManager::readerOf(_app.files()));
    fight::asset::AssetsManage::setFileReader(ui::components::UIAtlasManager::readerOf(_app.files()));

    common::LocalParams::setCredentialStore(engine::store::CredentialStore::createDefault());

    _audio = std::make_unique<engine::audio::AudioDevice>();
    common::mp3::MP3Player::setAudio(_audio.get(), &_app.clock());
    common::sound::SoundPlayer::setAudio(_audio.get(), &_app.clock());

    // Between frames the loop waits on the HTTP client: a reply is handled as it comes.
    _subscriptions += _app.setWaiter([this](int maxMs) { _http->wait(maxMs); });
    _subscriptions += _app.addPump([this] {
        _http->pump();
        if (_pumpChannelSdk) _pumpChannelSdk();
        common::mp3::MP3Player::getInstance().update();
        common::sound::SoundPlayer::getInstance().update();
    });
}

void Main::startDisplayList() {
    _stage = std::make_unique<engine::display::Stage>(Constants::StageWidth, Constants::StageHeight);
    _textInput = std::make_unique<engine::ui::TextInputHost>(_app);
    _rendering = true;
    _subscriptions += _app.frame.connect([this](double seconds) {
        if (_rendering) _stage->advanceTime(seconds);
        // The replies that came while the frame was worked out are handled before it is drawn,
        // and show in it.
        _http->pump();
    });
    _subscriptions += _app.onRenderOver(
        [this](SDL_Renderer& renderer, bool holdsLast) {
            if (!_rendering) return engine::app::Application::Drawn{};
            return engine::display::StageHost::drawOver(*_stage, _app, renderer, holdsLast);
        },
        [this] { return _rendering && _stage->needsRender(); });
    _subscriptions += _app.sdlEvent.connect([this](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            if (SDL_Renderer* renderer = _app.renderer()) SDL_RenderGetLogicalSize(renderer, &w, &h);
            if (w <= 0 || h <= 0) {
                w = event.window.data1;
                h = event.window.data2;
            }
            applyStageSize(w, h);
            return;
        }
        _stage->handleSdlEvent(event);
    });
    _root = &_stage->addChild(std::make_unique<GameContainer>());
}

void Main::applyStageSize(int width, int height) {
    // A size the display list cannot take leaves the previous values.
    if (width <= 0 || height <= 0) return;
    Constants::StageWidth = width;
    Constants::StageHeight = height;
    if (_stage) _stage->setStageSize(width, height);
}

void Main::onDeactivate() {
    _rendering = false;
    _app.device().setKeepAwake(false);
}

void Main::onActivate() {
    _app.device().setKeepAwake(true);
    _rendering = true;
    // What changed while nothing was drawn shows at once.
    if (_stage) _stage->markChanged();
}

}  // namespace client
