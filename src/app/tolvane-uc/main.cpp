// The UC channel's executable. On the desktop the channel's SDK is the engine's local stand-in.
#include <memory>

#include "app/Launch.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"

namespace {

class TolvaneForUC : public client::Main {
public:
    // settings() is static because it runs before the base class is constructed, when no member
    // may be used yet.
    explicit TolvaneForUC(engine::app::Application& app) : client::Main(app, settings()) {}

private:
    static client::BuildSettings settings() {
        client::BuildSettings s;
        s.platformFlag = 10;
        s.isDebug = false;
        s.unZipMode = false;
        s.mirrors = app::entranceMirrors(TOLVANE_ENTRANCE_MIRRORS);
        auto sdk = std::make_shared<engine::sdk::LocalChannelSdk>();
        s.channelSdk = sdk;
        s.analytics = std::make_shared<engine::sdk::LocalAnalytics>();
        // The closure shares ownership of the SDK with channelSdk, so the pump can still call
        // deliver() on it after the settings object itself is gone.
        s.pumpChannelSdk = [sdk] { sdk->deliver(); };
        s.uc.gameId = TOLVANE_UC_GAME_ID;
        s.uc.developerId = TOLVANE_UC_DEVELOPER_ID;
        s.uc.payServer = TOLVANE_PAY_SERVER;
        return s;
    }
};

}  // namespace

// The name given here heads the usage text and the error messages.
int main(int argc, char** argv) { return app::launch<TolvaneForUC>("tolvane-uc", argc, argv); }
