#pragma once

#include <string>
#include <vector>

#include "client/ui/common/layerScrollController/LayerElementBase.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::setting {

// One help topic: its name over a paragraph, on a row of fixed height. A paragraph longer
// than the row ends with an ellipsis on the last line that fits; the row takes no touches.
class HelpItemRender final : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";
    static constexpr std::uint32_t CONTENT_COLOR = 0x442E13;

    struct Record {
        std::string name;
        std::string content;
    };

    HelpItemRender(const Record& record, const Atlas& atlas);
    ~HelpItemRender() override;

    // The game's help topics, in the order they are listed.
    static const std::vector<Record>& GetHelpItemDatas();

    engine::display::TextField* titleField() const { return _title.get(); }
    engine::display::TextField* contentField() const { return _content.get(); }

protected:
    std::vector<std::string> layerNames() const override { return {LAYER_BG, LAYER_TEXT}; }

private:
    engine::core::NodeRef<engine::display::TextField> _title;
    engine::core::NodeRef<engine::display::TextField> _content;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::setting
