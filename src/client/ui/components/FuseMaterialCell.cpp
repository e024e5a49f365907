/*
 * Maps a material's kind to the matching icon cell and adds the count afterwards, so the choice of
 * cell and the rule for badges stay apart. The caller owns the returned cell and must handle null.
 * A separate helper tells whether a touch landed inside a given object.
 */
#include "client/ui/components/FuseMaterialCell.h"

#include <string>

#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TaBenIcon.h"
#include "engine/display/DisplayObjectContainer.h"

namespace client::ui::components::fuseMaterialCell {

namespace {

using data::crew::FuseMaterial;

// Only the skill cell is scaled by skillScale; the other kinds keep their own size.
std::unique_ptr<KLCell> bare(const FuseMaterial& material, int poolId, float skillScale) {
    if (material.type == FuseMaterial::ROLE) return std::make_unique<RoleHeadCell>(material.id, poolId);
    if (material.type == FuseMaterial::SKILL) {
        auto icon = std::make_unique<SkillIcon>(material.id, poolId);
        icon->setScale(skillScale);
        return icon;
    }
    if (material.type == FuseMaterial::EQUIP) return std::make_unique<EquipIcon>(material.id, poolId);
    if (material.type == FuseMaterial::ITEM) return std::make_unique<ItemIcon>(material.id, poolId);
    if (material.type == FuseMaterial::TUOBEN) {
        using common::dat::TuoBenRow;
        // A material without its engraving row still gets a cell, built from skill id 0 and the
        // texts that text() gives for a null row.
        const TuoBenRow* row = material.taben ? &*material.taben : nullptr;
        return std::make_unique<TaBenIcon>(row ? row->skillId : 0, poolId, common::dat::text(row, &TuoBenRow::aptitude),
                                           common::dat::text(row, &TuoBenRow::type));
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<KLCell> make(const FuseMaterial& material, int poolId, float skillScale, bool countOnAll) {
    auto cell = bare(material, poolId, skillScale);
    if (cell && (countOnAll || material.type == FuseMaterial::ITEM || material.type == FuseMaterial::TUOBEN))
        cell->setCount(material.count);
    return cell;
}

// Climbs from the target through its parents, so the object itself counts as within. A null
// target, or one that is not a display object, gives false.
bool within(const engine::display::DisplayObject& object, const engine::core::EventDispatcher* target) {
    for (auto* node = dynamic_cast<const engine::display::DisplayObject*>(target); node; node = node->parent())
        if (node == &object) return true;
    return false;
}

}  // namespace client::ui::components::fuseMaterialCell
