#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/RoadFixture.h"
#include "client/GlobalVars.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/utils/Constants.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "engine/codec/TableFile.h"
#include "engine/display/TextField.h"

namespace storetest {

using Json = engine::codec::Json;

// The page system on the development pack's art and tables, with a player record of the
// test's own: the shop's manager, rows and windows as the player meets them.
class StoreFixture : public testsupport::RoadFixture {
protected:
    StoreFixture() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        startGame();
        // Commands go to the local world, which refuses them without a login: enough to count them.
        client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", server.url("/")}});
        client::game::GameClient::inst().init("unused", 0);
        client::GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
        player(0, 1000);
    }
    void TearDown() override {
        client::common::dat::DatTool::reset();
        client::GlobalVars::setting().reset();
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static void player(int vip, int gold, int level = 30) {
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->vip = vip;
        record->yuanbao = gold;
        record->level = level;
        data().initPlayerData(record);
    }
    // Replaces a table of the pack with the test's own.
    void table(const std::string& name, const Json& members) {
        const auto bytes = engine::codec::encodeTableFile(members);
        std::ofstream(dir / "app" / "andResources" / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
    }
    // Sends what is queued and takes the replies.
    void flush() { settle(); }
    // The first object below the root that is a T.
    template <class T>
    static T* find(engine::display::DisplayObject& root) {
        if (auto* found = dynamic_cast<T*>(&root)) return found;
        auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&root);
        for (int i = 0; container && i < container->numChildren(); ++i)
            if (T* found = find<T>(*container->getChildAt(i))) return found;
        return nullptr;
    }
    template <class W>
    static W* shown() {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<W>();
    }
    template <class W>
    W& open(std::unique_ptr<W> window) {
        auto* up = client::ui::components::KLPopUpManager::addPopUp(std::move(window));
        waitMs(200);
        return *dynamic_cast<W*>(up);
    }
    // Every text under an object, in drawing order, once the stage's layout is done.
    std::vector<std::string> texts(const engine::display::DisplayObject& under) {
        engine::testing::validateAll(*stage);
        std::vector<std::string> out;
        collect(under, out);
        return out;
    }
    bool showsText(const engine::display::DisplayObject& under, const std::string& text) {
        const auto all = texts(under);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

private:
    static void collect(const engine::display::DisplayObject& object, std::vector<std::string>& out) {
        if (!object.visible()) return;
        if (auto* text = dynamic_cast<const engine::display::TextField*>(&object)) out.push_back(text->text());
        if (auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i) collect(*container->getChildAt(i), out);
    }
};

}  // namespace storetest
