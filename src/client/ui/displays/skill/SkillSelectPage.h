#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"

namespace client::net::data::skill {
class SkillBagData;
}

namespace client::ui::displays::skill {

// Page "0205": which owned skill goes into one skill slot of one line-up member. The bag's
// skills, sorted and filtered by the skill list setting, one chosen with its radio point; OK
// sends the change when one is chosen and returns to the line-up.
class SkillSelectPage : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_BAG_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_infopanel";

    SkillSelectPage();
    ~SkillSelectPage() override;

    void setData(kit::From<Keys::SKILL_BAG_DATA>, const std::shared_ptr<net::data::skill::SkillBagData>& bag) override;
    void dispose() override;

    void onOk();
    void onSort();
    void onFilter();
    // A tap on a row's radio point: chooses it, or clears the choice when it is the chosen one.
    void toggle(int row);

    int selected() const { return _selected; }
    bool reversed() const { return _reverse; }
    kit::List<data::skill::SkillRow>* list() const { return _list.get(); }
    engine::ui::Button* okButton() const { return _ok.get(); }
    engine::ui::Button* sortButton() const { return _sort.get(); }
    engine::ui::Button* filterButton() const { return _filter.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    void fill();
    // The row renderer's fill.
    void SkillSelectListRender(kit::Cell& cell, const data::skill::SkillRow& row);

    std::shared_ptr<net::data::skill::SkillBagData> _data;
    bool _reverse = false;
    int _selected = -1;
    engine::core::NodeRef<kit::List<data::skill::SkillRow>> _list;
    engine::core::NodeRef<engine::ui::Button> _ok;
    engine::core::NodeRef<engine::ui::Button> _sort;
    engine::core::NodeRef<engine::ui::Button> _filter;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
