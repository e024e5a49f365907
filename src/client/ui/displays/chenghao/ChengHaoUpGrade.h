#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/crew/ChengHaoInfo.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::chenghao {

// The notice of a title's new level: the title at its previous and at its new level side by
// side, its name and level, the morale that level gives, and the view and OK buttons; view
// opens the title's information window.
class ChengHaoUpGrade : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_chenghao_upgrade";
    static constexpr const char* TITLE = "恭喜船长成就升级";

    explicit ChengHaoUpGrade(data::crew::ChengHaoInfo info);
    ~ChengHaoUpGrade() override;

    void configUI() override;
    const data::crew::ChengHaoInfo& info() const { return _info; }
    void view();
    components::KLButton* viewButton() const { return _view.get(); }
    components::KLButton* okButton() const { return _ok.get(); }

protected:
    void initialize() override;

private:
    data::crew::ChengHaoInfo _info;
    engine::core::NodeRef<components::KLButton> _view;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chenghao
