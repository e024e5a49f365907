#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/data/crew/RecipePage.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::team {

// One crew fusion recipe: the target in the middle, its first eight materials in a ring
// clockwise from the upper left, and the fuse button, lit only while every shown material is
// held. The page is built whole from its record and stays built.
class RongHeCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr const char* SHORT_NOTICE = "进修材料不足！";

    RongHeCellRender(Atlas atlas, float height, float width);
    ~RongHeCellRender() override;

    void setData(int key, data::crew::RecipePage record);
    // Built by setData; the pager neither builds nor strips it.
    void createUIWidthData() override {}
    void removeDisExceptData() override {}
    float cWidth() const override { return _width; }
    float cHeight() const override { return _height; }

    // As taps act.
    void onFuse();
    void tapTarget();
    void tapSlot(int slot);

    const data::crew::RecipePage& record() const { return _record; }
    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    components::KLButton* fuseButton() const { return _fuse.get(); }
    engine::display::DisplayObject* slot(int index) const;
    engine::display::DisplayObject* target() const { return _target.get(); }
    bool targetMasked() const { return _targetMasked; }
    void dispose() override;

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void buildSlots(engine::display::DisplayObjectContainer& layer);
    void buildTarget(engine::display::DisplayObjectContainer& layer);

    Atlas _atlas;
    float _height;
    float _width;
    data::crew::RecipePage _record;
    bool _hasEnoughCaiLiao = true;
    bool _targetMasked = false;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _slots;
    engine::core::NodeRef<engine::display::DisplayObject> _target;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _layer;
    engine::core::NodeRef<components::KLButton> _fuse;
    engine::core::Subscriptions _buildSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::team
