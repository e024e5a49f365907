#pragma once

#include <string>

#include "client/ui/common/layerScrollController/LayerElementBase.h"
#include "engine/codec/JsonFwd.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

// One announcement in the announcements list: its title centred over its body. The item is at
// least as high as the region "bg" of the atlas plus three lines; a longer body makes it grow
// to hold the whole body. Both texts come from the operators' file and are shown as they are.
class GongGaoItemRender final : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";
    static constexpr std::uint32_t TITLE_COLOR = 0x4D2E18;
    static constexpr std::uint32_t BODY_COLOR = 0x824700;

    GongGaoItemRender(const engine::codec::Json& announcement, const Atlas& atlas);
    ~GongGaoItemRender() override;

    engine::display::TextField* titleField() const { return _title.get(); }
    engine::display::TextField* bodyField() const { return _body.get(); }
    // The height of the item before a long body makes it grow.
    float baseHeight() const { return _baseHeight; }

protected:
    std::vector<std::string> layerNames() const override { return {LAYER_BG, LAYER_TEXT}; }

private:
    void createUI(const std::string& title, const std::string& content, const Atlas& atlas);

    float _baseHeight = 0;
    engine::core::NodeRef<engine::display::TextField> _title;
    engine::core::NodeRef<engine::display::TextField> _body;
};

}  // namespace client::ui::displays::pop
