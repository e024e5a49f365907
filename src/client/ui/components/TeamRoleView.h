#pragma once

#include <memory>
#include <string>

#include "client/net/data/role/RoleData.h"
#include "client/ui/components/RoleBodyCell.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::components {

class KLProgressBar;

// The member figure with its level, breakthrough tier and experience bar, and optionally the
// four attribute totals and the four growth values of the crew table. Built once: a caller that
// needs another member makes a new one.
class TeamRoleView : public RoleBodyCell {
public:
    static constexpr float WIDTH = 300;
    static constexpr float HEIGHT = 356;

    TeamRoleView(const net::data::role::RoleData& role, Atlas atlas, bool showAttr = true, bool isSoul = false,
                 bool showExpBar = true);
    ~TeamRoleView() override;

    // The experience the level needs: the crew row's multiplier times the level's Exp row,
    // the fraction dropped; 0 without a row.
    static int neededExp(const ::client::common::dat::RoleRow* roleRow, int level);
    // The two growth lines of a crew row.
    static std::string growthText(const ::client::common::dat::RoleRow* roleRow);

    std::string levelText() const;
    std::string tierText() const;
    std::string expText() const;
    float cWidth() const override;
    float cHeight() const override;

protected:
    void initUI() override;

private:
    net::data::role::RoleData _role;
    Atlas _atlas;
    bool _showAttr;
    bool _showExpBar;
    engine::core::Subscriptions _subscriptions;
    engine::core::NodeRef<KLProgressBar> _expBar;
    engine::core::NodeRef<engine::display::TextField> _txtLevel;
    engine::core::NodeRef<engine::display::TextField> _txtCengCi;
};

}  // namespace client::ui::components
