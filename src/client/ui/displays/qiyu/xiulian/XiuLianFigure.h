#pragma once

#include <memory>
#include <string>

#include "client/ui/kit/Builder.h"
#include "engine/ui/Control.h"

namespace client::ui::displays::qiyu::xiulian {

// A member or a skill as the cultivation views show it: its picture cell (100 design pixels
// square) with its name centred under it, in black.
struct XiuLianFigure {
    static constexpr float PICTURE = 100;
    static constexpr float NAME_HEIGHT = 30;
    // The pair's height: the picture's and the name's.
    static constexpr float HEIGHT = PICTURE + NAME_HEIGHT;

    // The member's head cell with its crew row's name; the skill's icon with its row's name.
    static std::unique_ptr<engine::ui::Control> member(int roleId, int poolId);
    static std::unique_ptr<engine::ui::Control> skill(int skillId, int poolId);
    static std::string memberName(int roleId);
    static std::string skillName(int skillId);

    // Puts the picture with its top left at (x, y) of the builder and its name, `nameWidth`
    // wide, centred under it; the picture as placed.
    static engine::ui::Control& place(const kit::Builder& builder, std::unique_ptr<engine::ui::Control> picture,
                                      const std::string& name, float nameWidth, float x, float y);
};

}  // namespace client::ui::displays::qiyu::xiulian
