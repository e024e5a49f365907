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

std::string text(const engine::codec::Json& row, const char* key) {
    return row.is_object() && row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
}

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
        const auto& row = material.taben;
        const long long skillId = row.is_object() && row.contains("skillId") && row["skillId"].is_number()
                                      ? row["skillId"].get<long long>()
                                      : 0;
        return std::make_unique<TaBenIcon>(skillId, poolId, text(row, "aptitude"), text(row, "type"));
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

bool within(const engine::display::DisplayObject& object, const engine::core::EventDispatcher* target) {
    for (auto* node = dynamic_cast<const engine::display::DisplayObject*>(target); node; node = node->parent())
        if (node == &object) return true;
    return false;
}

}  // namespace client::ui::components::fuseMaterialCell
