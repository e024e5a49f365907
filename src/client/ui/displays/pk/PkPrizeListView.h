#pragma once

#include <memory>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/ArenaPrizeRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::net::data::arena {
class ArenaScore;
}  // namespace client::net::data::arena
namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::pk {

// The arena prizes: the player's arena and cross-server scores over the prizes he may still
// take, each with its claim or exchange button. It asks for the prize panel only when no score
// is stored; the header's refresh asks for a fresh score.
class PkPrizeListView : public components::VJBaseControl {
public:
    static constexpr const char* ATLAS = "ui_pkprize";
    static constexpr const char* ARENA_SHORT = "竞技积分不足";
    static constexpr const char* KUAFU_SHORT = "跨服积分不足";
    static constexpr float ELEMENT_HEIGHT = 112;

    PkPrizeListView();
    ~PkPrizeListView() override;

    void setScore(const std::shared_ptr<net::data::arena::ArenaScore>& score);

    static std::string scoreText(const net::data::arena::ArenaScore& score);
    // Whether a prize's button is enabled for a score: the score rule, then the rank rule,
    // then the cross-server rule, the last that applies deciding.
    static bool enabledFor(const data::ArenaPrizeRow& row, const net::data::arena::ArenaScore& score);
    // A tap on an enabled button: the request, or the notice of the missing score.
    static void take(const data::ArenaPrizeRow& row);

    engine::display::TextField* header() const { return _scoreText.get(); }
    kit::List<data::ArenaPrizeRow>* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    // One prize element (the prize list's element renderer).
    void PrizeElementRender(kit::Cell& cell, const data::ArenaPrizeRow& row);
    void draw() override;

    std::shared_ptr<net::data::arena::ArenaScore> _score;
    engine::core::NodeRef<engine::display::TextField> _scoreText;
    engine::core::NodeRef<kit::List<data::ArenaPrizeRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
