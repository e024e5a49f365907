#include "client/ui/displays/pop/GongGaoItemRender.h"

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/welcome/UIConfig.h"
#include "engine/codec/Json.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::pop {

namespace {

using engine::display::TextField;

constexpr float TALL = 8192;
constexpr float TITLE_TOP = 18;
constexpr float BODY_X = 35;

std::string textAt(const engine::codec::Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::unique_ptr<TextField> plainField(float width, const std::string& text, float size, std::uint32_t color) {
    // Laid out in a tall box first, so the text's whole height can be measured.
    auto field = std::make_unique<TextField>(width, TALL, text, welcome::UIConfig::COMMON_FONT, size, color);
    field->setVAlign(TextField::VAlign::TOP);
    field->setWordWrap(true);
    // The operators' texts are shown exactly as written.
    field->setMarkup(false);
    field->setTouchable(false);
    return field;
}

}  // namespace

GongGaoItemRender::GongGaoItemRender(const engine::codec::Json& announcement, const Atlas& atlas) {
    createUI(textAt(announcement, "title"), textAt(announcement, "content"), atlas);
}

GongGaoItemRender::~GongGaoItemRender() = default;

void GongGaoItemRender::createUI(const std::string& title, const std::string& content, const Atlas& atlas) {
    using kit::Builder;
    using kit::StagePixels;
    const float normal = static_cast<float>(FontSize::NORMAL());
    _renderWidth = StagePixels::px(StagePixels::stageSize().width - 90);
    const auto bg = atlas ? atlas->getTexture("bg") : nullptr;
    // At least the background's height as it grows with the screen, and three lines more.
    _baseHeight = StagePixels::px(kit::units::heightRatio(bg ? bg->height() : 0)) + 3 * normal;

    auto titleField = plainField(_renderWidth, title, static_cast<float>(FontSize::H2()), TITLE_COLOR);
    titleField->setHAlign(TextField::HAlign::CENTER);
    titleField->setPosition(0, StagePixels::px(TITLE_TOP));
    titleField->setHeight(titleField->textBounds().y + titleField->textBounds().height);
    const float bodyY = titleField->y() + titleField->height() + StagePixels::px(kit::units::points(3));

    auto body = plainField(_renderWidth - StagePixels::px(kit::units::widthRatio(70)), content, normal, BODY_COLOR);
    body->setHAlign(TextField::HAlign::LEFT);
    body->setPosition(StagePixels::px(BODY_X), bodyY);
    const float textHeight = body->textBounds().y + body->textBounds().height;
    if (bodyY + textHeight > _baseHeight) {
        body->setHeight(textHeight + 2 * normal);
        // The item holds the whole body, so the next one starts below it.
        _renderHeight = bodyY + body->height();
    } else {
        body->setHeight(_baseHeight - bodyY);
        _renderHeight = _baseHeight;
    }
    _title = static_cast<TextField*>(addChildToLayer(std::move(titleField), LAYER_TEXT));
    _body = static_cast<TextField*>(addChildToLayer(std::move(body), LAYER_TEXT));
}

}  // namespace client::ui::displays::pop
