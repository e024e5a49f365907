#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/ui/common/layerScrollController/LayerElementBase.h"
#include "client/ui/components/TouchTap.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"
#include "engine/ui/ListCollection.h"

namespace engine::display {
class TouchEvent;
}

namespace client::ui::components {

// The base of list elements that show game items in a LayerScrollContainer: a standard set of
// layers, the standard item icon of any item id (frame, picture and marks, each filed under the
// layer that batches best), text fields and icon labels, and tap detection on its objects.
// Element classes build their content in initUI(); make() constructs one and builds it, so
// that the class's own layer names and initUI are in force. Every atlas an element uses must
// be loaded already. Texts are shown as they are, never as markup.
class KLLayerElementRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_ATLAS = "layerAtlas";
    static constexpr const char* LAYER_ITEM_BG = "layerItemBg";
    static constexpr const char* LAYER_GAME_ICON = "gameIcon";
    static constexpr const char* LAYER_TEXT = "layerText";
    static constexpr float TAP_LIMIT = 10;

    // The optional keys of a text's style.
    struct Style {
        std::optional<float> width;   // 150
        std::optional<float> height;  // 40
        std::optional<int> size;      // 5 points
        std::optional<std::uint32_t> color;
        std::optional<engine::display::TextField::VAlign> vAlign;
        std::optional<engine::display::TextField::HAlign> hAlign;
        std::optional<bool> bold;
        std::optional<std::string> fontName;
    };

    template <class T, class... Args>
    static std::unique_ptr<T> make(Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        element->initUI();
        return element;
    }

    explicit KLLayerElementRender(engine::ui::ListItem data = {});
    ~KLLayerElementRender() override;

    virtual void initUI() {}

    // The item icon of an id (-1 gold, -2 silver, else by icon type) at whole stage pixels;
    // returns the frame, else the picture, else null.
    engine::display::DisplayObject* addItemIcon(long long id, int poolId, int iconType = 0, int x = 0, int y = 0);
    static int getIconType(long long itemId);
    engine::display::TextField* addTextField(const std::string& text, float x, float y, const Style& style = {});
    engine::display::TextField* addIconLabel(std::string_view iconName, const std::string& text, float x, float y,
                                             Style style = {}, const Atlas& atlas = nullptr, float scale = 1);
    // Sends the object's touches to the tap detector.
    void attachTap(engine::display::DisplayObject& object);
    void fmTouchEventHandle(engine::display::TouchEvent& event);

    float iconWidth() const { return _iconWidth; }
    float iconHeight() const { return _iconHeight; }
    int touchPointID() const { return _tap.touchPointID; }
    template <class T>
    std::shared_ptr<const T> dataAs() const {
        return engine::ui::itemAs<T>(_data);
    }

    // Also follows the container's scrolling: a touch during which the list moved is no tap.
    void setLayerScrollContainer(common::layerScrollController::LayerScrollContainer* container) override;
    void dispose() override;

protected:
    std::vector<std::string> layerNames() const override;
    // A tap; the event's current target is the object the detector is attached to.
    virtual void onTouch(engine::display::TouchEvent&) {}

    engine::ui::ListItem _data;
    Atlas atlas;
    float _iconHeight = 0;
    float _iconWidth = 0;

private:
    TouchTap _tap{TAP_LIMIT, TAP_LIMIT};
    engine::core::Connection _containerScroll;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::components
