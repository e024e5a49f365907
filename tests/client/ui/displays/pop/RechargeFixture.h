/*
 * Wires the game's shared singletons to a local scripted server and takes the sink, clock, payment
 * settings and tables back out after each test. A test sets the player, the switches and the
 * first-recharge state through the static helpers, starts a request through vip(), and calls
 * settle(), which pumps HTTP until no payment is pending. What happened is then read from the
 * server's recorded requests, the open pop-ups and the collected traces.
 */
#pragma once

// The recharge tests' fixture: the game root, a local server standing in for the account
// service and the payment server (scripted per test), the payment settings with a known key,
// the recharge tables, and the traces of the run.
#include <fstream>

#include "../GameRootFixture.h"
#include "client/GlobalVars.h"
#include "client/common/LocalParams.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/utils/Constants.h"
#include "client/utils/PaySettings.h"
#include "client/utils/RequestConfig.h"
#include "devserver/DevServer.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"
#include "support/HttpPump.h"

namespace rechargetest {

using client::ui::components::KLPopUpManager;
using client::ui::components::Loading;
using client::ui::data::VipDataManager;
using client::ui::displays::pop::NoticePopWindow;
using client::utils::PaySettings;
using Json = engine::codec::Json;

// Has the 32 hex digits chargeForm() needs to sign. The md5 values the tests expect are computed
// with it, so changing one digit changes them all.
constexpr const char* KEY = "0123456789abcdef0123456789abcdef";

class RechargeFixture : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        server.recordRequests();
        // The tests check the very values the payment posts carry: card numbers, signatures.
        server.setRecordMasking(devserver::DevServer::Masking::PasswordsOnly);
        ASSERT_TRUE(server.start());
        client::utils::RequestConfig::instance().channel = server.url("/account/");
        // The server id 1007 and the channel 7 differ, so a post that carries the wrong one of the
        // two shows up: the card payment sends both, the direct recharge sends 7.
        client::utils::Constants::setServer(Json{{"server_id", 1007}, {"base", server.url("/")}});
        client::utils::Constants::Config_Channel = 7;
        client::GlobalVars::openId() = "open-77";
        client::common::LocalParams::getInstance().writeString(client::common::LocalParams::PARAM_ACCOUNT, "alice");
        PaySettings::configure({server.url("/pay/"), KEY, true});
        // A fixed clock keeps the signed time, and with it the md5, the same in each run. The half
        // second gives the text 1700000000.5.
        VipDataManager::setWallClock([] { return std::int64_t{1700000000500}; });
        client::platforms::PlatformConstants::platformFlag = 0;
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces += line + "\n"; });
        // Tier keys are gold amounts as text, their values the bonus: 980 costs 98 and adds 50.
        // Sorted as text, 60 would stand between 300 and 980, so a wrong sort is noticed.
        writeTables(Json{{"cz", {{"60", 0}, {"300", 15}, {"980", 50}}},
                         {"frc",
                          {{"r0", {{"n", "元宝翻三倍"}}},
                           {"r1", {{"id", 24000001}, {"q", 2}, {"n", "喇叭"}}},
                           {"r2", {{"id", -2}, {"q", 500}, {"n", "银币"}}},
                           {"r3", {{"id", -1}, {"q", 9}, {"n", "金"}}}}}},
                    true);
    }
    void TearDown() override {
        // Comes first, so that nothing the later steps trace is added to this fixture's string.
        engine::core::Trace::setSink(previousSink);
        PaySettings::reset();
        VipDataManager::setWallClock({});
        VipDataManager::setPayTimeout({});
        client::common::dat::DatTool::reset();
        server.stop();
        GameRootFixture::TearDown();
    }
    void writeTable(const std::string& name, const Json& table) {
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(table);
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeTables(const Json& recharge, bool withFirstPack) {
        writeTable("CzHuodong", recharge);
        // An empty table is written rather than none, so that the pack row from an earlier call
        // does not stay on disk.
        writeTable("LiBao", withFirstPack ? Json{{"23000015", {{"name", "首充礼包"}}}} : Json::object());
        reloadTables();
    }
    // The resolver is set after the reset, because TearDown relies on reset() alone to let go of
    // it. Call this after each writeTable(), or the rows read before may still be served.
    void reloadTables() {
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    static VipDataManager& vip() { return *client::croe::GameHandle::getInstance().data().vipData; }
    static engine::net::HttpClient& http() { return client::croe::loading::URLLoaderManage::instance().httpClient(); }
    // Pumps until the manager counts no pending payment, then gives one more turn to work the
    // answer queued. A failed assertion leaves this helper but not the calling test.
    void settle() {
        ASSERT_TRUE(testsupport::pumpUntil(http(), [] { return vip().pendingPayments() == 0; }));
        turn();
    }
    // Gives an empty string when no notice window is open, so comparing with "" checks that
    // nothing was shown.
    static std::string shownMessage() {
        auto* window = KLPopUpManager::getPopUpByClassName<NoticePopWindow>();
        return window ? window->descStr() : std::string();
    }
    // Goes through the manager's result handler instead of setting the field, so open windows hear
    // of the new state as they would from an answer. A charge of 0 means never recharged.
    static void firstCharge(int charge, int yuanbaoFetched, int libaoFetched) {
        auto res = std::make_shared<client::net::data::player::FirstChargeRes>();
        res->charge = charge;
        res->yuanbaoFetched = yuanbaoFetched;
        res->libaoFetched = libaoFetched;
        vip().onFirstChargeResult(res);
    }
    // Replaces the whole setting object: other switches set before, such as openPay, fall back to
    // their defaults.
    static void switchFRC(bool on) {
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openFRC = on;
        client::GlobalVars::setting() = setting;
    }
    // Asserts that no secret of the payment calls reached a trace.
    void expectNoSecretTraced(const std::vector<std::string>& secrets) {
        // The traces are not cleared between the cases of a test, so each call also covers what
        // the earlier cases wrote.
        for (const std::string& secret : secrets) EXPECT_EQ(traces.find(secret), std::string::npos) << secret;
    }

    // A charged value of 0 marks a player who never recharged. The parameter vip hides the
    // function vip() inside this body.
    static void player(int yuanbao, int charged, int coins, int vip = 0, int need = 0) {
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->yuanbao = yuanbao;
        record->yuanbao_charge = charged;
        record->lehuibi = coins;
        record->vip = vip;
        record->vip_levelup_need = need;
        client::croe::GameHandle::getInstance().data().initPlayerData(record);
    }
    static void closeAll() {
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    }
    // Null when no window of that class is open. The pointer is good just while the window lives,
    // so fetch it again after turns that may close it.
    template <class W>
    static W* shown() {
        return KLPopUpManager::getPopUpByClassName<W>();
    }

    devserver::DevServer server;
    std::string traces;
    engine::core::Trace::Sink previousSink;
};

}  // namespace rechargetest
