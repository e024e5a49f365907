#pragma once

#include <memory>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::banghui {
class BanghuiMemberList;
}
namespace client::ui::components {
class KLButton;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::family::chuangguan {

// The leader picks the member who gets war chests: one row per member, latest login first,
// with a check mark. Picking a member opens the count window; OK hands the confirmed number of
// chests to the picked member.
class FamilySelectMemberPopWindow : public components::KLPopupWindow {
public:
    using Row = data::FamilyDataManager::MemberRow;
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* TITLE = "选择船员";
    static constexpr const char* LEVEL = "级别：";
    static constexpr const char* CONTRIBUTION = "贡献：";
    // The name of a row's check mark.
    static constexpr const char* MARK = "mark";
    static constexpr float ROW_HEIGHT = 150;
    static constexpr float HEIGHT = 860;

    explicit FamilySelectMemberPopWindow(std::shared_ptr<const net::data::banghui::BanghuiMemberList> members);
    ~FamilySelectMemberPopWindow() override;

    void configUI() override;

    // A tap on row i's check mark: the selected row's clears the selection, another's selects
    // it and opens a count window.
    void tapMark(int row);
    void onOk();

    int selectedIndex() const { return _selected; }
    kit::List<Row>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }

private:
    void FamilySelectMemberRender(kit::Cell& cell, const Row& row);

    std::shared_ptr<const net::data::banghui::BanghuiMemberList> _members;
    int _selected = -1;
    engine::core::NodeRef<kit::List<Row>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family::chuangguan
