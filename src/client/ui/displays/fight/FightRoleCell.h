#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/ui/components/VJBaseControl.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class DisplayObject;
class Image;
class Tween;
}  // namespace engine::display

namespace client::ui::components {
class KLIconLabel;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::fight {

// One row of the story fight and of the guild-war replay: the member of team 1 on the left
// facing the member of team 2 on the right, each with its face icon, name and hp, and a
// defeat mark once its hp is 0. A sliding row brings its icons in from the screen's edges;
// with leftMove clear only the right icon slides. A side may come without an icon (a replay
// round whose left team goes on keeps the icons of the round before on screen).
class FightRoleCell : public components::VJBaseControl {
public:
    struct Role {
        std::string name;
        int hp = 0;
        int curhp = 0;
        // The face icon; the row takes it over.
        std::unique_ptr<engine::display::DisplayObject> head;
    };
    struct Data {
        std::optional<Role> role1;
        std::optional<Role> role2;
    };

    FightRoleCell(Atlas atlas, bool slideIn = true, bool leftMove = true);
    ~FightRoleCell() override;

    // Set once; the row shows the members and owns their icons.
    void setData(Data data);
    // The hp of the side of team 1 (else team 2) falls by the amount, not below 0.
    void addDamage(int team, int amount);
    // After the delay, slides the icons in over 0.6 s and then calls onEnd(id); a row that
    // does not slide never calls it.
    void startMoveAni(int delayMs, int id, std::function<void(int)> onEnd);
    int movePro() const { return _movePro; }
    void setMovePro(int value);
    float rowHeight() const;
    // The row's height in design pixels (what a screen lays rows out by).
    float designHeight() const;
    // Takes down everything of the row but its left icon, which stays where it is (the next
    // round of the same left team plays over it).
    void remvoeDis();
    void dispose() override;

    // What the row shows (tests).
    int curhp(int team) const;
    bool defeated(int team) const;
    engine::display::DisplayObject* head(int team) const;
    engine::display::DisplayObject* failMark(int team) const;

private:
    struct Side {
        std::optional<Role> role;
        engine::core::NodeRef<engine::display::DisplayObject> head;
        engine::core::NodeRef<engine::display::DisplayObject> name;
        engine::core::NodeRef<components::KLIconLabel> hp;
        engine::core::NodeRef<engine::display::Image> fail;
        float startX = 0, endX = 0;
    };
    void showSide(int index, Role role);
    // A builder over the row.
    kit::Builder builder();
    void cancelMove();

    Atlas _atlas;
    bool _tomove;
    bool _leftMove;
    std::array<Side, 2> _sides;
    engine::core::NodeRef<engine::display::Image> _bg;
    int _movePro = 0;
    // Counts slide-in requests: a delayed start of an older request does nothing.
    unsigned _moveRun = 0;
    engine::core::NodeRef<engine::display::Tween> _tween;
    bool _hasData = false;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::fight
