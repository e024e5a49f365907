#pragma once

#include <string>
#include <vector>

#include "client/skills/base/SkillBaseOneAni.h"
#include "client/skills/base/TotalDamageView.h"

namespace client::skills::base {

// The full-screen single-target clip: the stage darkened, one clip with the two fighters'
// bodies in it at the stage's centre (mirrored as a whole for the right team, its lettering
// read the right way round), and the total-damage picture with a number that counts up to the
// damage and fades out by the clip's last frame.
class SkillBaseFullScreenDan : public SkillBaseOneAni {
public:
    struct Params {
        std::string resKey;
        int textDamageShowFrame = 1;
        int textDamageStartFrame = 2;
        int textDamageFrames = 5;
        bool noNeedToTurnDirection = false;
        std::vector<std::string> skillNameImages;
        std::string roleMcReplaceName = "rw01";
        std::string enemyMcReplaceName = "rw02";
        int frameRate = 12;
    };

    static constexpr const char* FOLDER = "resources/skills/danskills/";

    SkillBaseFullScreenDan();
    explicit SkillBaseFullScreenDan(Params params);
    ~SkillBaseFullScreenDan() override;

    const Params& params() const { return _params; }
    virtual std::string PNGResUrl() const;
    virtual std::string XMLresUrl() const;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    int skillType() const override;
    void createMC() override;

    const TotalDamageView& totalDamage() const { return _total; }
    // The adjustment that stretches a backdrop child over the whole stage.
    static engine::codec::Json getBackgroundScaleObject();

protected:
    void stopProcess() override;
    virtual frelk::TimelineClipImporter::ReplaceMap replaceObj();
    virtual engine::codec::Json scaleObject() const;
    // Whether the damage shows at all (the intro shows none).
    virtual bool showsDamage() const { return true; }

    Params _params;

private:
    void onFrame(int frame, frelk::ConvertedClip& clip);

    TotalDamageView _total;
    engine::core::Connection _frames;
};

}  // namespace client::skills::base
