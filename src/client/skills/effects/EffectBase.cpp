/*
 * Gives effects their common base: the effect key yields a name, the name yields the texture and
 * description paths, and createMC imports the clip from these and configures it. resNeedVec
 * requests the same two paths that the getters and createMC use, so they must change together. The
 * remaining helpers serve effects that also need plain atlases or wrapped pictures.
 */
#include "client/skills/effects/EffectBase.h"

#include "client/frelk/ConvertedClip.h"
#include "client/skills/battle/BattleRes.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"

namespace client::skills::effects {

using client::utils::Constants;
using engine::display::Image;
using engine::display::Sprite;

// The resource set is borrowed and may be null; the lookups below then return null.
EffectBase::EffectBase(EffectData data, battle::BattleRes* battleRes) : _data(std::move(data)) {
    setBattleRes(battleRes);
}

EffectBase::~EffectBase() = default;

void EffectBase::gotoAndStop(int frame) {
    if (auto* clip = mc()) (void)clip->gotoAndStop(frame);
}

// The default scale and stage centre can be replaced to place an effect elsewhere.
double EffectBase::scale() const { return Constants::RationScreenMin; }

double EffectBase::positionX() const { return Constants::StageWidth * 0.5; }

double EffectBase::positionY() const { return Constants::StageHeight * 0.5; }

std::string EffectBase::effectName() const { return EffectFactory::getEffectName(effectKey()); }

std::string EffectBase::PNGResUrl() const { return FOLDER + effectName() + "." + Constants::imageExtension(); }

std::string EffectBase::XMLResUrl() const { return FOLDER + effectName() + "-clipData.xml"; }

std::vector<battle::BattleResNeed> EffectBase::resNeedVec() const {
    // An effect without a name (a key without a class) has no files: it only ends.
    if (effectName().empty()) return {};
    return {battle::BattleResNeed(battle::BattleResNeed::TYPE_BITMAP, PNGResUrl()),
            battle::BattleResNeed(battle::BattleResNeed::TYPE_XML, XMLResUrl())};
}

const engine::app::Bytes* EffectBase::getResBmdOrAtf() const {
    const auto* res = battleRes();
    return res ? res->getBitmapOrAtfdata(PNGResUrl()) : nullptr;
}

const pugi::xml_document* EffectBase::getResXml() const {
    const auto* res = battleRes();
    return res ? res->getXML(XMLResUrl()) : nullptr;
}

// Leaves the effect without a clip when it has no name or the import fails, so code using mc()
// must allow for null.
void EffectBase::createMC() {
    if (effectName().empty()) return;
    ReplaceMap replace = replaceObj();
    const Json adjust = scaleObj();
    // A null adjust value means no adjustments and is passed as a null pointer.
    auto clip = importClip(XMLResUrl(), {PNGResUrl()}, &replace, adjust.is_null() ? nullptr : &adjust);
    if (!clip) return;
    clip->setX(float(positionX()));
    clip->setY(float(positionY()));
    clip->setFrameRate(frameRate());
    clip->setScaleX(float(mcScaleX()));
    clip->setScaleY(float(mcScaleY()));
    clip->setLoop(loop());
    // Hands over ownership, so all settings have to be made before this.
    setMC(std::move(clip));
}

// Looks up the files that addPair requests for the same base; the description ends in .xml here,
// not in -clipData.xml.
std::shared_ptr<const engine::display::TextureAtlas> EffectBase::pairAtlas(const std::string& base) const {
    auto* res = battleRes();
    return res ? res->getAtlasByPNGXML(base + "." + Constants::imageExtension(), base + ".xml") : nullptr;
}

void EffectBase::addPair(std::vector<battle::BattleResNeed>& needs, const std::string& base) {
    needs.emplace_back(battle::BattleResNeed::TYPE_BITMAP, base + "." + Constants::imageExtension());
    needs.emplace_back(battle::BattleResNeed::TYPE_XML, base + ".xml");
}

// Never returns null: a missing picture gives an empty sprite, which can still fill a placeholder.
std::unique_ptr<Sprite> EffectBase::holder(std::unique_ptr<Image> picture, bool flatten) {
    auto box = std::make_unique<Sprite>();
    if (picture) box->addChild(std::move(picture));
    if (flatten) box->flatten();
    return box;
}

// Puts the picture's middle on the holder's origin: one of 80 by 40 moves to -40, -20. Its size is
// read now, so any scaling must be done before.
std::unique_ptr<Sprite> EffectBase::centred(std::unique_ptr<Image> picture, bool flatten) {
    if (picture) {
        picture->setX(-0.5f * picture->width());
        picture->setY(-0.5f * picture->height());
    }
    return holder(std::move(picture), flatten);
}

}  // namespace client::skills::effects
