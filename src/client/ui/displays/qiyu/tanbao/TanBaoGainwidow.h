#pragma once

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/TanBaoManager.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
template <class Row>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::qiyu::tanbao {

// "获得宝物": what the dice board has brought the player, one row per kind (gold, silver, each
// mystery skill and material level of the board, the prayer item and the cultivation token),
// zero counts included, from the tally the model holds when the window builds.
class TanBaoGainwidow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_tanbao_second";
    static constexpr const char* TITLE = "获得宝物";
    static constexpr float HEIGHT = 820;
    static constexpr float LIST_TOP = 110;
    static constexpr float LIST_HEIGHT = 650;

    TanBaoGainwidow();
    ~TanBaoGainwidow() override;

    kit::List<data::TanBaoGainRow>* list() const { return _list; }

protected:
    void configUI() override;

private:
    kit::List<data::TanBaoGainRow>* _list = nullptr;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::qiyu::tanbao
