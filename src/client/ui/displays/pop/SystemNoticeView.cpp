#include "client/ui/displays/pop/SystemNoticeView.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::pop {

namespace {

using engine::display::TextField;

constexpr const char* EASE = "easeInOut";

}  // namespace

SystemNoticeView::SystemNoticeView(std::string text) : _msg(std::move(text)) { setTouchable(false); }

SystemNoticeView::~SystemNoticeView() = default;

void SystemNoticeView::initialize() {
    VJBaseControl::initialize();
    const Atlas& atlas = GameUI::atlas_icon();
    engine::display::Stage* onStage = stage();
    auto box = atlas ? client::common::KLUtil::getScale9Image("kuangkuang", atlas, {10, 10, 80, 30}) : nullptr;
    if (!box || !onStage) {
        removeFromParent(true);
        return;
    }
    const float scale = static_cast<float>(utils::Constants::uiScale());
    const float width = NOTICE_WIDTH * scale;
    const float x = std::floor((static_cast<float>(utils::Constants::StageWidth) - width) / 2);
    auto field = std::make_unique<TextField>(width, NOTICE_HEHGHT * scale, _msg, welcome::UIConfig::COMMON_FONT,
                                             static_cast<float>(FontSize::NORMAL()), 0xFFFFFF, true);
    field->setHAlign(TextField::HAlign::CENTER);
    field->setVAlign(TextField::VAlign::CENTER);
    field->setMarkup(false);
    field->setTouchable(false);
    const float height = field->textBounds().height + 20 * scale;
    field->setHeight(height);
    field->setX(x);
    box->setSize(width, height);
    box->setX(x);
    addChild(std::move(box));
    _txt = &addChild(std::move(field));
    flatten();
    setAlpha(0);
    engine::display::Tween& up = onStage->juggler().tween(*this, RISE_SECONDS, EASE);
    up.animate("y", y() - 60 * scale).fadeTo(1).onComplete([this] { fadeOut(); });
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
    if (engine::display::Stage* onStage = stage()) onStage->juggler().removeTweens(*this);
    _tweenUp.reset();
    _tweenHide.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::pop
