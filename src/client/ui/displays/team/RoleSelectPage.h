#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/crew/PickerRow.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::role {
class RoleBagData;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::team {

// The crew picker "0203": the crew members who are free for the position its opener recorded
// (a line-up position, or a bench slot in bench mode), by quality and level under the crew
// filter. OK fills the position with the selected member and returns to the line-up page;
// leaving the page any way ends bench mode.
class RoleSelectPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_BAG_DATA> {
public:
    using BagRecord = std::shared_ptr<net::data::role::RoleBagData>;
    static constexpr const char* ATLAS = "ui_roleselect";
    // The title panel's picture, of "ui_tab".
    static constexpr const char* TITLE = "txt_changeteamer";
    static constexpr const char* NO_MEMBER = "没有多余空闲船员";
    // The tutorial: the first row's tick box, then OK, which puts the member in position 1;
    // the bottom bar then takes the tutorial on.
    static constexpr int GUIDE_TICK_STEP = 8;
    static constexpr int GUIDE_TICK_TEXT = 7;
    static constexpr int GUIDE_OK_STEP = 9;
    static constexpr int GUIDE_OK_TEXT = 8;
    static constexpr int GUIDE_NEXT_STEP = 10;
    static constexpr int GUIDE_POSITION = 1;

    RoleSelectPage();
    ~RoleSelectPage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) override;

    void onOk();
    void onSort();
    // A tap on a row's tick box: selects it, or clears the selection when it is the selected row.
    void toggle(int row);
    // Offers the tutorial's OK step when it is due.
    void showGuideView();

    const std::vector<data::crew::PickerRow>& rows() const;
    std::optional<int> selected() const { return _selected; }
    kit::List<data::crew::PickerRow>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* sortButton() const { return _sort.get(); }
    components::KLButton* filterButton() const { return _filter.get(); }
    bool promptShown() const;

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void listBag();
    void redraw();
    void fillRow(kit::Cell& cell, const data::crew::PickerRow& row);
    void offerTickGuide(kit::Cell& cell);
    std::optional<int> selectedRoleId() const;

    // What OK fills, read when the page opens: a member's information window opened from a
    // row may record another position or bench slot (or end bench mode when it closes), and
    // the list shown was made for the first.
    struct Target {
        bool bench = false;
        int slot = -1;
    };
    Target _target;
    BagRecord _data;
    bool _isOrder = false;
    std::optional<int> _selected;
    client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::PickerRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _sort;
    engine::core::NodeRef<components::KLButton> _filter;
    engine::core::NodeRef<engine::display::TextField> _prompt;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
