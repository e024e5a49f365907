#pragma once

#include <memory>
#include <vector>

#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::skill {
class SkillBagData;
}
namespace engine::display {
class TextField;
}
namespace engine::ui {
class Button;
}

namespace client::ui::displays::skill {

// Page "02010302": the skills a comprehension consumes, at most five, picked from every owned
// skill but the target with their radio points. OK opens a new comprehension page with the
// picks in list order.
class SkillThinkSelectPage2 : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_BAG_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_infopanel";
    static constexpr const char* LIMIT_NOTICE = "亲，最多只能选择5个参悟技能";
    static constexpr unsigned MAX_PICKS = 5;

    // The pick count, shared by the picker and its rows.
    static inline unsigned selectCount = 0;

    SkillThinkSelectPage2();
    ~SkillThinkSelectPage2() override;

    void setData(kit::From<Keys::SKILL_BAG_DATA>, const std::shared_ptr<net::data::skill::SkillBagData>& bag) override;
    void dispose() override;

    void refreshCountTxt();
    void onOk();
    void onSort();
    void onFilter();
    // A tap on a row's radio point.
    void togglePick(int row);

    bool picked(int row) const;
    bool reversed() const { return _reverse; }
    kit::List<data::skill::SkillRow>* list() const { return _list.get(); }
    engine::ui::Button* okButton() const { return _ok.get(); }
    engine::ui::Button* sortButton() const { return _sort.get(); }
    engine::display::TextField* countText() const { return _count.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void fill();
    // The row renderer's fill.
    void SkillThinkSelectElementRender2(kit::Cell& cell, const data::skill::SkillRow& row);

    std::shared_ptr<net::data::skill::SkillBagData> _data;
    bool _reverse = true;
    std::vector<bool> _picks;
    engine::core::NodeRef<kit::List<data::skill::SkillRow>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _sort;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
