#include "client/ui/displays/guide/GameGuide.h"

#include <numbers>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/sound/SoundPlayer.h"
#include "client/ui/displays/guide/GuideArrow.h"
#include "client/ui/displays/guide/GuideCircle.h"
#include "client/ui/displays/guide/GuideManager.h"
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
float layoutScale() { return float(Constants::uiScale()); }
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
    if (!atlas || !atlas->getTexture("circle")) return;
    auto circle = std::make_unique<GuideCircle>(atlas->getTexture("circle"));
    circle->setScale(_circleScale * layoutScale());
    circle->setX(_circleX);
    circle->setY(_circleY);
    GuideCircle& shown = addChild(std::move(circle));
    _subscriptions +=
        shown.addEventListener(engine::display::EventType::TOUCH, [this](engine::core::Event& e) { onCircleTouch(e); });
    if (engine::display::Stage* s = stage()) {
        _juggler = &s->juggler();
        s->juggler().add(shown);
    }
    _circle = &shown;
}

void GameGuide::buildArrow(const Atlas& atlas) {
    auto arrow = std::make_unique<GuideArrow>(KLUtil::getImage("arrow", atlas));
    constexpr float quarter = std::numbers::pi_v<float> / 2;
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
    const float s = layoutScale();
    auto npc = KLUtil::getImage("npc", atlas);
    float npcX = _npcX > 0 ? _npcX : 30 * s;
    float npcY = _npcY;
    float npcWidth = 0;
    if (npc) {
        npc->setScale(s);
        npc->setTouchable(false);
        npcWidth = npc->width();
        if (npcY <= 0) npcY = (float(Constants::StageHeight) - npc->height()) / 2 + 40 * s;
        npc->setX(npcX);
        npc->setY(npcY);
        _npc = &addChild(std::move(npc));
    }
    auto box = KLUtil::getImage("text_skin", atlas);
    if (!box) return;
    box->setScale(s);
    box->setTouchable(false);
    box->setX(npcX + npcWidth - 10 * s);
    box->setY(npcY - 40 * s);
    const float boxX = box->x();
    const float boxY = box->y();
    const float boxWidth = box->width();
    _speechBox = &addChild(std::move(box));
    auto text = std::make_unique<engine::display::TextField>(boxWidth - 20 * s, 120 * s, _saidContent, "Verdana",
                                                             float(FontSize::LITTLE_SMALL()), TEXT_COLOR);
    text->setHAlign(engine::display::TextField::HAlign::LEFT);
    text->setVAlign(engine::display::TextField::VAlign::CENTER);
    text->setX(boxX + 10 * s);
    text->setY(boxY + 10 * s);
    text->setTouchable(false);
    _text = &addChild(std::move(text));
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

void GameGuide::dispose() {
    if (disposed()) return;
    stopAnimations();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::guide
