#pragma once

#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/SuZhanResultInfo.h"
#include "client/ui/kit/List.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::war {

using data::SuZhanResultInfo;

// The fights of one quick battle, one row each: the experience and silver won, each crew
// member's experience and any extra drop. It only shows.
class SuZhanPopWindow : public components::KLPopupWindow {
public:
    static constexpr float ROW_HEIGHT = 330;

    SuZhanPopWindow();
    ~SuZhanPopWindow() override;

    void configUI() override;
    kit::List<SuZhanResultInfo>* list() const { return _list.get(); }

    // The name an extra drop shows by its kind.
    static std::string itemName(long long itemId);

private:
    engine::core::NodeRef<kit::List<SuZhanResultInfo>> _list;
    engine::core::Subscriptions _subscriptions;
};

// One fight's row of the quick-battle window.
struct SuZhanListRender {
    static void fill(kit::Cell& cell, const SuZhanResultInfo& info);
};

}  // namespace client::ui::displays::war
