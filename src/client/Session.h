#pragma once

#include <memory>

#include "client/GlobalVars.h"
#include "client/common/AudioOutput.h"
#include "client/common/TimerManager.h"
#include "client/ui/SharedAtlases.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/utils/AppContext.h"

namespace engine::store {
class CredentialStore;
}  // namespace engine::store
namespace engine::sdk {
class Analytics;
class ChannelSdk;
}  // namespace engine::sdk
namespace client::common::mp3 {
class MP3Player;
}  // namespace client::common::mp3
namespace client::common::sound {
class SoundPlayer;
}  // namespace client::common::sound
namespace client::common {
class GameSetting;
class LocalParams;
}  // namespace client::common
namespace client::croe {
class GameHandle;
}  // namespace client::croe
namespace client::game {
class GameClient;
}  // namespace client::game
namespace client::croe::loading {
class URLLoaderManage;
}  // namespace client::croe::loading
namespace client::platforms {
class IPlatform;
}  // namespace client::platforms
namespace client::fight {
class FightCache;
}  // namespace client::fight
namespace client::fight::asset {
class AssetsManage;
}  // namespace client::fight::asset
namespace client::ui {
class UICacheManager2;
}  // namespace client::ui
namespace client::ui::common {
class DataPersistenceServer;
class ReturnPanelHandler;
}  // namespace client::ui::common
namespace client::ui::components {
class KLPopUpManager;
}  // namespace client::ui::components
namespace client::ui::displays::guide {
class GuideManager;
}  // namespace client::ui::displays::guide
namespace client::utils {
class KLAppConfig;
class RequestConfig;
}  // namespace client::utils

namespace client {

// Everything that lives for one run of the game or for one login, in one object: the launcher
// owns it, and a test makes a fresh one instead of resetting statics. The classes the game
// knows as single instances (`URLLoaderManage::instance()`, `UIAtlasManager::getInstance()`,
// `GlobalVars::token()`, ...) reach the current session through those same accessors.
//
// Making a session makes it the current one; destroying it makes the one before it current
// again, so sessions nest and end in the reverse order. Reaching the current session while
// none exists is a fault that stops the program with a message.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& current();
    // The current session, or null (code that may run after its session ended: destructors).
    static Session* find();

    // The login part: what a login fills in.
    GlobalVars& globalVars() { return _globalVars; }
    // Drops what the login made: the GlobalVars values (token, open id, switches), the login
    // signature and the account posts in flight, the command posts running and waiting, the
    // page cache, the windows waiting to pop up, the hub's pending delayed pushes and the
    // values stored under the UI data keys, the server-kept user data, and the data centre's
    // player record, ids and guild id, and the new-player flow's state. The run part stays: the queue's and the
    // managers' wiring, the loaded atlases, the platform and the local settings.
    void logout();

    // The run part.
    utils::AppContext& appContext() { return _appContext; }
    ui::SharedAtlases& sharedAtlases() { return _sharedAtlases; }

    // Where the single instances live. Each class makes its own on first use through its given
    // accessor and may drop it again; the session destroys what is left, top to bottom.
    struct Instances {
        Instances();
        Instances(const Instances&) = delete;
        Instances& operator=(const Instances&) = delete;
        ~Instances();
        // Destroys them in the order listed; each may still reach those below it.
        void clear();

        // The session client and its command client: first to go, so no command of its
        // processors outlives the queue, the hub or the pop-ups it reaches.
        std::unique_ptr<game::GameClient> gameClient;
        // The tutorial's progress and overlay: kept across logout, for the run.
        std::unique_ptr<ui::displays::guide::GuideManager> guideManager;
        std::unique_ptr<ui::components::KLPopUpManager> popUps;
        // The server-kept user data of the logged-in player.
        std::unique_ptr<ui::common::DataPersistenceServer> dataPersistenceServer;
        std::unique_ptr<ui::UICacheManager2> uiCache;  // the login's pages
        std::unique_ptr<ui::common::ReturnPanelHandler> returnPanels;
        // Fight playback's cards, shared pictures and atlas loader, kept for the whole run.
        std::unique_ptr<fight::FightCache> fightCache;
        std::unique_ptr<fight::asset::AssetsManage> fightAssets;
        std::unique_ptr<ui::components::UIAtlasManager> atlasManager;
        // Where the atlases' files are read: the launcher's files, or a test's.
        ui::components::UIAtlasManager::ByteReader atlasReader;
        // The game core's hub, which owns the data centre: a run part, whose pending delayed
        // pushes and stored key values logout drops.
        std::unique_ptr<croe::GameHandle> gameHandle;
        std::unique_ptr<platforms::IPlatform> platform;  // leaves the ticker as it goes
        // The channel build's SDK and analytics, which the platform drives.
        std::shared_ptr<engine::sdk::ChannelSdk> channelSdk;
        std::shared_ptr<engine::sdk::Analytics> analytics;
        std::unique_ptr<common::TimerManager> timerManager;
        // The app's timers the ticker runs on.
        common::TimerManager::TickSource tickSource;
        // The players, and the app's audio they play on (the launcher's, which outlives them).
        std::unique_ptr<common::mp3::MP3Player> mp3Player;
        std::unique_ptr<common::sound::SoundPlayer> soundPlayer;
        common::AudioOutput musicOutput;
        common::AudioOutput soundOutput;
        std::unique_ptr<croe::loading::URLLoaderManage> loaderManage;
        std::unique_ptr<utils::RequestConfig> requestConfig;
        std::unique_ptr<common::GameSetting> gameSetting;
        std::unique_ptr<common::LocalParams> localParams;
        // Where the password is kept; without one, nothing is remembered.
        std::shared_ptr<engine::store::CredentialStore> credentialStore;
        std::unique_ptr<utils::KLAppConfig> klAppConfig;
    };
    Instances& instances() { return _instances; }

private:
    Session* _previous;
    GlobalVars _globalVars;
    utils::AppContext _appContext;
    ui::SharedAtlases _sharedAtlases;
    Instances _instances;
};

}  // namespace client
