#pragma once

#include <memory>

#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/ArenaListRow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"

namespace client::net::data::arena {
class ArenaChallenge;
class ArenaPanel;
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

// The arena's challenge list: the player's rank and challenges left over his ladder, the
// shown, strike-back and challengeable players above him and the lower ones below. It asks
// for the panel when made and whenever it is shown again.
class PkListView : public components::VJBaseControl {
public:
    static constexpr const char* TIP = "击败所有战船，排名越高，积分奖励越多";
    static constexpr const char* NO_LINEUP_NOTICE = "无法查看该阵容";

    PkListView();
    ~PkListView() override;

    // A panel pushed under "AreanPanelData"; drawn when the view is on the stage.
    void setPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel);
    void updateChallenge(const net::data::arena::ArenaChallenge& challenge);
    void reAddToStage() override;

    // The status line's markup.
    static std::string statusText(int rank, int challenge);
    engine::display::TextField* status() const { return _status.get(); }
    kit::List<data::ArenaListRow>* list() const { return _list.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    // One row of the list (the challenge list's row renderer).
    void PkListRender(kit::Cell& cell, const data::ArenaListRow& row);
    void onButton(const data::ArenaListRow& row);
    void draw() override;

    std::shared_ptr<net::data::arena::ArenaPanel> _panel;
    engine::core::NodeRef<engine::display::TextField> _status;
    engine::core::NodeRef<kit::List<data::ArenaListRow>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pk
