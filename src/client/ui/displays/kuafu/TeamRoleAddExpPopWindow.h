#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/crew/CrewRow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::kuafu {

// The crew pick-and-use window: the player's crew, one member picked for an experience card
// (the card is fed to it), for fishing or for closed-door cultivation. Either button closes it;
// OK with a member picked first runs the mode's action.
class TeamRoleAddExpPopWindow : public components::KLPopupWindow {
public:
    static constexpr int RETRY_MS = 500;
    static constexpr int CULTIVATION_CAP = 9;
    static constexpr const char* CULTIVATION_TIP = "40级以上的S级A级船员可以修炼天赋技能";
    static constexpr const char* AT_CAP = "此船员修炼已达上限";

    explicit TeamRoleAddExpPopWindow(int expCardId = 0, bool iskaorou = false, bool isXiuLian = false);
    ~TeamRoleAddExpPopWindow() override;

    void configUI() override;
    void onOk();
    void select(int row);
    void dispose() override;

    // The cultivation token, the tokens the next level of a member costs, and whether it is
    // at the last level.
    static long long cultivationToken();
    // The token's name: its info's, or its row's own in a row without an info.
    static std::string cultivationTokenName();
    static int cultivationCost(int biguanLevel);
    static bool atCultivationCap(int biguanLevel) { return biguanLevel + 1 > CULTIVATION_CAP; }

    std::optional<int> selected() const { return _selected; }
    const std::vector<data::crew::CrewRow>& rows() const;
    kit::List<data::crew::CrewRow>* list() const { return _list.get(); }
    components::KLButton* okButton() const { return _ok.get(); }
    components::KLButton* closeBtn() const { return _close.get(); }

private:
    void buildRows();
    void redraw();
    void runAction(const data::crew::CrewRow& row);

    int _expCardId;
    bool _iskaorou;
    bool _isXiuLian;
    std::optional<int> _selected;
    client::common::image::ResTexturePool::Handle _pool;
    kit::PageTimer _retry;
    engine::core::NodeRef<kit::List<data::crew::CrewRow>> _list;
    engine::core::NodeRef<components::KLButton> _ok;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::kuafu
