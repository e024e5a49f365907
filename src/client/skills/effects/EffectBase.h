#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/skills/base/SkillBaseOneAni.h"
#include "client/skills/effects/EffectData.h"
#include "engine/app/FileSystem.h"
#include "engine/codec/Json.h"

namespace pugi {
class xml_document;
}

namespace engine::display {
class Image;
class Sprite;
class TextureAtlas;
}  // namespace engine::display

namespace client::skills::effects {

// A named UI effect: one converted clip built at every start from the effect's two files,
// "resources/effects/uieffects/" + name + ".atf" and "-clipData.xml", with pictures put in
// place of named symbols. Concrete effects choose scale, position, frame rate, loop, the
// replacement table, the adjustment list and extra resources. An effect whose files did not
// load shows nothing and ends as if played.
class EffectBase : public base::SkillBaseOneAni {
public:
    using ReplaceMap = frelk::TimelineClipImporter::ReplaceMap;
    using Json = engine::codec::Json;

    EffectBase(EffectData data, battle::BattleRes* battleRes);
    ~EffectBase() override;

    // Shows that frame of the clip and halts there; nothing without a clip.
    virtual void gotoAndStop(int frame = 1);
    void createMC() override;

    virtual double mcScaleX() const { return scale(); }
    virtual double mcScaleY() const { return scale(); }
    virtual double scale() const;
    virtual double positionX() const;
    virtual double positionY() const;
    // Evaluated at every build, the table first: an adjustment may depend on its choices.
    virtual ReplaceMap replaceObj() { return {}; }
    virtual Json scaleObj() { return nullptr; }
    virtual int frameRate() const { return 12; }
    virtual bool loop() const { return false; }
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    const engine::app::Bytes* getResBmdOrAtf() const;
    const pugi::xml_document* getResXml() const;
    std::string PNGResUrl() const;
    std::string XMLResUrl() const;
    std::string effectName() const;
    virtual int effectKey() const { return 0; }

    const EffectData& data() const { return _data; }
    double emptyFrameRate() const override { return frameRate(); }

    static constexpr const char* FOLDER = "resources/effects/uieffects/";

protected:
    // The atlas of a pair (base + ".atf" and base + ".xml") of the resource set, or null.
    std::shared_ptr<const engine::display::TextureAtlas> pairAtlas(const std::string& base) const;
    // The two needs of a pair, image first.
    static void addPair(std::vector<battle::BattleResNeed>& needs, const std::string& base);
    // A holder with the picture at (x, y) when there is one, flattened when asked.
    static std::unique_ptr<engine::display::Sprite> holder(std::unique_ptr<engine::display::Image> picture,
                                                           bool flatten);
    // The picture centred on its holder's origin.
    static std::unique_ptr<engine::display::Sprite> centred(std::unique_ptr<engine::display::Image> picture,
                                                            bool flatten);

private:
    EffectData _data;
};

}  // namespace client::skills::effects
