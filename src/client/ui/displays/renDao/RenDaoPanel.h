#pragma once

#include "client/ui/data/RenDaoItem.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Panel.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::renDao {

// The shells screen's owned tab: every shell the player owns, held ones with their holder, each
// row with its level-up button; a tap on a shell's icon opens its window. Built from the stored
// shells when the tab is built, and not refreshed while it shows.
class RenDaoPanel : public kit::Panel {
public:
    static constexpr const char* TIP = "这里是您拥有的所有贝壳";
    static constexpr const char* HELD = "已装备给";
    static constexpr float ROW_HEIGHT = 112;

    RenDaoPanel(data::RenDaoItem::Atlas atlas, float width, float height);
    ~RenDaoPanel() override;

    kit::List<data::RenDaoItem>* list() const { return _list.get(); }

private:
    // The row renderer's fill.
    void RenDaoOwenListRender(kit::Cell& cell, const data::RenDaoItem& item);

    data::RenDaoItem::Atlas _atlas;
    engine::core::NodeRef<kit::List<data::RenDaoItem>> _list;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
