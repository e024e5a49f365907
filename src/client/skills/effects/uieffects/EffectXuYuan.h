#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Image;
}

namespace client::skills::effects::uieffects {

// The prayer for souls: the faces of the offered soul (face1) and of its target (face2)
// with trailing copies, the soul obtained (face3) and the count, over a full-stage picture
// that lives from start to stop. The data is {face1, face2, face3, count}.
class EffectXuYuan : public EffectBase {
public:
    static constexpr const char* BACKGROUND_ATF = "resources/ui/ui_xuyuan_bg.atf";
    static constexpr const char* BACKGROUND_XML = "resources/ui/ui_xuyuan_bg.xml";

    EffectXuYuan(EffectData data, battle::BattleRes* battleRes);
    ~EffectXuYuan() override;
    int effectKey() const override { return EffectFactory::KEY_XuYuan; }
    double scale() const override;
    int frameRate() const override { return 6; }
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;

    // "yi" for 1, "wu" for 5, "shi" for 10, "yi" for any other count.
    static const char* countPicture(int count);
    engine::display::Image* picture() const;

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    void removePicture();

    engine::core::NodeRef<engine::display::Image> _picture;
};

}  // namespace client::skills::effects::uieffects
