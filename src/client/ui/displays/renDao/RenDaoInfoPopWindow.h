#pragma once

#include <optional>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/RenDaoItem.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/renDao/RenDaoCell.h"

namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components

namespace client::ui::displays::renDao {

class RenDaoCell;

// The modal window that describes one shell: its icon, name, level and aptitude and what it
// adds at its level. Its two buttons depend on where it was opened: "team" (a member's slot:
// level up, returning to the crew page, or change the shell), "duihuan" (offered for soul
// points: close, or exchange at once), "weihuode" (a prize the player does not have: close
// only) and any other mode (an owned shell: close, or level up). Either button closes it.
class RenDaoInfoPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TEAM = "team";
    static constexpr const char* DUIHUAN = "duihuan";
    static constexpr const char* WEIHUODE = "weihuode";
    static constexpr const char* TITLE = "贝壳信息";
    static constexpr const char* DESCRIPTION = "增加船员";
    static constexpr float HEIGHT = 480;

    // For an exchange: the cost in soul points, shown above the exchange button when the
    // atlas is given too.
    struct Other {
        int jingqi = 0;
        data::RenDaoItem::Atlas atlas;
    };

    RenDaoInfoPopWindow(data::RenDaoItem item, std::string mode, std::optional<Other> other = std::nullopt);
    ~RenDaoInfoPopWindow() override;

    void configUI() override;
    void dispose() override;
    void onLeft();
    void onRight();

    const data::RenDaoItem& item() const { return _item; }
    const std::string& mode() const { return _mode; }
    components::KLButton* leftButton() const { return _left.get(); }
    components::KLButton* rightButton() const { return _right.get(); }
    components::KLIconLabel* costLabel() const { return _cost.get(); }
    RenDaoCell* cell() const { return _cell.get(); }
    // The attribute labels' texts, top to bottom.
    std::vector<std::string> attributeTexts() const;

private:
    enum class Mode { OWNED, TEAM, DUIHUAN, WEIHUODE };
    Mode kind() const;
    void startLevelUp(const char* returnPage);

    data::RenDaoItem _item;
    std::string _mode;
    std::optional<Other> _other;
    common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<RenDaoCell> _cell;
    engine::core::NodeRef<components::KLButton> _left;
    engine::core::NodeRef<components::KLButton> _right;
    engine::core::NodeRef<components::KLIconLabel> _cost;
    std::vector<engine::core::NodeRef<components::KLIconLabel>> _attributes;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::renDao
