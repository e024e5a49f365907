#include "client/ui/displays/pop/GongGaoItemRender.h"

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/LayerParts.h"
#include "client/ui/kit/StageBox.h"
#include "client/ui/kit/TextBounds.h"
#include "client/ui/kit/Units.h"
#include "engine/codec/Json.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

namespace {

using engine::display::TextField;

constexpr float TALL = 8192;
constexpr float TITLE_TOP = 18;
constexpr float BODY_X = 35;
// The item is this much narrower than the stage.
constexpr float MARGIN = 90;

std::string textAt(const engine::codec::Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The operators' texts are shown exactly as written.
kit::TextStyle plain(float size, std::uint32_t color, TextField::HAlign align) {
    return {.size = size, .color = color, .hAlign = align, .markup = false};
}

// The box's height shrunk to the bottom of the text laid out in it.
float textHeight(const TextField& field) {
    const kit::Box text = kit::textBounds(field);
    return text.y + text.height;
}

}  // namespace

GongGaoItemRender::GongGaoItemRender(const engine::codec::Json& announcement, const Atlas& atlas) {
    createUI(textAt(announcement, "title"), textAt(announcement, "content"), atlas);
}

GongGaoItemRender::~GongGaoItemRender() = default;

void GongGaoItemRender::createUI(const std::string& title, const std::string& content, const Atlas& atlas) {
    const float width = kit::stageBox().width - MARGIN;
    engine::core::Subscriptions none;
    kit::LayerParts parts(*this, atlas, none, {width, 0});
    const kit::TextStyle bodyStyle = plain(static_cast<float>(FontSize::NORMAL()), BODY_COLOR, TextField::HAlign::LEFT);
    const float line = kit::fontHeight(bodyStyle);
    // At least the background's height as it grows with the screen, and three lines more.
    const float base = kit::units::heightRatio(parts->regionSize("bg").height) + 3 * line;

    // Each text is laid out in a tall box first, so that its whole height can be measured.
    auto& titleField = parts->text(title, {0, TITLE_TOP, width, TALL},
                                   plain(static_cast<float>(FontSize::H2()), TITLE_COLOR, TextField::HAlign::CENTER));
    const float titleHeight = textHeight(titleField);
    parts->fitTo(titleField, {0, TITLE_TOP, width, titleHeight});
    const float bodyY = TITLE_TOP + titleHeight + kit::units::points(3);

    const float bodyWidth = width - kit::units::widthRatio(70);
    auto& body = parts->text(content, {BODY_X, bodyY, bodyWidth, TALL}, bodyStyle);
    const float bodyText = textHeight(body);
    // A long body makes the item grow to hold all of it, so that the next one starts below it.
    const bool grows = bodyY + bodyText > base;
    const float bodyHeight = grows ? bodyText + 2 * line : base - bodyY;
    parts->fitTo(body, {BODY_X, bodyY, bodyWidth, bodyHeight});
    const kit::DesignSize size{width, grows ? bodyY + bodyHeight : base};
    setRenderSize(size.stageWidth(), size.stageHeight());
    _baseHeight = kit::DesignSize{width, base}.stageHeight();

    titleField.setTouchable(false);
    body.setTouchable(false);
    _title = &titleField;
    _body = &body;
    parts.file(LAYER_TEXT);
}

}  // namespace client::ui::displays::pop
