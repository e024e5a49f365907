/*
 * Shows one message in a framed box that floats up and goes away by itself. Reaching the stage
 * triggers the build, which starts the rising tween; its completion calls fadeOut, and that
 * tween's completion removes and disposes the view. Both tweens run on the stage's juggler and
 * call back into this object, so dispose has to take them off before the base class is torn down.
 */
#include "client/ui/displays/pop/SystemNoticeView.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Motion.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::pop {

namespace {

constexpr const char* EASE = "easeInOut";
// How far the notice rises, and the room its frame leaves around the text.
constexpr float RISE = 60;
constexpr float TEXT_ROOM = 20;

}  // namespace

SystemNoticeView::SystemNoticeView(std::string text) : _msg(std::move(text)) { setTouchable(false); }

SystemNoticeView::~SystemNoticeView() = default;

void SystemNoticeView::initialize() {
    VJBaseControl::initialize();
    engine::display::Stage* onStage = stage();
    const kit::Builder view(*this, GameUI::atlas_icon(), _subscriptions);
    const kit::Point at = view.position(kit::centreX(0), {NOTICE_WIDTH, NOTICE_HEHGHT});
    const kit::Box box{at.x, at.y, NOTICE_WIDTH, NOTICE_HEHGHT};
    engine::display::DisplayObject* frame =
        onStage ? view.nine(view.atlas(), "kuangkuang", {10, 10, 80, 30}, box) : nullptr;
    // The frame is null without a stage too, so past this check onStage can be used without
    // another test.
    if (!frame) {
        removeFromParent(true);
        return;
    }
    kit::TextStyle style = kit::styles::onDark();
    style.size = float(FontSize::NORMAL());
    style.wordWrap = true;
    style.markup = false;
    engine::display::TextField& field = view.text(_msg, box, style);
    field.setTouchable(false);
    // The frame grows with the text, with room above and below.
    view.fitTo(field, {box.x, box.y, box.width, kit::textBounds(field).height + TEXT_ROOM});
    // The picture takes over the height just given to the field, so this has to follow fitTo: a
    // text measured 70 high gets a box of 90.
    if (auto* nine = dynamic_cast<engine::display::Scale9Image*>(frame)) nine->setSize(nine->width(), field.height());
    _txt = &field;
    // Frame and text have their final size by now; the tweens that follow move and fade the view
    // as a whole.
    flatten();
    setAlpha(0);
    engine::display::Tween& up = onStage->juggler().tween(*this, RISE_SECONDS, EASE);
    kit::moveBy(up, *this, 0, -RISE).fadeTo(1).onComplete([this] { fadeOut(); });
    _tweenUp = &up;
}

void SystemNoticeView::fadeOut() {
    engine::display::Stage* onStage = stage();
    if (!onStage) return;
    engine::display::Tween& hide = onStage->juggler().tween(*this, FADE_SECONDS, EASE);
    hide.fadeTo(0).onComplete([this] { removeFromParent(true); });
    _tweenHide = &hide;
}

void SystemNoticeView::dispose() {
    if (disposed()) return;
    // The completion callbacks hold a plain this, so no tween may outlive the view.
    if (engine::display::Stage* onStage = stage()) onStage->juggler().removeTweens(*this);
    _tweenUp.reset();
    _tweenHide.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::pop
