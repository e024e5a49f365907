#pragma once

#include <array>
#include <optional>

#include "client/ui/displays/UIWindow.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}

namespace client::ui::displays::login {

// Page "08": the new player picks one of three starting crew members. A tap on a portrait
// selects its slot and shows its values and OK button; OK fades the other slots and then the
// chosen one out, and reports the role id of the last OK tapped to the new-player flow once.
class SelectPlayerPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectPlayer";
    static constexpr double PAGE_FADE_SECONDS = 3;
    static constexpr double SLOT_FADE_SECONDS = 1;

    // The parts of one slot a player sees.
    struct Slot {
        engine::core::NodeRef<engine::display::Sprite> container;
        engine::core::NodeRef<engine::display::DisplayObject> portrait;
        engine::core::NodeRef<engine::display::DisplayObject> selectedPortrait;
        engine::core::NodeRef<engine::display::DisplayObject> name;
        engine::core::NodeRef<engine::display::DisplayObject> selectedName;
        engine::core::NodeRef<engine::display::DisplayObject> description;
        engine::core::NodeRef<engine::display::Sprite> stats;
        engine::core::NodeRef<components::KLButton> ok;
    };

    SelectPlayerPage();
    ~SelectPlayerPage() override;

    const std::array<Slot, 3>& slots() const { return _slots; }
    const std::array<int, 3>& roleIds() const { return _roleIds; }
    // The slot selected now (0 to 2), none at start.
    std::optional<int> selected() const { return _selected; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildSlot(int index, bool mirrored);
    void select(int index);
    void showSelected(int index, bool selected);
    void choose(int index);
    void onChosenFaded();

    std::array<int, 3> _roleIds{};
    std::array<Slot, 3> _slots;
    std::optional<int> _selected;
    int _chosenRoleId = 0;
    engine::core::NodeRef<engine::display::DisplayObject> _bgImage;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::login
