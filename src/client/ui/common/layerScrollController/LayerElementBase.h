#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/common/layerScrollController/ILayerElement.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::common::layerScrollController {

// The base element: a builder that files its display objects under layer names and is then
// added to a LayerScrollContainer, which shows them in its shared layers. The element itself is
// never shown; it keeps its data, its touch handlers and its size.
//
// The per-layer lists are made from the concrete class's names on the first filing, so a class
// files its content once it is fully constructed (KLLayerElementRender::make does that).
class LayerElementBase : public engine::display::Sprite, public ILayerElement {
public:
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    LayerElementBase();
    ~LayerElementBase() override;

    engine::display::Point position() const override { return {x(), y()}; }
    // Each class builds its list once and returns it unchanged afterwards.
    const std::vector<std::string>& getLayerNames() override;
    std::optional<std::vector<engine::display::DisplayObject*>> getChildrenByName(std::string_view name) override;
    engine::display::DisplayObject* addChildToLayer(std::unique_ptr<engine::display::DisplayObject> object,
                                                    std::string_view name) override;
    std::vector<std::unique_ptr<engine::display::DisplayObject>> takeChildrenByName(std::string_view name) override;
    void giveBackChildren(std::string_view name,
                          std::vector<std::unique_ptr<engine::display::DisplayObject>> objects) override;
    LayerScrollContainer* layerScrollContainer() const override;
    void setLayerScrollContainer(LayerScrollContainer* container) override;
    void dispose() override;

    float renderHeight() const { return _renderHeight; }
    float renderWidth() const { return _renderWidth; }
    // The size its list places it by, in the list's (stage) pixels.
    void setRenderSize(float width, float height) {
        _renderWidth = width;
        _renderHeight = height;
    }

    // A non-touchable image of the atlas region, at design pixels (MXY) or stage pixels (XY),
    // scaled; returned, not filed. Null when the atlas lacks the region.
    static std::unique_ptr<engine::display::Image> addStaticImageMXY(const Atlas& atlas, std::string_view name,
                                                                     float mx = 0, float my = 0, float scaleX = 1,
                                                                     float scaleY = 1);
    static std::unique_ptr<engine::display::Image> addStaticImageXY(const Atlas& atlas, std::string_view name,
                                                                    float x = 0, float y = 0, float scaleX = 1,
                                                                    float scaleY = 1);
    // One layer per icon sheet: "layerRI_" + i; equipment and skill icons on three sheets
    // (id mod 3), faces on ten (id mod 10).
    static std::string getLayerIconNameByIndex(long long i);
    static std::string getEquipIconLayerIconNameById(long long id);
    static std::string getSkillIconLayerIconNameById(long long id);
    static std::string getFaceLayerIconNameById(long long id);

protected:
    // The concrete class's layer names, in drawing order.
    virtual std::vector<std::string> layerNames() const = 0;

    float _renderHeight = 0;
    float _renderWidth = 0;

private:
    struct Filed {
        std::string name;
        std::vector<engine::core::NodeRef<engine::display::DisplayObject>> all;  // in filing order
        std::vector<std::unique_ptr<engine::display::DisplayObject>> held;       // not yet in a layer
    };
    Filed* filed(std::string_view name);

    std::vector<std::string> _vecLayerNames;
    bool _namesBuilt = false;
    std::vector<Filed> _vecLayerDobjs;
    engine::core::NodeRef<LayerScrollContainer> _layerScrollContainer;
};

}  // namespace client::ui::common::layerScrollController
