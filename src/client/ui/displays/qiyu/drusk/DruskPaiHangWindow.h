#pragma once

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/drusk/PaiHangData.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
template <class Row>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::qiyu::drusk {

// The world boss's ranking window: the last battle's ranking ("上次战况") or, after a battle,
// the summary ("伤害排行"), a snapshot of the manager's rows when it opens. Its list keeps the
// picture pool of the rows and flattens each row once drawn.
class DruskPaiHangWindow : public components::KLPopupWindow {
public:
    using Mode = data::DruskManager::PaiHangMode;
    static constexpr const char* ATLAS = "ui_drusk_paihang";
    static constexpr float HEIGHT = 860;

    explicit DruskPaiHangWindow(Mode mode = Mode::LAST_BATTLE);
    ~DruskPaiHangWindow() override;

    void configUI() override;
    Mode mode() const { return _type; }
    kit::List<data::drusk::PaiHangData>* list() const;

private:
    Mode _type;
    engine::core::NodeRef<kit::List<data::drusk::PaiHangData>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::drusk
