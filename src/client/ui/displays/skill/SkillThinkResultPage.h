/*
 * Declares the result page, which receives its outcome by data key and keeps the target row
 * together with references to the nodes it has to update or expose. One private method turns an
 * outcome into what is shown, whether it was stored before the build or arrives afterwards.
 */
#pragma once

#include <memory>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "engine/display/Image.h"
#include "client/common/image/ResTexturePool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace client::net::data::skill {
class SkillData;
}
namespace client::ui::components {
class KLIconLabel;
}
namespace engine::display {
class Image;
}

namespace client::ui::displays::skill {

// Page "02010303": the outcome of one comprehension, the success or failure picture with the
// target's level and value before and after, and the ways on: comprehend again or close.
class SkillThinkResultPage : public UIWindow,
                             public kit::TakesKey<game::dataCenter::ClientDataType::SKILL_LEVEL_UP_DATA> {
public:
    using Keys = game::dataCenter::ClientDataType;
    static constexpr const char* ATLAS = "ui_skill_canwu";

    SkillThinkResultPage();
    ~SkillThinkResultPage() override;

    // A null skill is a valid argument and means the comprehension failed.
    void setData(kit::From<Keys::SKILL_LEVEL_UP_DATA>,
                 const std::shared_ptr<net::data::skill::SkillData>& skill) override;
    void dispose() override;

    void onGoOn();
    void onClose();

    // What the page shows (tests).
    bool success() const { return _success; }
    // These accessors give null until initUI has created the node; the label ones stay null when
    // there is no target.
    components::KLButton* closeButton() const { return _close.get(); }
    components::KLButton* goOnButton() const { return _goOn.get(); }
    engine::display::Image* resultImage() const { return _result.get(); }
    components::KLIconLabel* oldLevel() const { return _oldLevel.get(); }
    components::KLIconLabel* oldValue() const { return _oldValue.get(); }
    components::KLIconLabel* newLevel() const { return _newLevel.get(); }
    components::KLIconLabel* newValue() const { return _newValue.get(); }
    components::KLIconLabel* headLevel() const { return _headLevel.get(); }
    components::KLIconLabel* headValue() const { return _headValue.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    // Sets _success, the new labels and the picture, and on success also changes the target row.
    // Does nothing before the build or without a target.
    void apply(const std::shared_ptr<net::data::skill::SkillData>& skill);

    // Shared with the skill manager and possibly null. A success writes the new level and value
    // into it.
    std::shared_ptr<data::skill::SkillRow> _target;
    // Also false before any outcome has been applied, so false alone does not prove a failure.
    bool _success = false;
    client::common::image::ResTexturePool::Handle _pool;
    // Replaced with each applied outcome; the earlier picture is removed first.
    engine::core::NodeRef<engine::display::Image> _result;
    engine::core::NodeRef<components::KLButton> _close;
    engine::core::NodeRef<components::KLButton> _goOn;
    // The level and value before the comprehension, set once at build time.
    engine::core::NodeRef<components::KLIconLabel> _oldLevel;
    engine::core::NodeRef<components::KLIconLabel> _oldValue;
    // The level and value after it; on failure they repeat the target's unchanged ones.
    engine::core::NodeRef<components::KLIconLabel> _newLevel;
    engine::core::NodeRef<components::KLIconLabel> _newValue;
    // Taken from the head at the top and rewritten only on success.
    engine::core::NodeRef<components::KLIconLabel> _headLevel;
    engine::core::NodeRef<components::KLIconLabel> _headValue;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill
