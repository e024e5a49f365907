/*
 * Builds the clip for a passive buff and hands it to the one-animation base class through setMC().
 * The buff key names both the picture and the description, and resNeedVec() lists the same two
 * addresses that createMC() later imports from, so the two must stay in step. A subclass changes
 * what is drawn inside the clip by overriding replaceObj().
 */
#include "client/skills/base/SkillBaseBuff.h"

#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/SkillType.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Sprite.h"

namespace client::skills::base {

using battle::BattleResNeed;
using utils::Constants;

SkillBaseBuff::SkillBaseBuff(std::string buffResKey) : _buffResKey(std::move(buffResKey)) {}

std::string SkillBaseBuff::PNGResUrl() const { return FOLDER + _buffResKey + "." + Constants::imageExtension(); }

std::string SkillBaseBuff::XMLresUrl() const { return FOLDER + _buffResKey + "-clipData.xml"; }

std::vector<BattleResNeed> SkillBaseBuff::resNeedVec() const {
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
            BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl())};
}

int SkillBaseBuff::skillType() const { return SkillType::TYPE_BUFF; }

frelk::TimelineClipImporter::ReplaceMap SkillBaseBuff::replaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    map["rw001"] = std::make_unique<engine::display::Sprite>();
    return map;
}

void SkillBaseBuff::createMC() {
    if (!battleRes()) return;
    auto replace = replaceObj();
    auto clip = importClip(XMLresUrl(), {PNGResUrl()}, &replace);
    if (!clip) return;
    clip->setLoop(false);
    const auto cell = cellPoint(targetRole());
    // Subtracting the container's position turns the cell's point into one inside the container: a
    // cell at 300 in a container at 40 gives 260, before the px(50) offset.
    clip->setX(float(cell.x - (container() ? container()->x() : 0) + ui::kit::StagePixels::px(50)));
    clip->setY(float(cell.y - (container() ? container()->y() : 0) + ui::kit::StagePixels::px(50)));
    clip->setScale(ui::kit::units::pictureScale());
    setMC(std::move(clip));
}

}  // namespace client::skills::base
