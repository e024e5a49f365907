/*
 * Finds a fighter's cell on the stage and builds the resource paths for the effect-names sheet and
 * the outcome clips. Listing and later lookup have to use these same helpers, because BattleRes
 * finds an item by its exact path.
 */
#include "client/skills/base/SkillCell.h"

#include "client/common/image/ResTextureImageBase.h"
#include "client/utils/Constants.h"
#include "engine/display/DisplayObject.h"

namespace client::skills::base {

engine::display::Point cellPoint(engine::display::DisplayObject* cell) {
    if (!cell) return {0, 0};
    // This test has to come before the general case: a face icon would also answer localToGlobal,
    // but with its present place instead of the kept point.
    if (auto* icon = dynamic_cast<common::image::ResTextureImageBase*>(cell)) return icon->globelPoint();
    return cell->localToGlobal({0, 0});
}

std::string SkillEffectFiles::effectNamesPng() {
    return "resources/effects/effectnames/effectnames." + utils::Constants::imageExtension();
}

const char* SkillEffectFiles::outcomeName(int effect) {
    if (effect == 1) return "baoji";
    if (effect == 2) return "gedang";
    // Outcome 3 ends here, and so does 0, so a caller must rule out "no outcome" first, as
    // TotalDamageView::make does with its 1 to 3 test.
    return "shanbi";
}

std::string SkillEffectFiles::outcomePng(const std::string& name) {
    return "resources/effects/uieffects/" + name + "." + utils::Constants::imageExtension();
}

std::string SkillEffectFiles::outcomeXml(const std::string& name) {
    return "resources/effects/uieffects/" + name + "-clipData.xml";
}

void SkillEffectFiles::appendOutcomeNeeds(std::vector<battle::BattleResNeed>& needs) {
    using battle::BattleResNeed;
    for (const char* name : {"baoji", "gedang", "shanbi"}) {
        needs.emplace_back(BattleResNeed::TYPE_BITMAP, outcomePng(name));
        needs.emplace_back(BattleResNeed::TYPE_XML, outcomeXml(name));
    }
    needs.emplace_back(BattleResNeed::TYPE_BITMAP, effectNamesPng());
    needs.emplace_back(BattleResNeed::TYPE_XML, effectNamesXml());
}

}  // namespace client::skills::base
