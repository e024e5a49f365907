/*
 * Keeps a hint in an input as ordinary text. Only comparison with the hint tells it from typed
 * text, so showHint and typedText need exactly the same string. The text area is built apart from
 * this and starts without a hint.
 */
#include "client/ui/kit/InputHint.h"

#include <memory>
#include <utility>

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputEvents.h"
#include "client/ui/kit/StagePixels.h"
#include "client/welcome/UIConfig.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/TextInput.h"

namespace client::ui::kit {

void showHint(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::string hint,
              bool comesBack) {
    input.setText(hint);
    onFocus(
        input, subscriptions,
        [field = engine::core::NodeRef<engine::ui::TextInput>(&input), hint = std::move(hint), comesBack](bool gained) {
            // The listener holds a node reference, not the input itself, and does nothing once the
            // reference gives null.
            auto* shown = field.get();
            if (!shown) return;
            if (gained && shown->text() == hint) shown->setText("");
            if (!gained && comesBack && shown->text().empty()) shown->setText(hint);
        });
}

std::string typedText(const engine::ui::TextInput& input, std::string_view hint) {
    std::string text = input.text();
    return text == hint ? std::string() : text;
}

engine::ui::TextInput& textArea(const Builder& builder, const InputSpec& spec, const Box& box, std::uint32_t colour) {
    if (spec.skin) builder.skin(spec.skin, box);
    constexpr float INSET = 10;
    auto& area = builder.container().addChild(std::make_unique<engine::ui::TextArea>());
    area.setFontName(welcome::UIConfig::COMMON_FONT);
    area.setFontSize(spec.fontSize > 0 ? spec.fontSize : static_cast<float>(FontSize::NORMAL()));
    area.setColor(colour);
    if (spec.maxChars > 0) area.setMaxChars(spec.maxChars);
    // The skin fills the whole box while the text keeps clear of its edges: a box 200 wide gives
    // an area 180 wide, starting 10 in.
    area.setSize(StagePixels::px(box.width - 2 * INSET), StagePixels::px(box.height - 2 * INSET));
    builder.moveTo(area, at(box.x + INSET, box.y + INSET));
    return area;
}

}  // namespace client::ui::kit
