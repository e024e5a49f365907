#include "client/Session.h"

#include <cstdio>
#include <cstdlib>

#include "client/common/GameSetting.h"
#include "client/common/LocalParams.h"
#include "client/common/TimerManager.h"
#include "client/common/mp3/MP3Player.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/fight/FightCache.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/platforms/IPlatform.h"
#include "client/ui/UICacheManager2.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/utils/KLAppConfig.h"
#include "client/utils/RequestConfig.h"
#include "engine/display/TextureAtlas.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/ChannelSdk.h"
#include "engine/store/CredentialStore.h"

namespace client {

namespace {

Session* currentSession = nullptr;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "session fault: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

Session::Session() : _previous(currentSession) { currentSession = this; }

Session::~Session() {
    if (currentSession != this) fault("a session ended while a later one still lives");
    // Still current while its instances go: their destructors may reach the others.
    _instances.clear();
    currentSession = _previous;
}

Session& Session::current() {
    if (!currentSession) fault("no current session (made by the launcher, or by a test's scoped session)");
    return *currentSession;
}

Session* Session::find() { return currentSession; }

void Session::logout() {
    if (currentSession != this) fault("logout of a session that is not the current one");
    _globalVars = GlobalVars{};
    if (_instances.gameClient) _instances.gameClient->forgetLogin();
    if (_instances.loaderManage) _instances.loaderManage->destroy();
    ui::UICacheManager2::destory();
    if (_instances.popUps) _instances.popUps->clearDelayPops();
    // Nothing of this login may reach the next one's screens: a delayed push still pending
    // would deliver this player's record to them.
    if (_instances.gameHandle) {
        _instances.gameHandle->cancelPendingDeliveries();
        _instances.gameHandle->data().clearClintData();
        _instances.gameHandle->data().clearLogin();
    }
    _instances.dataPersistenceServer.reset();
    // The tutorial is the player's: its overlay would lie over the login screen and take its
    // taps, and the next player's steps are read from that player's data.
    if (_instances.guideManager) {
        _instances.guideManager->hideGuide();
        _instances.guideManager.reset();
    }
}

Session::Instances::Instances() = default;
Session::Instances::~Instances() { clear(); }

void Session::Instances::clear() {
    gameClient.reset();
    guideManager.reset();
    popUps.reset();
    dataPersistenceServer.reset();
    uiCache.reset();
    returnPanels.reset();
    fightCache.reset();
    fightAssets.reset();
    atlasManager.reset();
    atlasReader = {};
    gameHandle.reset();
    platform.reset();
    channelSdk.reset();
    analytics.reset();
    timerManager.reset();
    tickSource = {};
    mp3Player.reset();
    soundPlayer.reset();
    loaderManage.reset();
    requestConfig.reset();
    gameSetting.reset();
    localParams.reset();
    credentialStore.reset();
    klAppConfig.reset();
}

}  // namespace client
