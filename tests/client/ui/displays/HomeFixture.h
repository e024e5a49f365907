/*
 * Sets up a playable home screen for a test: table and atlas files in the test directory, a local
 * game server, the hub with its page system, and recorded notices and traces. The order in SetUp
 * matters: the server starts before its address is handed out, files, hooks, timer source and
 * board factory are in place before the hub's init builds the page system, and the page table is
 * registered once that system exists. Tests then call login and go, step frames with turn, hub
 * timers with after, and wait for the server with commandsAfter. TearDown puts the replaced
 * process-wide state back before the base fixture finishes.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "client/GlobalVars.h"
#include "client/common/dat/DatTool.h"
#include "client/common/image/ResTexturePool.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/kit/PageSpec.h"
#include "devserver/CmdService.h"
#include "devserver/DevServer.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"
#include "engine/testing/TouchHelpers.h"
#include "support/CommandQueue.h"
#include "support/HttpPump.h"

namespace home {

using Json = engine::codec::Json;

// The pages the home screen leads to, standing in for features of other builds.
struct FeaturePage : uitest::Probe {
    // Needs the ui_page atlas, which writeHomeArt writes.
    FeaturePage() : Probe({"ui_page"}) {}
};
// Each is a type of its own because PageSpec::of picks a page by its C++ type; the empty bodies
// are enough to tell the four apart.
struct TeamPage : FeaturePage {};
struct WarPage : FeaturePage {};
struct StorePage : FeaturePage {};
struct SettingPage : FeaturePage {};

// The page system with the game's page table, the real bottom board, the home art and the
// level table, a hub on the manual clock, and a command client on a local game server.
class HomeFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Recording is switched on before the server starts, so that no request can arrive
        // unrecorded.
        server.recordRequests();
        // A fatal failure here ends SetUp; gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(server.start());
        writeLevelTable();
        // The pool is shared by the whole process, so it is reset before this test's reader is
        // set; textures of an earlier test must not answer for the files written here.
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader(reader);
        writeHomeArt();
        // A new object for each test keeps switches set by one test from reaching the next.
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", server.url("/")}});
        // The sink captures this fixture, so the earlier one is kept and put back in TearDown
        // before the fixture is gone.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        client::game::GameClient::inst().init("unused", 0);
        // Hub timers go into the fixture's own queue and follow the manual clock, which after()
        // moves on.
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        client::ui::GameUI::setBottomBoardFactory(
            [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
        client::croe::GameHandle::Hooks hooks;
        // The text is recorded and an empty sprite returned, so a notice can be checked without
        // drawing anything.
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::make_unique<engine::display::Sprite>();
        };
        hub().setHooks(std::move(hooks));
        root = &stage->addChild(std::make_unique<engine::display::Sprite>());
        hub().init(*root);
        // The number of turns grows with the list of shared atlases, so a longer list still has
        // time to load.
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 2);
        ui = hub().ui();
        ASSERT_NE(ui, nullptr);
        std::vector<client::ui::kit::PageSpec> table(client::ui::data::PageTable::rows().begin(),
                                                     client::ui::data::PageTable::rows().end());
        using client::ui::kit::PageSpec;
        // The loop variable is a copy on purpose: elements of an initializer list are const and
        // could not be moved from.
        for (PageSpec spec : {PageSpec::of<TeamPage>("02"), PageSpec::of<WarPage>("03"), PageSpec::of<StorePage>("06"),
                              PageSpec::of<SettingPage>("0108")})
            table.push_back(std::move(spec));
        // Emptied first, so the pages come from this table alone and not from anything the
        // start-up registered.
        ui->clearRegistry();
        ui->registerPages(table);
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        client::common::dat::DatTool::reset();
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader({});
        client::GlobalVars::setting().reset();
        server.stop();
        UiFixture::TearDown();
    }

    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::game::dataCenter::DataCenter& data() { return hub().data(); }

    void writeTable(const std::string& name, const Json& members) {
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(members);
        // Opening the stream truncates the file, so writing a name again replaces the table.
        // Binary mode keeps the encoded bytes unchanged on platforms that translate line ends.
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Level rows 1 to 30: a full bar of 100 x level, stamina cap 30 + level, energy cap 12.
    void writeLevelTable() {
        Json sheet = Json::object();
        // Level 10, for example, gets a full bar of 1000 and a stamina cap of 40. A level above 30
        // has no row.
        for (int level = 1; level <= 30; ++level)
            sheet[std::to_string(level)] = {{"weiwang", 100 * level}, {"max_tili", 30 + level}, {"max_yuanqi", 12}};
        writeTable("Exp", Json{{"Player", sheet}});
        client::common::dat::DatTool::reset();
        // Table paths are resolved against the test directory, which is where writeTable puts its
        // files.
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }

    void writeHomeArt() {
        std::vector<std::string> index = {"ship",           "shadow",     "corvasse_normal", "corvasse_down",
                                          "btn_reward",     "fb_normal",  "fb_down",         "rendao_normal",
                                          "rendao_down",    "war_normal", "war_down",        "business",
                                          "business_down",  "btn_week",   "btn_week_down",   "btn_month",
                                          "btn_month_down", "btn_prize",  "btn_prize_down"};
        for (int i = 1; i <= 6; ++i) index.push_back("ani_" + std::to_string(i));
        for (int i = 1; i <= 4; ++i) index.push_back("waves_" + std::to_string(i));
        std::vector<std::string> bottom = {"fm_ui_bottom", "shouye_upSkin", "shouye_downSkin"};
        for (const char* image : {"duiwu", "lilian", "qiyu", "jingji", "shangcheng"}) {
            bottom.push_back(std::string(image) + "_upSkin");
            bottom.push_back(std::string(image) + "_downSkin");
        }
        std::vector<std::string> menu = {"menu", "menu_down"};
        for (const char* image :
             {"bag", "setup", "equip", "jineng", "chuanyuan", "baqi", "alliance", "book", "log", "friend", "chat"}) {
            menu.push_back(std::string("m_") + image);
            menu.push_back(std::string("m_") + image + "_down");
        }
        // Walks the same list the game loads at start-up, so every shared atlas has files; the
        // home and bottom atlases also get their own regions on top of the three common ones.
        for (const auto& shared : client::ui::GameUI::sharedAtlases()) {
            const std::string name = shared.name;
            std::vector<std::string> regions = {"popup_bg", "contentSkin", "bg_point"};
            if (name == "ui_index") regions.insert(regions.end(), index.begin(), index.end());
            if (name == "ui_bottom") regions.insert(regions.end(), bottom.begin(), bottom.end());
            sizedAtlas(name, regions);
        }
        sizedAtlas("ui_bottom2", menu);
        writeAtlas("ui_page");
        sizedAtlas("ui_title", {"strength", "breath", "gold", "silver", "mainInfo_bg", "icon_vip"});
    }

    // An atlas whose regions have the sizes the home art gives them (design pixels at scale 1).
    void sizedAtlas(const std::string& name, const std::vector<std::string>& regions) {
        // Has to run first: it lays down the texture, and the description written below then
        // replaces the one beside it.
        writeAtlas(name, {}, false, true);
        const auto base = dir / "app" / "andResources" / client::ui::components::UIAtlasManager::basePathOf(name);
        std::ofstream xml(base.string() + ".xml");
        xml << "<TextureAtlas imagePath=\"" << name << ".atf\">";
        for (const auto& r : regions) {
            const auto [w, h] = sizeOf(r);
            // All regions share the same 4 x 4 pixels; the frame size is what layout sees. The
            // ship, for example, measures 360 x 240 without a texture that large.
            xml << "<SubTexture name=\"" << r << "\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" frameX=\"0\" "
                << "frameY=\"0\" frameWidth=\"" << w << "\" frameHeight=\"" << h << "\"/>";
        }
        xml << "</TextureAtlas>";
    }
    // The first match wins. The suffix test also catches contentSkin, "menu_down" matches "menu"
    // but "m_bag" does not, and btn_reward matches none of the three btn_ prefixes, so it falls
    // through to 100 x 76. The tool bar tests count on that 76.
    static std::pair<int, int> sizeOf(const std::string& region) {
        if (region == "fm_ui_bottom") return {640, 100};
        if (region.ends_with("Skin")) return {106, 87};
        if (region.starts_with("menu")) return {120, 56};
        if (region.starts_with("m_")) return {100, 56};
        if (region == "ship") return {360, 240};
        if (region == "shadow") return {160, 40};
        if (region.starts_with("btn_week") || region.starts_with("btn_month") || region.starts_with("btn_prize"))
            return {90, 90};
        if (region.starts_with("ani_")) return {80, 60};
        if (region.starts_with("waves_")) return {420, 60};
        if (region == "bg_point") return {4, 24};
        // The tool bar's entries.
        return {100, 76};
    }

    // A logged-in player with the given level, pushed as the load-player reply pushes it.
    std::shared_ptr<client::net::data::player::PlayerData> login(int level) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->name = "船长";
        player->level = level;
        player->tili = 20;
        player->yuanqi = 5;
        player->yuanbao = 100;
        player->yinbi = 5000;
        player->weiwang = 40;
        // Stored before the push, so whoever reacts to the push already finds the player in the
        // data center. The returned pointer is the same object, and a test can change it later.
        data().initPlayerData(player);
        hub().sendDataToUI(client::game::dataCenter::ClientDataType::PLAYER_DATA, player);
        return player;
    }

    // One loop turn as the app runs it: file completions, a frame, layout, the graveyard.
    void turn() {
        // The base step runs first and layout is validated after it, so positions are up to date
        // when a test reads them.
        UiFixture::turn();
        engine::testing::validateAll(*stage);
    }
    void turns(int n) {
        for (int i = 0; i < n; ++i) turn();
    }
    void go(const std::string& id) {
        ui->swapPage(id);
        // Enough turns for the page to be made and laid out. Replies to requests the page sends
        // are not waited for; commandsAfter does that.
        turns(3);
    }
    // The real bottom board and its two bars.
    client::ui::displays::bottom::BottomPage& board() const {
        // The cast is not checked: it holds because SetUp's factory makes this type, and it needs
        // the page system to be up.
        return *dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui->bottomBoard.get());
    }
    client::ui::displays::bottom::BottomView& bar() const { return *board().bottomView(); }
    client::ui::displays::bottom::IndexBottomView& menu() const { return *board().indexBottomView(); }
    void after(int ms) {
        // The clock moves first, so timers that fall due within the given time fire in this call.
        // No frame is run; a test that looks at the display calls turn() afterwards.
        clock.advance(ms);
        timers.fireDue();
    }
    bool tap(engine::display::DisplayObject& object) {
        // The result is taken before the turn, and the object is not touched after it, since the
        // tap may have led to its removal.
        const bool hit = engine::testing::tap(*stage, object);
        turn();
        return hit;
    }
    bool traced(const std::string& text) const {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Waits until the local game server has received that many commands and the client has read
    // every reply: a command's busy cover stays over the stage, taking every tap, until its
    // reply is read, and the server holding a command says nothing of that.
    std::vector<devserver::RecordedRequest> commandsAfter(std::size_t count) {
        // The count is a total since the server started, not a number of new commands: with one
        // command recorded, waiting for the next means passing 2. The list can be longer than
        // asked for, so callers look at its last entry.
        testsupport::pumpUntil(client::croe::loading::URLLoaderManage::instance().httpClient(),
                               [&] { return cmd.commands().size() >= count && testsupport::commandsSettled(); });
        return cmd.commands();
    }
    static std::string action(const devserver::RecordedRequest& r) {
        // Gives the form the tests compare with, such as "37/4" for module 37 and action 4.
        return r.queryValue("moduleId") + "/" + r.queryValue("actId");
    }

    devserver::DevServer server;
    // Holds on to the server, so it is declared after it: members are built in this order and
    // destroyed in reverse.
    devserver::CmdService cmd{server};
    std::vector<std::string> traces;
    std::vector<std::string> notices;
    engine::core::Trace::Sink previousSink;
    // Not owned here: the stage owns the root sprite. Both pointers are null until SetUp has
    // filled them.
    engine::display::Sprite* root = nullptr;
    client::ui::GameUI* ui = nullptr;
};

}  // namespace home
