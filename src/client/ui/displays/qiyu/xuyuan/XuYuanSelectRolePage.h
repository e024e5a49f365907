#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/crew/WishRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::qiyu::xuyuan {

// Page "0402": the crew members of the best aptitude, one of whom the prayers are made with.
// The member prayed with now has his tick shown; members whose prayers would bring nothing say
// "无法祈祷" and cannot be ticked. OK tells the server the ticked member (when there is one) and
// always returns to the activity hub.
class XuYuanSelectRolePage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_BAG_DATA> {
public:
    using BagRecord = std::shared_ptr<net::data::role::RoleBagData>;
    // The title panel's picture, of "ui_tab".
    static constexpr const char* TITLE = "txt_disciple";
    static constexpr const char* NO_TARGET = "不能对该船员祈祷哦~";

    // The state text of a row: "无法祈祷", "已出战", "已入守护之阵" or none.
    static std::string stateText(const data::crew::WishRow& row, bool inSubTeam);

    XuYuanSelectRolePage();
    ~XuYuanSelectRolePage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) override;

    void onOk();
    // A tap on a row's tick: selects it, or clears the selection when it is the selection.
    void toggle(int row);

    const std::vector<data::crew::WishRow>& rows() const;
    std::optional<int> selected() const { return _selected; }
    kit::List<data::crew::WishRow>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void listBag();
    void fillRow(kit::Cell& cell, const data::crew::WishRow& row);

    BagRecord _data;
    std::optional<int> _selected;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::WishRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::xuyuan
