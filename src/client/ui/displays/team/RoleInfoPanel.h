#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/components/SkillIcon.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace engine::ui {
class ScrollContainer;
}
namespace client::ui::components {
class TeamRoleView;
}

namespace client::ui::displays::team {

// The member information window: the figure with its totals and growth, the introduction, the
// talent skill, the value and the bonds. For one of the player's own members (type 0) it also
// changes the member in its line-up or bench position and leads to the experience transfer;
// any other type only shows.
class RoleInfoPanel : public components::KLPopupWindow {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr const char* TEAM_ATLAS = "ui_team";
    static constexpr const char* TITLE = "船员信息";
    static constexpr const char* TRANSFER_PAGE = "01010103";
    static constexpr const char* TRANSFER_RETURN = "02";
    // The slot index of a skill shown only to be read.
    static constexpr int VIEW_SKILL_SLOT = 101;

    RoleInfoPanel(net::data::role::RoleData role, Atlas atlas = nullptr, int type = 0);
    ~RoleInfoPanel() override;

    void configUI() override;

    // The member sits in the line-up or on the bench: the change button changes it.
    bool canChange() const;
    // The member's level is below three times the player's.
    bool canTransfer() const;
    void onChange();
    void onTransfer();
    void onSkill();
    void dispose() override;

    const net::data::role::RoleData& role() const { return _role; }
    int type() const { return _type; }
    components::KLButton* changeButton() const { return _changeBtn.get(); }
    // The one button of a view-only window (type 1).
    components::KLButton* closeOnlyButton() const { return _closeOnly.get(); }
    components::KLButton* transformButton() const { return _transformBtn.get(); }
    components::SkillIcon* skillIcon() const { return _skillIcon.get(); }
    // The member's figure, the introduction's text and the first bond line (null when none).
    components::TeamRoleView* figure() const;
    engine::display::TextField* introduction() const;
    engine::display::TextField* firstBond() const;
    // The bond lines and the value text as shown (the value empty when none shows).
    const std::vector<std::string>& bondTexts() const { return _bondTexts; }
    std::string valueText() const;
    // What the change button says: its text picture.
    const std::string& changeCaption() const { return _changeCaption; }

private:
    void buildPanel();

    net::data::role::RoleData _role;
    Atlas _atlasOut;
    int _type;
    // The change button led to the picker: the position it recorded stays.
    bool _changed = false;
    client::common::image::ResTexturePool::Handle _pool;
    std::string _changeCaption;
    std::vector<std::string> _bondTexts;
    engine::core::NodeRef<engine::ui::ScrollContainer> _scroll;
    engine::core::NodeRef<components::TeamRoleView> _roleImg;
    engine::core::NodeRef<components::SkillIcon> _skillIcon;
    engine::core::NodeRef<engine::display::TextField> _value;
    engine::core::NodeRef<engine::display::TextField> _intro;
    engine::core::NodeRef<engine::display::TextField> _firstBond;
    engine::core::NodeRef<components::KLButton> _changeBtn;
    engine::core::NodeRef<components::KLButton> _closeOnly;
    engine::core::NodeRef<components::KLButton> _transformBtn;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
