/*
 * Turns each fusion recipe into a page by reading its five material texts and matching every entry
 * against the player's holdings. Each text goes through fuseEntries, and one adder per kind of
 * material then appends both to the page's slots and to the confirm window's data. recipePages
 * calls the adders in a fixed order, because the order of the calls is the order of the slots, and
 * pads only after the last one. Whatever is not held gets a made-up record, so that a slot still
 * has something to show.
 */
#include "client/ui/data/crew/FuseRecipes.h"

#include <string>

#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/crew/CrewListBuilders.h"

namespace client::ui::data::crew {

namespace {

using common::dat::ItemRow;
using common::dat::TuoBenRow;
using common::enum_::ItemType;
using engine::codec::Json;
using net::data::EcmaConvert;
using net::data::equip::EquipData;
using net::data::item::ItemData;
using net::data::role::RoleData;
using net::data::skill::SkillData;

// Starts a slot with its kind, id and wanted count only. It still has "has" false and every record
// null, so the calling adder must fill those before it appends the slot.
FuseMaterial material(const char* type, int id, int count) {
    FuseMaterial cell;
    cell.type = type;
    cell.id = id;
    cell.count = count;
    return cell;
}

// One owned member is enough to mark the slot as held; the count is only passed on. The id and its
// confirmation line are added whether or not the member is owned, with the fresh record's level in
// the second case.
void addRoles(RecipePage& page, const net::data::String& text, const FuseHoldings& holdings) {
    for (const auto& [id, count] : fuseEntries(text)) {
        FuseMaterial cell = material(FuseMaterial::ROLE, id, count);
        const RoleData* owned = RoleDataManger::getRoleInBag(id, holdings.crew);
        cell.has = owned != nullptr;
        cell.role = std::make_shared<const RoleData>(owned ? *owned : freshRole(holdings.roleSheet, id));
        page.popData.roles.push_back(id);
        // Reads the level through cell.role, so it has to come before the slot is moved into the
        // page.
        page.popData.rolesInfo.push_back({roleName(holdings.roleSheet, id), cell.role->level, count});
        page.cailiaoDataArr.push_back(std::move(cell));
    }
}

// A skill slot counts as held only when there are at least as many copies as the recipe asks for:
// with "7/3" and two copies it shows the made-up level 1 skill and adds nothing to the confirm
// data.
void addSkills(RecipePage& page, const net::data::String& text, const FuseHoldings& holdings) {
    for (const auto& [id, count] : fuseEntries(text)) {
        FuseMaterial cell = material(FuseMaterial::SKILL, id, count);
        const auto copies =
            holdings.skills ? holdings.skills->getSkillDataCountWidthMinLossForPlayer(id) : std::vector<SkillData>();
        // The emptiness test is what makes front() below valid, whatever count is passed in.
        cell.has = !copies.empty() && int(copies.size()) >= count;
        if (cell.has) {
            const SkillData& first = copies.front();
            cell.skill = std::make_shared<const SkillData>(first);
            // Only the first copy is named, even when the count is higher; the count itself
            // travels in the line added next.
            page.popData.skills.push_back({id, first.uid.value_or("")});
            // A skill without a table row gets no line, so skills and skillsInfo can differ in
            // length and must not be paired by index. The equipment and item adders follow the
            // same pattern.
            if (const auto* row = common::dat::row(common::dat::SKILL_SHEET, id))
                page.popData.skillsInfo.push_back({common::dat::text(row, &ItemRow::name), first.level, count});
        } else {
            auto madeUp = std::make_shared<SkillData>();
            madeUp->itemid = id;
            madeUp->level = 1;
            cell.skill = std::move(madeUp);
        }
        page.cailiaoDataArr.push_back(std::move(cell));
    }
}

void addEquips(RecipePage& page, const net::data::String& text, const FuseHoldings& holdings) {
    for (const auto& [id, count] : fuseEntries(text)) {
        FuseMaterial cell = material(FuseMaterial::EQUIP, id, count);
        const auto piece = holdings.equips ? holdings.equips->getEquipDataByItemIdWidthMinLossForPlayer(id) : nullptr;
        cell.has = piece != nullptr;
        if (piece) {
            // The slot shares the manager's record, while the confirm data takes its own copy of
            // the piece.
            cell.equip = piece;
            page.popData.equips.push_back(*piece);
            if (const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, id))
                page.popData.equipsInfo.push_back({common::dat::text(row, &ItemRow::name), piece->strength, count});
        } else {
            auto madeUp = std::make_shared<EquipData>();
            madeUp->itemid = id;
            madeUp->strength = 1;
            cell.equip = std::move(madeUp);
        }
        page.cailiaoDataArr.push_back(std::move(cell));
    }
}

void addItems(RecipePage& page, const net::data::String& text, const FuseHoldings& holdings) {
    for (const auto& [id, count] : fuseEntries(text)) {
        FuseMaterial cell = material(FuseMaterial::ITEM, id, count);
        const ItemData* held = holdings.items ? holdings.items->getItemInBag(id) : nullptr;
        cell.has = held != nullptr;
        if (held) {
            // The bag hands out a plain pointer, so the item is copied and the page does not
            // depend on the bag's record staying alive.
            cell.item = std::make_shared<const ItemData>(*held);
            page.popData.items.push_back(*held);
            if (const ItemRow* row = common::dat::itemRow(id))
                page.popData.itemsInfo.push_back({row->infoName(), 0, count});
        } else {
            auto madeUp = std::make_shared<ItemData>();
            madeUp->itemid = id;
            cell.item = std::move(madeUp);
        }
        page.cailiaoDataArr.push_back(std::move(cell));
    }
}

// Engravings have no made-up record: the slot shows the table row, which stays empty for an
// unknown id. The confirmation line depends on that row alone, the picked uid on holding enough
// copies.
void addTabens(RecipePage& page, const net::data::String& text, const FuseHoldings& holdings) {
    for (const auto& [id, count] : fuseEntries(text)) {
        FuseMaterial cell = material(FuseMaterial::TUOBEN, id, count);
        if (const auto* row = common::dat::row(common::dat::TUOBEN_SHEET, id)) cell.taben = *row;
        const auto held = holdings.skills ? holdings.skills->getTabenBagListDataByID(holdings.skillBag, nullptr, -1, id)
                                          : std::vector<skill::TaBenRow>();
        cell.has = !held.empty() && int(held.size()) >= count;
        if (cell.has) page.popData.tabens.push_back({id, held.front().uid});
        if (cell.taben)
            page.popData.tabensInfo.push_back(
                {common::dat::text(&*cell.taben, &TuoBenRow::name), cell.taben->level, count});
        page.cailiaoDataArr.push_back(std::move(cell));
    }
}

}  // namespace

// Splits at commas, then at the first slash of each entry. "12/3,7" gives {12, 3} and {7, 1}. An
// id listed twice stays as two entries, and so becomes two slots.
std::vector<std::pair<int, int>> fuseEntries(const net::data::String& text) {
    std::vector<std::pair<int, int>> entries;
    const std::string all = text.value_or("");
    std::size_t start = 0;
    while (start <= all.size()) {
        // The last entry has no comma after it, so its end is clamped to the text's length; start
        // then becomes length + 1, which ends the loop.
        const std::size_t end = std::min(all.find(',', start), all.size());
        const std::string entry = all.substr(start, end - start);
        start = end + 1;
        const std::size_t slash = entry.find('/');
        const int id = EcmaConvert::toInt32(EcmaConvert::toNumber(Json(entry.substr(0, slash))));
        if (id <= 0) continue;
        int count = 1;
        if (slash != std::string::npos) {
            const int given = EcmaConvert::toInt32(EcmaConvert::toNumber(Json(entry.substr(slash + 1))));
            // A zero or negative count is ignored like a missing one, so callers can rely on a
            // count of at least 1.
            if (given > 0) count = given;
        }
        entries.emplace_back(id, count);
    }
    return entries;
}

std::vector<RecipePage> recipePages(const std::vector<FuseRecipe>& recipes, const FuseHoldings& holdings) {
    std::vector<RecipePage> pages;
    for (const FuseRecipe& recipe : recipes) {
        const common::dat::FuseRow& row = recipe.row;
        RecipePage page;
        page.targetId = row.targetId;
        page.popData.targetId = page.targetId;
        addRoles(page, row.roles, holdings);
        addSkills(page, row.skills, holdings);
        addEquips(page, row.equips, holdings);
        addItems(page, row.items, holdings);
        addTabens(page, row.tuobens, holdings);
        // Pads only: a recipe with ten materials keeps all ten slots, so the page can be longer
        // than SLOTS.
        while (page.cailiaoDataArr.size() < std::size_t(RecipePage::SLOTS))
            page.cailiaoDataArr.push_back(FuseMaterial{});
        // Only a member or a skill as target gets a record here. For another kind, or an id of no
        // known kind, both target pointers stay null.
        const auto kind = ItemType::getItemTypeByItemid(page.targetId);
        if (kind && *kind == ItemType::Role()) {
            const RoleData* owned = RoleDataManger::getRoleInBag(page.targetId, holdings.crew);
            page.targetRoleData =
                std::make_shared<const RoleData>(owned ? *owned : freshRole(holdings.roleSheet, page.targetId));
        } else if (kind && *kind == ItemType::Skill()) {
            auto copy = holdings.skills ? holdings.skills->getSkillDataWidthMinLossForPlayer(page.targetId) : nullptr;
            // The fields are written only on a newly made record; writing them outside this branch
            // would change the copy the manager returned.
            if (!copy) {
                copy = std::make_shared<SkillData>();
                copy->itemid = page.targetId;
                copy->level = 1;
            }
            page.targetSkillData = std::move(copy);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace client::ui::data::crew
