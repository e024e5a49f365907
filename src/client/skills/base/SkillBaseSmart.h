#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/skills/base/ShownClip.h"
#include "client/skills/base/SkillBaseOneAni.h"
#include "engine/display/Point.h"

namespace engine::display {
class TextField;
}

namespace client::skills::base {

// The small clip of a single-target skill or of the common attack: one clip at the acting
// row, the two fighters' cells hidden while their faces play inside it, and from a given
// frame a rising, fading damage number beside the target with a critical-hit, block or dodge
// clip. The driver sets the acting cell as targetRole and the other team's cell of the same
// position as targetEnemy.
class SkillBaseSmart : public SkillBaseOneAni {
public:
    // The replaceable values; a skill class changes some of them.
    struct Params {
        std::string reskey;
        int tfStartFrame = 10;
        bool toShowTfDamage = true;
        // Empty: the fight damage font.
        std::string nameDamageFont;
        std::uint32_t colorDamageFont = 0xFFFFFFFF;
        int frameRate = 12;
        double deltaX = 3;
        double deltaY = -7;
    };

    static constexpr const char* FOLDER = "resources/skills/smartskills/";

    SkillBaseSmart();
    explicit SkillBaseSmart(Params params);
    ~SkillBaseSmart() override;

    const std::string& reskey() const { return _params.reskey; }
    const Params& params() const { return _params; }
    engine::display::Point location() const { return _location; }
    virtual void setLocation(engine::display::Point location) { _location = location; }

    std::string PNGResUrl() const;
    std::string XMLresUrl() const;
    std::vector<battle::BattleResNeed> resNeedVec() const override;

    void start() override;
    void stop() override;
    int skillType() const override;
    void createMC() override;

    // The number and the outcome clip while they exist (tests and subclasses read them).
    engine::display::TextField* damageText() const;
    frelk::ConvertedClip* effectClip() const;

protected:
    void startProcess() override;
    void stopProcess() override;

    // The pictures put in the skill clip's symbols; built each time the clip is built.
    virtual frelk::TimelineClipImporter::ReplaceMap replaceObj();
    virtual engine::codec::Json scaleObj() const;

    Params _params;

private:
    void makeDamageText();
    void makeEffectClip();
    void onFrame(int frame);

    std::unique_ptr<engine::display::TextField> _tfOwned;
    engine::core::NodeRef<engine::display::TextField> _tfShown;
    double _tfAlpha = 2;
    ShownClip _effect;
    engine::core::NodeRef<engine::display::DisplayObject> _rw002Face;
    engine::display::Point _location;
    engine::core::Connection _frames;
};

}  // namespace client::skills::base
