// Drives a one-line input and a text area with what a player and an input method can send:
// typed text (any bytes, broken UTF-8 included), compositions with any cursor, editing keys,
// taps anywhere, limits and character patterns changed on the way, and a redraw after each
// step so that caret placement and scrolling run on every state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Graveyard.h"
#include "engine/display/Stage.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/TextInput.h"

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool done() const { return at >= size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string_view slice() {
        std::size_t n = byte() % 24;
        if (n > size - at) n = size - at;
        std::string_view s(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return s;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::ui::TextEditor;
    static engine::display::Stage stage(640, 960);
    stage.removeAllChildren();
    Reader in{data, size};
    auto& input = in.byte() % 2 ? stage.addChild(std::make_unique<engine::ui::TextArea>())
                                : stage.addChild(std::make_unique<engine::ui::TextInput>());
    input.setSize(float(in.byte() % 200 + 1), float(in.byte() % 120 + 1));
    input.setPosition(10, 10);
    engine::testing::validateAll(stage);
    input.setFocus();
    for (int steps = 0; !in.done() && steps < 200; ++steps) {
        switch (in.byte() % 9) {
            case 0:
                input.typeText(in.slice());
                break;
            case 1: {
                const std::size_t cursor = in.byte();
                input.compose(in.slice(), cursor);
                break;
            }
            case 2: {
                const std::uint8_t k = in.byte();
                input.pressKey(static_cast<TextEditor::Key>(k % 7), k & 0x80);
                break;
            }
            case 3:
                input.setText(in.slice());
                break;
            case 4:
                input.setMaxChars(in.byte() % 16);
                break;
            case 5:
                input.setRestrict(in.slice());
                break;
            case 6:
                input.setDisplayAsPassword(in.byte() & 1);
                break;
            case 7: {
                const float x = float(in.byte()), y = float(in.byte());
                engine::testing::tapAt(stage, {x, y});
                break;
            }
            default:
                input.setFontSize(float(in.byte() % 40));
                break;
        }
        engine::testing::validateAll(stage);
    }
    (void)input.displayText();
    stage.removeAllChildren();
    engine::core::Graveyard::instance().flush();  // what the frame's end would free
    return 0;
}
