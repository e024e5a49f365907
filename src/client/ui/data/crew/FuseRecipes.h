#pragma once

#include <utility>
#include <vector>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/ui/data/crew/FuseRecipe.h"
#include "client/ui/data/crew/RecipePage.h"

namespace client::net::data::role {
class RoleBagData;
}
namespace client::net::data::skill {
class SkillBagData;
}
namespace client::ui::data {
class BagDataManager;
class EquipDataManager;
class SkillDataManager;
}  // namespace client::ui::data

// The fusion recipe pages: what each recipe of the "Fuse" table asks for, set against what the
// player holds.
namespace client::ui::data::crew {

// Where the holdings are read; any of them may be missing, and then nothing of that kind is held.
struct FuseHoldings {
    const net::data::role::RoleBagData* crew = nullptr;
    ::client::common::dat::Sheet<::client::common::dat::RoleRow> roleSheet;
    const SkillDataManager* skills = nullptr;
    const net::data::skill::SkillBagData* skillBag = nullptr;
    const EquipDataManager* equips = nullptr;
    BagDataManager* items = nullptr;
};

// A material text of the table: comma-separated entries, each an id or an id, a slash and a
// count (1 when none is given). Entries that name no id are skipped; an absent text is none.
std::vector<std::pair<int, int>> fuseEntries(const net::data::String& text);

// One page per recipe, in the recipes' order: crew, skill, equipment, item and engraving
// materials in that order, each in recipe order, padded with locked slots to eight.
std::vector<RecipePage> recipePages(const std::vector<FuseRecipe>& recipes, const FuseHoldings& holdings);

}  // namespace client::ui::data::crew
