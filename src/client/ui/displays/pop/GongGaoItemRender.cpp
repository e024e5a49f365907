#include "client/ui/displays/pop/GongGaoItemRender.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/codec/Json.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::pop {

namespace {

using engine::display::TextField;
using utils::Constants;

constexpr float TALL = 8192;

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
    const float scale = static_cast<float>(Constants::uiScale());
    const float normal = static_cast<float>(FontSize::NORMAL());
    _renderWidth = static_cast<float>(Constants::StageWidth) - 90 * scale;
    const auto bg = atlas ? atlas->getTexture("bg") : nullptr;
    const float regionHeight = bg ? bg->height() : 0;
    _baseHeight = regionHeight * static_cast<float>(Constants::RationScreenHeight) + 3 * normal;

    auto titleField = plainField(_renderWidth, title, static_cast<float>(FontSize::H2()), TITLE_COLOR);
    titleField->setHAlign(TextField::HAlign::CENTER);
    titleField->setPosition(0, 18 * scale);
    titleField->setHeight(titleField->textBounds().y + titleField->textBounds().height);
    const float bodyY =
        titleField->y() + titleField->height() + static_cast<float>(client::common::KLUtil::numberDPITransPC(3));

    auto body =
        plainField(_renderWidth - 70 * static_cast<float>(Constants::RationScreenWidth), content, normal, BODY_COLOR);
    body->setHAlign(TextField::HAlign::LEFT);
    body->setPosition(35 * scale, bodyY);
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
