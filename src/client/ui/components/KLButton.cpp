/*
 * Adapts the engine's toggle button to the game. The setters scale each skin or icon to the layout
 * and pass it to the base class under its state; a change of state passes through setCurrentState,
 * which adds the sound. The caption is a separate child whose box is taken from the skins, so the
 * up or down skin has to be set before the first setText.
 */
#include "client/ui/components/KLButton.h"

#include "client/FontSize.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

using engine::display::DisplayObject;
using engine::ui::ButtonState;

namespace {

// Null passes through unchanged, so a setter can be given no object.
KLButton::Object scaled(KLButton::Object object) {
    if (object) object->setScale(static_cast<float>(utils::Constants::uiScale()));
    return object;
}

KLButton::Object deaf(KLButton::Object object) {
    if (object) object->setTouchable(false);
    return object;
}

}  // namespace

KLButton::KLButton() { setToggle(true); }

KLButton::~KLButton() = default;

void KLButton::setText(const std::string& text) {
    if (!_txt) {
        // The skin was scaled by its setter, so its width and height are already at layout size.
        // Without an up or down skin the field is 0 x 0; later calls change only its text, never
        // its box.
        const DisplayObject* skin = sizingSkin();
        auto field = std::make_unique<engine::display::TextField>(skin ? skin->width() : 0, skin ? skin->height() : 0,
                                                                  std::string{}, welcome::UIConfig::COMMON_FONT,
                                                                  static_cast<float>(FontSize::H2()), 0xFFFFFE, true);
        field->setHAlign(engine::display::TextField::HAlign::CENTER);
        field->setVAlign(engine::display::TextField::VAlign::CENTER);
        // Captions often come from server records: shown as they are, never as markup.
        field->setMarkup(false);
        field->setTouchable(false);
        _txt = &addChild(std::move(field));
    }
    _txt->setText(text);
}

std::string KLButton::text() const { return _txt ? _txt->text() : std::string{}; }

void KLButton::setTextColor(std::uint32_t color) {
    // A colour given before the first setText is not remembered: the field starts as 0xFFFFFE.
    if (_txt) _txt->setColor(color);
}

void KLButton::setDefaultSkin(Object skin) { setSkin(ButtonState::UP, scaled(std::move(skin))); }
void KLButton::setDownSkin(Object skin) { setSkin(ButtonState::DOWN, scaled(std::move(skin))); }
// The base class is named explicitly because this class's one-argument setIcon hides the
// two-argument one. The icon set here is not tracked in _icon, so icon() does not return it.
void KLButton::setDefaultIcon(Object icon) { engine::ui::Button::setIcon(ButtonState::UP, scaled(std::move(icon))); }
void KLButton::setDisabledSkin(Object skin) { setSkin(ButtonState::DISABLED, scaled(std::move(skin))); }
void KLButton::setDisabledIcon(Object icon) {
    engine::ui::Button::setIcon(ButtonState::DISABLED, scaled(std::move(icon)));
}
void KLButton::setSelectedUpSkin(Object skin) { setSkin(ButtonState::UP_SELECTED, scaled(std::move(skin))); }
void KLButton::setSelectedDownSkin(Object skin) { setSkin(ButtonState::DOWN_SELECTED, scaled(std::move(skin))); }
void KLButton::setSelectedHoverSkin(Object skin) { setSkin(ButtonState::HOVER_SELECTED, scaled(std::move(skin))); }

void KLButton::validateSize() {
    if (DisplayObject* skin = engine::ui::Button::skin(ButtonState::UP)) setSize(skin->width(), skin->height());
}

void KLButton::setCurrentState(ButtonState state) {
    // Compared before the base call, which changes the current state. Setting the down state again
    // is silent, and unselectedState lets a selected button click as well.
    const bool goesDown = state != currentState() && engine::ui::unselectedState(state) == ButtonState::DOWN;
    engine::ui::ToggleButton::setCurrentState(state);
    if (goesDown && hasSound) playClick();
}

void KLButton::playClick() {
    common::sound::SoundPlayer::getInstance().play(common::sound::SoundPlayer::SOUND_BTN_CLICK);
}

void KLButton::setIcon(Object icon) {
    // The kit owns the icon slot: replacing it disposes the previous one.
    _icon.reset();
    if (!icon) {
        engine::ui::Button::setIcon(ButtonState::UP, nullptr);
        return;
    }
    // The reference is taken before ownership moves away. Moving a unique_ptr does not move the
    // object, so it stays valid for _icon.
    DisplayObject& shown = *icon;
    engine::ui::Button::setIcon(ButtonState::UP, deaf(scaled(std::move(icon))));
    _icon = &shown;
}

void KLButton::setDownIcon(Object icon) {
    engine::ui::Button::setIcon(ButtonState::DOWN, deaf(scaled(std::move(icon))));
}

// Only the up and down skins count for size; with neither the result is null, which callers turn
// into 0.
DisplayObject* KLButton::sizingSkin() const {
    if (DisplayObject* up = engine::ui::Button::skin(ButtonState::UP)) return up;
    return engine::ui::Button::skin(ButtonState::DOWN);
}

float KLButton::cWidth() const {
    const DisplayObject* skin = sizingSkin();
    // Two scales apply: a texture 80 wide at layout scale 1.5 in a button scaled by 0.5 gives 80 *
    // 1.5 * 0.5 = 60.
    return skin ? skin->width() * scale() : 0;
}

float KLButton::cHeight() const {
    const DisplayObject* skin = sizingSkin();
    return skin ? skin->height() * scale() : 0;
}

void KLButton::dispose() {
    for (auto s : {ButtonState::UP, ButtonState::DOWN}) setSkin(s, nullptr);
    setIcon(nullptr);
    // _txt is null if no caption was ever set. The own parts go first, and the base class is
    // disposed last.
    if (_txt) removeChild(*_txt, true);
    _txt.reset();
    engine::ui::ToggleButton::dispose();
}

}  // namespace client::ui::components
