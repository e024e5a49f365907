#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/net/data/role/RoleData.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObject;
class TextField;
class TextureAtlas;
}  // namespace engine::display
namespace client::net::data::cashshop {
class RecruitRes;
}
namespace client::ui::components {
class TeamRoleView;
}
namespace client::ui::kit {
class Builder;
}

namespace client::ui::displays::team {

// The picture of a recruited crew member that the recruit card and the crew-obtained view
// share: the card, the figure, the name picture, the bonds (or the souls the recruit turned
// into) and the four attribute totals.
class RoleCardFace {
public:
    // Where the parts stand, in design pixels of the stage.
    static constexpr float CARD_TOP = 40;
    static constexpr float ATTR_TOP = 520;
    static constexpr float ATTR_HEIGHT = 90;
    static constexpr const char* SOULS_TEXT = "已拥有此船员，自动转为灵魂\n获得灵魂数量：";

    // The member as both draw it: the result's role where it carries totals, else the crew
    // table's base values at level 1.
    static net::data::role::RoleData memberRecord(const net::data::cashshop::RecruitRes& result);

    // Draws the result over the stage with the team atlas; the icons load into the pool. With
    // onFigure, the figure's whole area takes taps, also before its picture has loaded.
    void draw(const kit::Builder& stage, const net::data::cashshop::RecruitRes& result, int poolId,
              std::function<void()> onFigure = {});

    components::TeamRoleView* figure() const;
    // The area over the figure that takes its taps; null without onFigure.
    engine::display::DisplayObject* figureArea() const { return _figureArea.get(); }
    // The attribute texts in the order hp, atk, mp, def; the bond names; the souls text.
    const std::array<std::string, 4>& attributes() const { return _attributes; }
    const std::vector<std::string>& bonds() const { return _bonds; }
    const std::string& soulsText() const { return _souls; }

private:
    engine::core::NodeRef<components::TeamRoleView> _figure;
    engine::core::NodeRef<engine::display::DisplayObject> _figureArea;
    std::array<std::string, 4> _attributes;
    std::vector<std::string> _bonds;
    std::string _souls;
};

}  // namespace client::ui::displays::team
