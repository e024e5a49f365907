/*
 * Declares the window that shows a training proposal beside the member's present attributes. The
 * result may arrive before or after the widgets exist, so it is held in a shared pointer and
 * copied into them by one private step. Widgets are held through node references, so each accessor
 * can give null before the interface is built.
 */
#pragma once

#include "client/ui/components/AttrIconLabelList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}

namespace client::ui::displays::team {

// The training result "01010102": the member's attributes now and after the training the
// server proposes. Accepting keeps the proposal (the server confirms it and pushes the new
// totals); closing drops it, after the player confirms, and sends nothing.
class FosterResultView : public UIWindow,
                         public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_TRAN_RESULT_DATA> {
public:
    static constexpr const char* ACCEPT_FACE = "text_baoliu";
    static constexpr const char* DROP_TITLE = "提示";
    static constexpr const char* DROP_TEXT = "放弃本次训练的结果吗？";

    FosterResultView();
    ~FosterResultView() override;

    // Keeps the result even when the window cannot draw yet; initUI picks it up later.
    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_TRAN_RESULT_DATA>,
                 const std::shared_ptr<net::data::role::RoleTrainRes>& res) override;

    void onAccept();
    // Asks for confirmation only when there is a result to lose; otherwise it goes straight back.
    void onClose();
    components::AttrIconLabelList* before() const { return _before.get(); }
    components::AttrIconLabelList* after() const { return _after.get(); }
    // Empty while the text field does not exist, as is itemText().
    std::string potentialText() const;
    std::string itemText() const;
    components::KLButton* acceptButton() const { return _accept.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void apply();

    // Set in initUI; onAccept() sends nothing unless it is above zero.
    int _roleId = 0;
    std::string _itemName;
    // Null until a result is delivered or found in the data centre.
    std::shared_ptr<net::data::role::RoleTrainRes> _res;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    engine::core::NodeRef<components::AttrIconLabelList> _before;
    engine::core::NodeRef<components::AttrIconLabelList> _after;
    engine::core::NodeRef<engine::display::TextField> _items;
    engine::core::NodeRef<engine::display::TextField> _potential;
    engine::core::NodeRef<components::KLButton> _accept;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
