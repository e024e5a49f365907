#pragma once

#include <gtest/gtest.h>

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
#include "engine/display/Point.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"

namespace familytest {

// What two drags on a list of rows that open on a tap leave open: eleven pixels sideways on the
// second row, then a scroll of 150 pixels up that begins on the fourth; and whether the list
// scrolled.
struct RowDrags {
    std::vector<int> afterSideways;
    std::vector<int> afterScroll;
    bool scrolled = false;
};
template <class List, class Turn>
RowDrags dragRows(engine::display::Stage& stage, List& list, Turn turn) {
    const auto openRows = [&list] {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list.rows()[i].open) out.push_back(static_cast<int>(i));
        return out;
    };
    const auto middleOf = [&stage, &list](int index) {
        engine::testing::validateAll(stage);
        const auto* cell = list.cellAt(index);
        if (!cell) return engine::display::Point{};
        const auto bounds = cell->boundsIn(nullptr);
        return engine::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    };
    RowDrags out;
    const engine::display::Point second = middleOf(1);
    engine::testing::drag(stage, second, {second.x + 11, second.y}, 10);
    turn();
    out.afterSideways = openRows();
    const engine::display::Point fourth = middleOf(3);
    engine::testing::drag(stage, fourth, {fourth.x, fourth.y - 150}, 10);
    turn();
    out.afterScroll = openRows();
    out.scrolled = list.verticalScrollPosition() > 0;
    return out;
}

// A list of rows that open on a tap keeps a row's tap through a scroll that begins on it, and
// drops it on a move of eleven pixels sideways.
template <class List, class Turn>
void expectTapsSurviveScroll(engine::display::Stage& stage, List& list, Turn turn) {
    const RowDrags drags = dragRows(stage, list, turn);
    EXPECT_TRUE(drags.afterSideways.empty()) << "eleven pixels sideways";
    EXPECT_TRUE(drags.scrolled);
    EXPECT_EQ(drags.afterScroll, std::vector<int>{3}) << "a drag that scrolls the list still opens the row";
}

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
    // The guild table ("Banghui"), or another, as the screens read it.
    void writeTable(const Json& table, const std::string& name = "Banghui") {
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(table);
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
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
