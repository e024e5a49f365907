#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../GameRootFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/ui/components/KLPopUpManager.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"

namespace familytest {

// The game root for the guild's screens: the app's clock on the manual clock, the guild table
// written as the test gives it, and the requests the screens send (each leaves its trace with no
// server) read back by name.
class GuildScreensFixture : public uitest::GameRootFixture {
protected:
    using Json = engine::codec::Json;

    void SetUp() override {
        GameRootFixture::SetUp();
        client::net::data::ArrivalClock::setSource([this] { return int(clock.nowMs()); });
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        client::net::data::ArrivalClock::setSource({});
        client::common::dat::DatTool::reset();
        GameRootFixture::TearDown();
    }
    // The guild table ("Banghui") as the screens read it.
    void writeTable(const Json& table) {
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(table);
        std::ofstream(dir / "dat" / "Banghui.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    template <class Page>
    Page& show() {
        auto& page = root->addChild(std::make_unique<Page>());
        turns(10);
        return page;
    }
    // The guild requests sent since the last look.
    std::vector<std::string> sent() {
        std::vector<std::string> out;
        const std::string mark = "no command client: ";
        for (const std::string& line : traces)
            if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size(), line.find(" not sent") - mark.size()));
        traces.clear();
        return out;
    }
    template <class W>
    static W* popUp() {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<W>();
    }

    engine::core::Trace::Sink previousSink;
    std::vector<std::string> traces;
};

}  // namespace familytest
