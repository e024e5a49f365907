/*
 * Builds the picture and caption pairs for crew members and skills that the progress pane and the
 * result window share. Callers make a picture cell with the id of their own texture pool, look up
 * the name separately, and hand both to place, which adds them to the caller's builder.
 */
#include "client/ui/displays/qiyu/xiulian/XiuLianFigure.h"

#include "client/FontSize.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/TextStyle.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::xiulian {

std::unique_ptr<engine::ui::Control> XiuLianFigure::member(int roleId, int poolId) {
    return std::make_unique<components::RoleHeadCell>(roleId, poolId);
}

std::unique_ptr<engine::ui::Control> XiuLianFigure::skill(int skillId, int poolId) {
    return std::make_unique<components::SkillIcon>(skillId, poolId);
}

// Gives an empty name when there is no crew data, no row for the member or no name in the row, so
// the caption is simply blank.
std::string XiuLianFigure::memberName(int roleId) {
    const auto& crew = croe::GameHandle::getInstance().data().roleData;
    const auto* row = crew ? crew->roleRow(roleId) : nullptr;
    return row && row->name ? *row->name : std::string();
}

std::string XiuLianFigure::skillName(int skillId) {
    const auto* row = ::client::common::dat::row(::client::common::dat::SKILL_SHEET, skillId);
    return row && row->name ? *row->name : std::string();
}

engine::ui::Control& XiuLianFigure::place(const kit::Builder& builder, std::unique_ptr<engine::ui::Control> picture,
                                          const std::string& name, float nameWidth, float x, float y) {
    auto& placed = builder.put(std::move(picture), kit::at(x, y));
    const kit::TextStyle style{.size = float(FontSize::NORMAL()),
                               .color = 0x000000,
                               .hAlign = engine::display::TextField::HAlign::CENTER,
                               .wordWrap = false,
                               .markup = false};
    // A caption wider than the picture sticks out equally on both sides: with a width of 120 it
    // starts at x + (100 - 120) / 2, which is 10 left of the picture.
    builder.text(name, kit::Box{x + (PICTURE - nameWidth) / 2, y + PICTURE, nameWidth, NAME_HEIGHT}, style);
    return placed;
}

}  // namespace client::ui::displays::qiyu::xiulian
