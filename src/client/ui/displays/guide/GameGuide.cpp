/*
 * Builds one tutorial overlay in layers and reports the finishing tap to GuideManager. The
 * constructor only stores the step's text and places; initialize asks for the atlas that initUI
 * reads to add the dim layer, circle, arrow and speech. The circle and arrow are also handed to
 * the stage's juggler, which animates them, so dispose takes them off it before the base class
 * cleans up. A touch ending on the circle goes to GuideManager, which removes the overlay and runs
 * the step's finish action.
 */
#include "client/ui/displays/guide/GameGuide.h"

#include <numbers>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/ui/displays/guide/GuideArrow.h"
#include "client/ui/displays/guide/GuideCircle.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Units.h"
#include "client/utils/Constants.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::displays::guide {

using client::common::KLUtil;
using client::utils::Constants;

namespace {

// Without a place of its own the guide character stands this far from the left, this far
// below the middle; the speech box overlaps its right edge and rises above its top, and the
// words sit inside the box.
constexpr float NPC_LEFT = 30;
constexpr float NPC_BELOW_MIDDLE = 40;
constexpr float BOX_OVERLAP = 10;
constexpr float BOX_RISE = 40;
constexpr float WORDS_INSET = 10;
constexpr float WORDS_HEIGHT = 120;

}  // namespace

GameGuide::GameGuide(std::string saidContent, int step, float circleX, float circleY, float circleScale,
                     int arrowDirection, float npcX, float npcY)
    : _saidContent(std::move(saidContent)),
      _step(step),
      _circleX(circleX),
      _circleY(circleY),
      _circleScale(circleScale),
      _arrowDirection(arrowDirection),
      _npcX(npcX),
      _npcY(npcY) {}

GameGuide::~GameGuide() = default;

void GameGuide::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

// Later children are drawn over earlier ones, so the dim layer must come first. It stays touchable
// and catches taps beside the circle, while the arrow, character, speech box and words are made
// untouchable so that they never block a tap where they cover the circle.
void GameGuide::initUI() {
    const Atlas atlas = getAtlas(ATLAS);
    auto dim = std::make_unique<engine::display::Quad>(float(Constants::StageWidth), float(Constants::StageHeight), 0);
    dim->setAlpha(DIM_ALPHA);
    _dim = &addChild(std::move(dim));
    buildCircle(atlas);
    buildArrow(atlas);
    buildSpeech(atlas);
}

void GameGuide::buildCircle(const Atlas& atlas) {
    // Without the atlas or its picture the circle is left out together with its listener, and the
    // other layers are still built.
    if (!atlas || !atlas->getTexture("circle")) return;
    auto circle = std::make_unique<GuideCircle>(atlas->getTexture("circle"));
    // Only the scale is converted; x and y are used as given and place the circle's middle,
    // because GuideCircle sets its pivot there.
    circle->setScale(kit::units::pictureScale(_circleScale));
    circle->setX(_circleX);
    circle->setY(_circleY);
    GuideCircle& shown = addChild(std::move(circle));
    _subscriptions +=
        shown.addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) { onCircleTouch(e); });
    if (engine::display::Stage* s = stage()) {
        // Kept so that stopAnimations can reach the juggler without going through the stage.
        _juggler = &s->juggler();
        s->juggler().add(shown);
    }
    _circle = &shown;
}

void GameGuide::buildArrow(const Atlas& atlas) {
    const kit::Builder build(*this, atlas, _subscriptions);
    auto arrow = std::make_unique<GuideArrow>(build.picture("arrow"));
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    // UP and any unknown direction keep the picture unturned.
    switch (_arrowDirection) {
        case LEFT:
            arrow->setRotation(-quarter);
            break;
        case RIGHT:
            arrow->setRotation(quarter);
            break;
        case DOWN:
            arrow->setRotation(2 * quarter);
            break;
        default:
            break;
    }
    const float w = arrow->width();
    const float h = arrow->height();
    // For a circle at 300, 400 and an arrow with w 60 and h 80, UP gives 270, 320 and DOWN gives
    // 330, 480. DOWN adds where UP subtracts because the half turn swings the picture to the other
    // side of its origin.
    switch (_arrowDirection) {
        case LEFT:
            arrow->setX(_circleX - h);
            arrow->setY(_circleY - h + w);
            break;
        case RIGHT:
            arrow->setX(_circleX + h);
            arrow->setY(_circleY - h + w / 2);
            break;
        case DOWN:
            arrow->setX(_circleX + w / 2);
            arrow->setY(_circleY + h);
            break;
        default:
            arrow->setX(_circleX - w / 2);
            arrow->setY(_circleY - h);
            break;
    }
    arrow->setTouchable(false);
    GuideArrow& shown = addChild(std::move(arrow));
    if (engine::display::Stage* s = stage()) {
        _juggler = &s->juggler();
        s->juggler().add(shown);
    }
    _arrow = &shown;
}

void GameGuide::buildSpeech(const Atlas& atlas) {
    // The guide character's place comes in design pixels.
    const kit::Builder build(*this, atlas, _subscriptions);
    const kit::Size npc = build.regionSize("npc");
    const float npcX = _npcX > 0 ? _npcX : NPC_LEFT;
    float npcY = _npcY;
    // The default height depends on the picture's size, so it is worked out only when the atlas
    // gives one; a place above 0 is kept.
    if (npc.height > 0 && npcY <= 0) npcY = build.position(kit::centreY(0), npc).y + NPC_BELOW_MIDDLE;
    if (engine::display::Image* picture = build.image("npc", npcX, npcY)) {
        picture->setTouchable(false);
        _npc = picture;
    }
    // With the character at x 30 and 200 wide, the box starts at 30 + 200 - 10 = 220 and the words
    // at 230.
    const kit::Box box{npcX + npc.width - BOX_OVERLAP, npcY - BOX_RISE, build.regionSize("text_skin").width, 0};
    engine::display::Image* speech = build.image("text_skin", box.x, box.y);
    // The words are laid out inside the box, so without its picture they are left out too.
    if (!speech) return;
    speech->setTouchable(false);
    _speechBox = speech;
    const kit::TextStyle words{.size = float(FontSize::LITTLE_SMALL()),
                               .color = TEXT_COLOR,
                               .vAlign = engine::display::TextField::VAlign::CENTER,
                               .font = "Verdana"};
    engine::display::TextField& text = build.text(
        _saidContent, {box.x + WORDS_INSET, box.y + WORDS_INSET, box.width - 2 * WORDS_INSET, WORDS_HEIGHT}, words);
    text.setTouchable(false);
    _text = &text;
}

void GameGuide::onCircleTouch(engine::core::Event& event) {
    auto* touch = dynamic_cast<engine::display::TouchEvent*>(&event);
    GuideCircle* circle = _circle.get();
    if (!touch || !circle || !KLUtil::isTouchEnd(*circle, *touch)) return;
    const int step = _step;
    // Finishing disposes this overlay; nothing of it is used afterwards.
    GuideManager::getInstance().finishOneGuide(step);
    ::client::common::sound::SoundPlayer::getInstance().play(::client::common::sound::SoundPlayer::SOUND_BTN_CLICK);
}

void GameGuide::stopAnimations() {
    engine::display::Juggler* juggler = _juggler.get();
    if (!juggler) return;
    if (GuideCircle* circle = _circle.get()) juggler->remove(*circle);
    if (GuideArrow* arrow = _arrow.get()) juggler->remove(*arrow);
}

// A repeated call does nothing. The animations stop first, while the references to the circle and
// arrow can still be followed.
void GameGuide::dispose() {
    if (disposed()) return;
    stopAnimations();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::guide
