#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}
namespace engine::ui {
class Button;
class ScrollContainer;
}  // namespace engine::ui

namespace client::ui::displays::skill {

// The app-wide window that shows one skill: its picture, description and worth, its level and
// value, a crew member's seclusion bonus, and, while engravings are on and the player is at
// level 20, the skill's four engraving slots, where the player fits and removes engravings.
// The index says who opened it: 0 a skill row or a member's first slot (close and comprehend),
// 1 to 99 a member's other slots (change and comprehend), 100 a result (OK), 101 a preview
// (close). A fresh skill bag or a crew member's push redraws its engraving slots.
class SkillInfoPanel : public components::KLPopupWindow,
                       public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_BAG_DATA>,
                       public kit::TakesKey<game::dataCenter::ClientDataType::TEAM_MEMBER_DATA> {
public:
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr const char* DEFAULT_TITLE = "技能信息";
    static constexpr const char* LOCK_NOTICE = "需要船队等级{0}级开启";
    static constexpr const char* SOON_NOTICE = "暂未开放，敬请期待。";
    static constexpr const char* TAKEOFF_TEXT = "是否要卸下该刻印?";
    static constexpr int TABEN_LEVEL = 20;
    static constexpr int SECOND_SLOT_LEVEL = 25;
    static constexpr int THINK_LEVEL_LIMIT = 10;
    static constexpr int SLOTS = 4;
    // Slot states.
    static constexpr int OPEN = 0;
    static constexpr int LOCKED = 1;
    static constexpr int FILLED = 2;

    // The seclusion info of a crew member's talent skill ({attrType, base, inc} in biguan).
    using Biguan = data::RoleDataManger::XiuLianInfo;

    SkillInfoPanel(net::data::skill::SkillData skill, int index, std::string title = DEFAULT_TITLE,
                   std::optional<Biguan> biguan = std::nullopt, bool isMe = true, bool showTaBen = true);
    ~SkillInfoPanel() override;

    // Redraws the engraving slots from the copy of the panel's skill in the list.
    void updateTabenData(const std::vector<net::data::skill::SkillData>& skills);
    // The skill bag or a crew member changed: the same, from its skills.
    void setData(kit::From<game::dataCenter::ClientDataType::SKILL_BAG_DATA>,
                 const std::shared_ptr<net::data::skill::SkillBagData>& bag) override;
    void setData(kit::From<game::dataCenter::ClientDataType::TEAM_MEMBER_DATA>,
                 const std::shared_ptr<net::data::team::TeamMember>& member) override;
    void dispose() override;

    // What the panel shows (tests).
    const net::data::skill::SkillData& skill() const { return _skill; }
    int index() const { return _index; }
    int slotState(int slot) const;
    engine::ui::Button* slotButton(int slot) const;
    components::KLButton* changeButton() const { return _changeBtn.get(); }
    components::KLButton* transformButton() const { return _transformBtn.get(); }
    // The attribute label's text and the seclusion label's text (empty without one).
    const std::string& attrText() const { return _attrText; }
    const std::string& biguanText() const { return _biguanText; }
    const std::vector<std::string>& tabenLines() const { return _tabenLines; }
    bool showsSlotRow() const;

    // The seclusion value: base + (level - 1) x inc, cut to a whole number.
    static long long biguanValue(const Biguan& biguan);
    // The slots' states before the engravings are drawn, by player level.
    static int lockState(int slot, int playerLevel);

protected:
    void initialize() override;
    void configUI() override;
    // What the window builds below its frame; the fragment panels build their own.
    virtual void buildContent();
    // The button row at the bottom: the change button and, below index 100, the comprehend button.
    void buildButtons();
    void touchEventHandle(bool change);
    // The comprehend button's touch; the fragment panels merge instead.
    virtual void onTransformTouched() { touchEventHandle(false); }
    // The picture, the description and the strip with the level and value labels.
    void buildPicture();
    void onCellTouched(int slot);
    // The content's builder, in design pixels of the scrolled content.
    engine::display::Sprite& content() const { return *_content.get(); }
    float contentWidth() const { return _contentWidth; }
    // The y below the picture where rows under it go.
    static constexpr float BELOW_PICTURE = 450;

    net::data::skill::SkillData _skill;
    int _index;
    std::string _titleStr;
    std::optional<Biguan> _biguan;
    bool _isMe;
    bool _showTaBen;
    engine::core::NodeRef<components::KLButton> _changeBtn;
    engine::core::NodeRef<components::KLButton> _transformBtn;

private:
    void buildSlotRow(const std::vector<engine::codec::Json>& tuoBen);
    void clearSlotRow();

    engine::core::NodeRef<engine::ui::ScrollContainer> _scroll;
    engine::core::NodeRef<engine::display::Sprite> _content;
    engine::core::NodeRef<engine::display::Sprite> _slotRow;
    std::vector<engine::core::NodeRef<engine::ui::Button>> _slots;
    std::vector<int> _slotStates;
    std::vector<std::string> _tabenLines;
    std::string _attrText;
    std::string _biguanText;
    float _contentWidth = 0;
    engine::core::Subscriptions _slotSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
