#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/skills/base/ShownClip.h"
#include "client/skills/base/SkillBase.h"
#include "client/skills/base/TotalDamageView.h"
#include "client/frelk/TimelineClipImporter.h"

namespace engine::display {
class TextField;
}

namespace client::skills::base {

// The full-screen group attack, in three phases: an opening clip with the attacker's body
// plays until a given frame; then a looping cycle clip plays with one hit clip per target
// (a column of the targets' faces with counting damage numbers) and the critical-hit, block
// and dodge clips; the total counts up over six cycle frames, and the skill stops after a
// given number of cycle frames. A skill class sets the two frame counts and turns on the
// black backdrop in its constructor.
class SkillBaseFullScreenQun : public SkillBase {
public:
    static constexpr int DAMAGE_ANI_TOTAL_FRAMES = 6;
    static constexpr const char* FOLDER = "resources/skills/qunskills/";

    struct Params {
        std::string resKey;
        double scaleMCEffect = 0;  // 0: the larger screen ratio
        std::string effectRoleMcReplaceName = "rw01";
        std::string hitRoleMcReplaceName = "rw001";
        double hitFixX = 114;
        double hitFixY = -100;
        int cycleFrameRate = 12;
    };

    SkillBaseFullScreenQun();
    explicit SkillBaseFullScreenQun(Params params);
    ~SkillBaseFullScreenQun() override;

    const Params& params() const { return _params; }
    // The files of one of the three clips: "_effect", "_cycle" or "_hit".
    std::string pngUrl(const char* part) const;
    std::string xmlUrl(const char* part) const;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    int skillType() const override;

    int cycleStartFrame() const { return _cycleStartFrame; }
    int cycleFrameTotalNum() const { return _cycleFrameTotalNum; }
    frelk::ConvertedClip* effectClip() const { return _mcEffect.get(); }
    frelk::ConvertedClip* cycleClip() const { return _mcCycle.get(); }
    // The hit clip and outcome clip of a slot, or null.
    frelk::ConvertedClip* hitClip(std::size_t slot) const;
    frelk::ConvertedClip* outcomeClip(std::size_t slot) const;
    engine::display::TextField* hitNumber(std::size_t slot) const;
    const TotalDamageView& totalDamage() const { return _total; }

protected:
    void startProcess() override;
    void stopProcess() override;

    virtual frelk::TimelineClipImporter::ReplaceMap effectReplaceObj();
    // The acting body's size is known once effectReplaceObj built it (0 x 0 when missing).
    virtual engine::codec::Json effectScaleObjAry() const;
    virtual std::unique_ptr<frelk::ConvertedClip> createMCCycle();

    Params _params;
    int _cycleStartFrame = 0;
    int _cycleFrameTotalNum = 0;
    // The acting body picture's size in the opening clip, for adjustments that centre it.
    float _bodyWidth = 0;
    float _bodyHeight = 0;
    bool _hasBody = false;

private:
    struct Slot {
        ShownClip hit;
        ShownClip outcome;
        engine::core::NodeRef<engine::display::TextField> number;
    };

    void build();
    void buildSlots();
    void onEffectFrame(int frame);
    void onCycleFrame();

    ShownClip _mcEffect;
    ShownClip _mcCycle;
    std::vector<Slot> _slots;
    int _cycleFrameNum = 0;
    int _damageAniFrames = 0;
    bool _built = false;
    // Counts starts and stops, so that a delayed step of an earlier run does nothing.
    unsigned _run = 0;
    TotalDamageView _total;
    engine::core::Connection _effectFrames;
    engine::core::Connection _cycleFrames;
};

}  // namespace client::skills::base
