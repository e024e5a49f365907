/*
 * Builds a card from stacked sprites and takes it once from face down to face up. While it is face
 * down, pulse restarts itself from its own tween's completion; setData ends that, fills the face
 * or the pick layer and hands over to turn, or to showFace in replay. _faceDown goes false as soon
 * as the prize is given, while faceShown becomes true only when showFace swaps the back for the
 * face.
 */
#include "client/ui/components/KLLootChipCell.h"

#include <utility>

#include "client/ui/GameUI.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::components {

namespace {

constexpr const char* EASE = "easeInOut";
constexpr float CAPTION_GAP = 15;
constexpr float CAPTION_WIDTH = 120;
constexpr float CAPTION_HEIGHT = 90;
constexpr double PULSE_LOW = 0.98;
constexpr double PULSE_HIGH = 1.02;

}  // namespace

KLLootChipCell::KLLootChipCell(kit::Builder::Atlas atlas) : _atlas(std::move(atlas)) {
    const kit::Builder card(*this, _atlas, _subscriptions, kit::Box{0, 0, SIZE, SIZE});
    auto& body = card.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _body = &body;
    const kit::Builder inside(body, _atlas, _subscriptions, kit::Box{0, 0, SIZE, SIZE});
    auto& face = inside.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _face = &face;
    kit::Builder(face, GameUI::atlas_icon(), _subscriptions, kit::Box{0, 0, SIZE, SIZE})
        .image("chengBian", kit::centre());
    // Lies between the face and the back, so what setData puts here stays under the back until
    // showFace hides it.
    _pickLayer = &inside.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _back = inside.image("rotate_img", kit::centre());
    face.setVisible(false);
    // The body turns about its centre.
    const float half = face.width() > 0 ? face.width() / 2 : 0;
    // Pivot and position move by the same amount, so the body stays in place: a face 100 wide
    // gives a pivot of 50, 50 and shifts the body by 50 both ways. A face without width leaves
    // both unchanged.
    body.setPivotX(half);
    body.setPivotY(half);
    body.setX(body.x() + half);
    body.setY(body.y() + half);
    body.setTouchable(true);
    kit::TextStyle style = kit::styles::rowText();
    style.color = 0x000000;
    style.markup = false;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    // The caption is wider than the card, so it starts at x = (100 - 120) / 2 = -10 to sit
    // centred, at y = 100 + 15 = 115.
    _text =
        &card.text("", kit::Box{(SIZE - CAPTION_WIDTH) / 2, SIZE + CAPTION_GAP, CAPTION_WIDTH, CAPTION_HEIGHT}, style);
    _text->setTouchable(false);
    _text->setVisible(false);
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStageHook(); });
}

KLLootChipCell::~KLLootChipCell() = default;

bool KLLootChipCell::faceShown() const {
    const auto* face = _face.get();
    return face && face->visible();
}

void KLLootChipCell::onAddedToStageHook() {
    if (_faceDown) pulse();
}

void KLLootChipCell::pulse() {
    auto* body = _body.get();
    engine::display::Stage* onStage = stage();
    if (!body || !onStage || !_faceDown) return;
    // Removing the running tween keeps a single pulse going when the card is added to the stage
    // again.
    onStage->juggler().removeTweens(*body);
    // Starts false, so the first pulse grows to 1.02, the next shrinks to 0.98, and so on.
    _growing = !_growing;
    onStage->juggler().tween(*body, PULSE_SECONDS, EASE).scaleTo(_growing ? PULSE_HIGH : PULSE_LOW).onComplete([this] {
        pulse();
    });
}

void KLLootChipCell::stopPulse() {
    auto* body = _body.get();
    if (!body) return;
    if (engine::display::Stage* onStage = stage()) onStage->juggler().removeTweens(*body);
    // The pulse can stop at any scale between its limits; the turn has to start from exactly 1.
    body->setScaleX(1);
    body->setScaleY(1);
}

void KLLootChipCell::setData(std::unique_ptr<engine::display::DisplayObject> icon, const std::string& text, bool picked,
                             bool replay) {
    auto* body = _body.get();
    if (!body || !_faceDown) return;
    // Cleared before anything else: a second setData returns early, and pulse no longer restarts.
    _faceDown = false;
    _picked = picked;
    body->setTouchable(false);
    auto* layer = picked ? static_cast<engine::display::Sprite*>(_pickLayer.get()) : _face.get();
    if (layer) {
        const kit::Builder on(*layer, GameUI::atlas_icon(), _subscriptions, kit::Box{0, 0, SIZE, SIZE});
        if (picked) on.image("selected", kit::centre());
        if (icon) {
            auto& placed = on.add(std::move(icon), kit::centre());
            // Mirrored, so that it reads the right way once the card has turned over.
            if (!replay) {
                placed.setScaleX(-placed.scaleX());
                // A negative scale draws leftwards from x. With its pivot at 0, an icon 60 wide at
                // x 20 would cover -40 to 20; moved to x 80 it covers 20 to 80 again.
                placed.setX(placed.x() + placed.width());
            }
        }
    }
    setText(text);
    // Has to come before turn, since it removes every tween of the body and would take the turn
    // with it.
    stopPulse();
    if (replay)
        showFace();
    else
        turn(picked);
}

void KLLootChipCell::setText(const std::string& text) {
    _caption = text;
    if (auto* field = _text.get()) field->setText(text);
}

void KLLootChipCell::turn(bool picked) {
    auto* body = _body.get();
    engine::display::Stage* onStage = stage();
    // Without a stage there is no juggler to run the tween, so the face is shown at once.
    if (!body || !onStage) {
        showFace();
        return;
    }
    // Going from 1 to -1, the width passes through 0 halfway, at 0.25 seconds, where the card is
    // edge-on and the swap to the face goes unnoticed.
    auto& tween = onStage->juggler().tween(*body, TURN_SECONDS, EASE).animate("scaleX", -1);
    auto* turning = &tween;
    tween.onUpdate([this, turning] {
        if (turning->currentTime() > TURN_SECONDS / 2 && !faceShown()) showFace();
    });
    tween.onComplete([this, picked] {
        // Covers a turn in which no update fell between the halfway point and the end.
        if (!faceShown()) showFace();
        auto* layer = _pickLayer.get();
        if (!picked || !layer) return;
        const kit::Builder on(*layer, GameUI::atlas_icon(), _subscriptions, kit::Box{0, 0, SIZE, SIZE});
        if (auto* tick = on.image("check", kit::bottomRight())) {
            // The body now stands at scaleX -1, so the tick is mirrored like the icon in order to
            // read the right way.
            tick->setScaleX(-tick->scaleX());
            tick->setX(tick->x() + tick->width());
            _tick = tick;
        }
    });
}

void KLLootChipCell::showFace() {
    if (auto* face = _face.get()) face->setVisible(true);
    if (auto* back = _back.get()) back->setVisible(false);
    if (auto* field = _text.get()) field->setVisible(true);
}

void KLLootChipCell::dispose() {
    // Both tweens call back into this card, so they are removed while the stage can still be
    // reached.
    if (auto* body = _body.get(); body && stage()) stage()->juggler().removeTweens(*body);
    _subscriptions.clear();
    Sprite::dispose();
}

}  // namespace client::ui::components
