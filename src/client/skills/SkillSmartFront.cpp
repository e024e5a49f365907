/*
 * Builds the intro clip of a small skill, with the picture of the skill's name set into it. The
 * constructor keeps the name's key, replaceObj looks that key up in the name sheet, and createMC
 * imports the clip, places it by one of the two cells and mirrors it for the left team. The name
 * sheet and its description are listed in resNeedVec beside the common clip's own files.
 */
#include "client/skills/SkillSmartFront.h"

#include "client/common/KLUtil.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillCell.h"
#include "client/skills/base/SkillDirection.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills {

using battle::BattleResNeed;
using utils::Constants;

namespace {

// Built in a function because the parameters must be ready before the base class is constructed.
base::SkillBaseSmart::Params introParams() {
    base::SkillBaseSmart::Params params;
    params.reskey = "smartcommon";
    params.toShowTfDamage = false;
    return params;
}

}  // namespace

std::string SkillSmartFront::namesPng() {
    return "resources/skills/smartskillnames/smartskillnames." + Constants::imageExtension();
}

SkillSmartFront::SkillSmartFront(std::string skillNameKey)
    : SkillBaseSmart(introParams()), _skillNameKey(std::move(skillNameKey)) {}

std::vector<BattleResNeed> SkillSmartFront::resNeedVec() const {
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()), BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl()),
            BattleResNeed(BattleResNeed::TYPE_BITMAP, namesPng()), BattleResNeed(BattleResNeed::TYPE_XML, NAMES_XML)};
}

frelk::TimelineClipImporter::ReplaceMap SkillSmartFront::replaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    auto* res = battleRes();
    // With no resource set or no atlas, names stays null and the symbols below get empty holders,
    // so the intro still plays, without a name.
    auto names = res ? res->getAtlasByPNGXML(namesPng(), NAMES_XML) : nullptr;
    for (const char* symbol : {"wenzi", "wenzi1"}) {
        // Each symbol needs its own holder and picture, as a display object can have only one
        // parent.
        auto holder = std::make_unique<engine::display::Sprite>();
        if (auto picture = names ? common::KLUtil::getImage(_skillNameKey, names) : nullptr) {
            // Puts the picture's middle on the holder's origin: a width of 120 gives x = -60.
            // Turning the holder round then leaves the name in place.
            picture->setX(-picture->width() / 2);
            picture->setY(-picture->height() / 2);
            holder->addChild(std::move(picture));
        }
        holder->flatten();
        map[symbol] = std::move(holder);
    }
    return map;
}

void SkillSmartFront::createMC() {
    auto replace = replaceObj();
    // These two symbols are handed to the importer for the left direction, to offset the negative
    // scaleX set on the whole clip further down.
    const std::vector<std::string> mirror{"wenzi", "wenzi1"};
    auto clip =
        importClip(XMLresUrl(), {PNGResUrl()}, &replace, nullptr, direction(), &mirror, base::SkillDirection::LEFT);
    if (!clip) return;
    const bool left = direction() == base::SkillDirection::LEFT;
    // The anchor is the acting cell for the left team and the enemy cell otherwise.
    const auto anchor = base::cellPoint(left ? targetRole() : targetEnemy());
    // The container's position is taken off because the clip's coordinates count from the
    // container: an anchor at 300 in a container at 20 gives 280, plus the scaled 140.
    clip->setX(float(anchor.x - (container() ? container()->x() : 0) + ui::kit::StagePixels::px(140)));
    clip->setY(float(anchor.y - (container() ? container()->y() : 0) + ui::kit::StagePixels::px(50)));
    clip->setFrameRate(12);
    clip->setScaleY(ui::kit::units::pictureScale());
    // The sign does the mirroring, while the height follows a different scale from the width, so
    // the clip may be stretched.
    clip->setScaleX(float(left ? -Constants::RationScreenWidth : Constants::RationScreenWidth));
    setMC(std::move(clip));
}

}  // namespace client::skills
