#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLayerPageListRender.h"
#include "client/ui/data/crew/RecipePage.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::skill::xiulian {

// One skill or engraving fusion recipe: the product on the centre picture with its name, the
// first three materials around it (above, below left, below right) and the fuse button, which
// shows whether every shown material is there. A recipe with an engraving among them is
// confirmed at once, without choosing whose experience passes on.
class SkillXiuLianCellRender : public components::KLLayerPageListRender {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;
    static constexpr int SHOWN = 3;
    static constexpr const char* SHORT_NOTICE = "合成材料不足！";
    // An engraving product's name is shown up to this marker.
    static constexpr const char* NAME_CUT = "群伤刻印S";

    SkillXiuLianCellRender(Atlas atlas, float height, float width);
    ~SkillXiuLianCellRender() override;

    // The name an engraving product shows.
    static std::string tabenName(const std::string& name);

    void setData(int key, data::crew::RecipePage record);
    // Built by setData; the pager neither builds nor strips it.
    void createUIWidthData() override {}
    void removeDisExceptData() override {}
    float cWidth() const override { return _width; }
    float cHeight() const override { return _height; }

    // As taps act.
    void onFuse();
    void tapProduct();
    void tapMaterial(int index);

    const data::crew::RecipePage& record() const { return _record; }
    bool hasEnoughCaiLiao() const { return _hasEnoughCaiLiao; }
    bool isTaben() const { return _isTaben; }
    bool productMasked() const { return _productMasked; }
    const std::string& productName() const { return _productName; }
    components::KLButton* fuseButton() const { return _fuse.get(); }
    engine::display::DisplayObject* material(int index) const;
    engine::display::DisplayObject* product() const { return _product.get(); }
    void dispose() override;

protected:
    void onTouch(engine::display::TouchEvent& event) override;

private:
    void buildMaterials(engine::display::DisplayObjectContainer& layer);
    void buildProduct(engine::display::DisplayObjectContainer& layer);

    Atlas _atlas;
    float _height;
    float _width;
    data::crew::RecipePage _record;
    bool _hasEnoughCaiLiao = true;
    bool _isTaben = false;
    bool _productMasked = false;
    bool _productIsSkill = false;
    std::string _productName;
    std::vector<engine::core::NodeRef<engine::display::DisplayObject>> _materials;
    engine::core::NodeRef<engine::display::DisplayObject> _product;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _layer;
    engine::core::NodeRef<components::KLButton> _fuse;
    engine::core::Subscriptions _buildSubscriptions;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::skill::xiulian
