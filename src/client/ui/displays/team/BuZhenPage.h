#pragma once

#include <optional>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/displays/team/BuZhenEntry.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::team {

// The line-up order window: the members top to bottom in their order, one row each. The player
// selects a row, then presses the change button of another row to swap the two; OK sends the
// new order, and only when it differs from the stored line-up. Cancel and the close mark drop
// the swaps.
class BuZhenPage : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_buzhen";
    static constexpr float ROW_HEIGHT = 120;

    BuZhenPage();
    ~BuZhenPage() override;

    void configUI() override;

    // A tap on a row's background: selects it, unselects it, or (while another row is
    // selected) does nothing.
    void tapRow(int row);
    // The change button of a row: swaps it with the selected row.
    void change(int row);
    void onOk();
    // The role ids top to bottom when they differ from the stored line-up's; none otherwise.
    std::optional<std::vector<int>> changedOrder() const;

    const std::vector<BuZhenEntry>& rows() const { return _rows; }
    std::optional<int> selected() const { return _selected; }
    bool changeButtonShown(int row) const { return _selected && *_selected != row; }
    kit::List<BuZhenEntry>* list() const { return _list.get(); }
    // The change button of a row in view; null when it shows none.
    components::KLButton* changeButton(int row) const;
    components::KLButton* okButton() const { return _okBtn.get(); }
    components::KLButton* cancelButton() const { return _cancelBtn.get(); }

private:
    void redraw();

    std::vector<BuZhenEntry> _rows;
    std::optional<int> _selected;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<BuZhenEntry>> _list;
    engine::core::NodeRef<components::KLButton> _okBtn;
    engine::core::NodeRef<components::KLButton> _cancelBtn;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
