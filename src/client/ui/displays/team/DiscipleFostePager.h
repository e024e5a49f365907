#pragma once

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "engine/ui/ToggleButton.h"
#include <array>
#include <memory>
#include <string>

#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}
namespace engine::ui {
class Radio;
class ToggleGroup;
}  // namespace engine::ui

namespace client::ui::displays::team {

// The training page "01010101": the member, its potential and training items, four training
// choices (the ten-times ones from level 15), and the button that asks the server to train.
// The choice last trained with is remembered for every later visit.
class DiscipleFostePager : public UIWindow, public kit::TakesKey<game::dataCenter::ClientDataType::ROLE_SINGLE_DATA> {
public:
    struct Choice {
        const char* label;
        int type;  // 0 normal, 1 special
        int cnt;
    };
    static constexpr std::array<Choice, 4> CHOICES{
        {{"训练", 0, 1}, {"训练10次", 0, 10}, {"特别训练", 1, 1}, {"特别训练10次", 1, 10}}};
    static constexpr int TEN_TIMES_LEVEL = 15;
    static constexpr int ITEMS_PER_TRAINING = 5;

    // The choice last trained with, for every training page of the run.
    static int selectIndex;

    DiscipleFostePager();
    ~DiscipleFostePager() override;

    // Items and gold a choice needs, and whether a player of that level is offered it.
    static int itemsNeeded(int index) { return ITEMS_PER_TRAINING * CHOICES[std::size_t(index)].cnt; }
    static int goldNeeded(int index) { return CHOICES[std::size_t(index)].type * CHOICES[std::size_t(index)].cnt; }
    static bool offered(int index, int playerLevel) { return index % 2 == 0 || playerLevel >= TEN_TIMES_LEVEL; }
    static std::string hintLine(const std::string& itemName);
    static std::string shortageNotice(const std::string& itemName);

    void setData(kit::From<game::dataCenter::ClientDataType::ROLE_SINGLE_DATA>,
                 const std::shared_ptr<net::data::role::RoleData>& role) override;

    void onTrain();
    // Moves the radio selection, as a tap on a radio would.
    void choose(int index);
    bool choiceShown(int index) const;
    bool goldLabelShown(int index) const;
    std::string potentialText() const;
    std::string itemText() const;
    std::string attrText(int row) const;
    components::KLButton* trainButton() const { return _train.get(); }
    components::KLButton* closeButton() const { return _close.get(); }
    engine::ui::Radio* radio(int index) const { return _radios[std::size_t(index)].get(); }
    engine::display::TextField* choiceLabel(int index) const { return _labels[std::size_t(index)].get(); }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    int _roleId = 0;
    std::string _itemName;
    std::unique_ptr<engine::ui::ToggleGroup> _group;
    ::client::common::image::ResTexturePool::Handle _pool;
    engine::core::NodeRef<components::RoleHeadCell> _head;
    std::array<engine::core::NodeRef<engine::ui::Radio>, 4> _radios;
    std::array<engine::core::NodeRef<engine::display::TextField>, 4> _labels;
    std::array<engine::core::NodeRef<components::KLIconLabel>, 4> _golds;
    std::array<engine::core::NodeRef<components::KLIconLabel>, 4> _attrs;
    engine::core::NodeRef<engine::display::TextField> _potential;
    engine::core::NodeRef<engine::display::TextField> _items;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::NodeRef<components::KLButton> _train;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
