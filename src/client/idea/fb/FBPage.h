#pragma once

#include <array>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::idea::fb::protocol {
class FBData;
}

namespace client::idea::fb {

// Page "9901", "宝藏巡航": the six dungeons in their order on a frame, each open once the one
// before it is cleared; a dungeon opens its enter window. A help button explains the rules.
class FBPage : public ui::components::VJBaseControl,
               public ui::kit::TakesKey<game::dataCenter::ClientDataType::FB_DATA> {
public:
    static constexpr const char* ATLAS = "ui3_fb";
    static constexpr int SHOWN = 6;

    FBPage();
    ~FBPage() override;

    void initUI() override;
    // The dungeons of a list: made the first time, only enabled or not afterwards.
    void showList(const protocol::FBData& data);
    // A fresh dungeon list: the same.
    void setData(ui::kit::From<game::dataCenter::ClientDataType::FB_DATA>,
                 const std::shared_ptr<protocol::FBData>& data) override;

    ui::components::KLButton* dungeonButton(int index) const { return _buttons[std::size_t(index)].get(); }
    ui::components::KLButton* helpButton() const { return _help.get(); }

protected:
    void initialize() override;

private:
    void openDungeon(int index);

    std::array<int, SHOWN> _ids{};
    std::array<engine::core::NodeRef<ui::components::KLButton>, SHOWN> _buttons;
    engine::core::NodeRef<ui::components::KLButton> _help;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::idea::fb
