#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/net/data/battle/BattleRecord.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Tabs.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::kit {
class Cell;
class Tabs;
}  // namespace client::ui::kit

namespace client::ui::displays::pop {

// "排行榜": the blood battle's boards, one tab per line-up size from 5 to 8, each with the
// player's current and predicted rank and the board's first twenty. A board asked for is kept
// for the window's life; a tab whose board has come draws it without asking again. Closing it
// goes through the blood battle's manager, which holds the one open ranking window.
class XueZhanRankWindow : public components::KLPopupWindow, public data::IXueZhanRankWindow {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_rank";
    static constexpr const char* TITLE = "排行榜";
    static constexpr const char* DESC = "只要船长进入排行榜，就会在第二天获得额外奖励";
    static constexpr const char* CURRENT = "当前排名:";
    static constexpr const char* PREDICTED = "预测今日排名:";
    static constexpr const char* NOT_ON_BOARD = "未进榜";
    static constexpr const char* PAST_BOARD = "20开外";

    // One row of a board: the player and his place from 0.
    struct Row {
        net::data::battle::BattleRecord player;
        int index = 0;
    };

    XueZhanRankWindow();
    ~XueZhanRankWindow() override;

    // The board a line-up size opens on (its tab is the size less 5).
    static int openingSize(int teamLimit);
    // The two lines of a row under the name.
    static std::string rowLines(const net::data::battle::BattleRecord& player);
    static void XueZhanRankItemRenderer(kit::Cell& cell, const Row& row);

    void setData(std::shared_ptr<net::data::battle::BattlePaiHang> ranking) override;
    void closeAndDispose() override;
    void configUI() override;
    void dispose() override;

    // A tab chosen, 0 to 3.
    void selectTab(int index);
    int shownSize() const { return _shownSize; }
    kit::Tabs* tabs() const { return _tabs.get(); }
    kit::List<Row>* list() const { return _list.get(); }
    engine::display::TextField* currentRank() const { return _currentRank.get(); }
    engine::display::TextField* remainCount() const { return _remainCount.get(); }
    engine::display::TextField* descField() const { return _descField.get(); }

protected:
    void initialize() override;

private:
    void drawList(int size);

    std::map<int, std::shared_ptr<net::data::battle::BattlePaiHang>> _data;
    int _currentIndex = -1;
    int _shownSize = 0;
    bool _built = false;
    engine::core::NodeRef<kit::Tabs> _tabs;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<engine::display::TextField> _descField;
    engine::core::NodeRef<engine::display::TextField> _currentRank;
    engine::core::NodeRef<engine::display::TextField> _remainCount;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
