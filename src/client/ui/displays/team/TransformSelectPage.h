#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/crew/PickerRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::team {

// The donor picker "01010104" of the experience transfer: the members that may give their
// experience (none of the line-up or the bench, none at level 1, not the target), under the
// crew filter. OK takes the ticked member as the donor, or none, and returns to the transfer.
class TransformSelectPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_BAG_DATA> {
public:
    using BagRecord = std::shared_ptr<net::data::role::RoleBagData>;
    static constexpr const char* PROMPT = "等级大于1级未出战的船\n员，才能传承";

    TransformSelectPage();
    ~TransformSelectPage() override;

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_BAG_DATA>, const BagRecord& bag) override;

    void onOk();
    void onSort();
    void toggle(int row);
    const std::vector<data::crew::PickerRow>& rows() const;
    std::optional<int> selected() const { return _selected; }
    bool promptShown() const;
    components::KLButton* okButton() const { return _ok.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void listBag();

    BagRecord _data;
    bool _isOrder = false;
    std::optional<int> _selected;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<kit::List<data::crew::PickerRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<engine::display::TextField> _prompt;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
