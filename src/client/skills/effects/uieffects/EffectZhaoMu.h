#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Image;
}

namespace client::skills::effects::uieffects {

// The reveal of a recruited crew member: the caller's card (the data, a display object) in
// place of the symbol "chuanyuan", over a full-stage picture that fades out over frames 18
// to 21, above a black backdrop. The card becomes the clip's and goes with the first clip.
class EffectZhaoMu : public EffectBase {
public:
    static constexpr const char* BACKGROUND = "resources/ui/ui_zhaomu_beijing";
    static constexpr int FADE_AFTER = 17;

    EffectZhaoMu(EffectData data, battle::BattleRes* battleRes);
    ~EffectZhaoMu() override;
    int effectKey() const override { return EffectFactory::KEY_ZhaoMu; }
    double positionY() const override;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    void createMC() override;
    void dispose() override;

    // The full-stage picture while it is shown.
    engine::display::Image* picture() const;

private:
    void onEnterFrame(int frame);
    void removePicture();

    engine::core::NodeRef<engine::display::Image> _picture;
    engine::core::Connection _enterFrame;
};

}  // namespace client::skills::effects::uieffects
