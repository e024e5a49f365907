#pragma once

#include <memory>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::net::data::skill {
class ProbData;
class SkillData;
}  // namespace client::net::data::skill
namespace client::ui::components {
class KLButton;
class KLIconLabel;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}
namespace engine::ui {
class Button;
}

namespace client::ui::displays::skill {

// Page "02010301": comprehension of one skill (the skill data manager's selectThinkSkill) by
// consuming up to five others. It shows the target, five slots for the consumed skills, the
// server's quoted chance and silver cost, the VIP auto-pick, and the button that sends it.
class SkillThinkPage : public UIWindow,
                       public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_DATA>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_THINK_PRO_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    using SkillRow = data::skill::SkillRow;
    static constexpr const char* ATLAS = "ui_skill_canwu";
    static constexpr const char* HINT = "请选择消耗的技能";
    static constexpr const char* VIP_NOTICE = "达到VIP3可享受此功能。";
    static constexpr const char* NONE_NOTICE = "您已没有B和C级技能，请手动选择！";
    static constexpr int SLOTS = 5;
    static constexpr int AUTO_VIP = 3;

    SkillThinkPage();
    ~SkillThinkPage() override;

    // The picks, from the picker or the auto-pick.
    void setSelectSkills(std::vector<SkillRow> picks);
    void setData(kit::From<Keys::SKILL_DATA>, const std::shared_ptr<net::data::skill::SkillData>& skill) override;
    void setData(kit::From<Keys::SKILL_THINK_PRO_DATA>,
                 const std::shared_ptr<net::data::skill::ProbData>& prob) override;
    void dispose() override;

    void onAutonHand();
    void onThink();
    void onClose();
    void onSlot();

    // The auto-pick's choice among the comprehension candidates: free grade B and C skills,
    // lowest level first and C before B at equal level, at most five.
    static std::vector<SkillRow> autoPicks(const std::vector<SkillRow>& candidates);

    const std::vector<SkillRow>& picks() const { return _picks; }
    engine::ui::Button* slot(int index) const;
    bool slotFilled(int index) const;
    components::KLButton* thinkButton() const { return _think.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    engine::ui::Button* autoButton() const { return _auto.get(); }
    engine::display::TextField* hint() const { return _hint.get(); }
    engine::display::TextField* probText() const { return _prob.get(); }
    components::KLIconLabel* costLabel() const { return _cost.get(); }
    components::KLIconLabel* levelLabel() const { return _level.get(); }
    components::KLIconLabel* attrLabel() const { return _attr.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showPicks();
    void makeProbLine();
    void requestProb();
    void redrawTarget();

    std::shared_ptr<SkillRow> _target;
    std::vector<SkillRow> _picks;
    bool _handedOver = false;
    client::common::image::ResTexturePool::Handle _pool;
    std::vector<engine::core::NodeRef<engine::ui::Button>> _slots;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _slotIcons;
    engine::core::NodeRef<components::KLButton> _think;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::NodeRef<engine::ui::Button> _auto;
    engine::core::NodeRef<engine::display::TextField> _hint;
    engine::core::NodeRef<engine::display::TextField> _prob;
    engine::core::NodeRef<components::KLIconLabel> _cost;
    engine::core::NodeRef<components::KLIconLabel> _level;
    engine::core::NodeRef<components::KLIconLabel> _attr;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
