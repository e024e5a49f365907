#include "client/ui/kit/Countdown.h"

#include <cstdio>

#include "client/ui/UiStage.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

namespace client::ui::kit {

Countdown::Countdown(std::string prefix, long long seconds, CountdownSpec spec)
    : engine::display::TextField(Builder::px(spec.size.width), Builder::px(spec.size.height), {}, spec.style.font,
                                 spec.style.size, spec.style.color, spec.style.bold),
      _prefix(std::move(prefix)),
      _format(spec.format),
      _onZero(std::move(spec.onZero)) {
    setHAlign(spec.style.hAlign);
    setVAlign(spec.style.vAlign);
    setWordWrap(false);
    setMarkup(spec.style.markup);
    setSeconds(seconds);
}

Countdown::~Countdown() { stop(); }

std::string Countdown::format(long long seconds, TimeFormat format) {
    if (seconds < 0) seconds = 0;
    char text[32];
    switch (format) {
        case TimeFormat::HMS:
            std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
            break;
        case TimeFormat::MS:
            std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
            break;
        case TimeFormat::SECONDS:
            std::snprintf(text, sizeof text, "%lld", seconds);
            break;
    }
    return text;
}

void Countdown::setSeconds(long long seconds) {
    stop();
    _seconds = seconds > 0 ? seconds : 0;
    show();
    if (_seconds == 0) return;
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    auto& call = stage->juggler().delayCall(*this, [this] { tick(); }, 1.0);
    call.setRepeatCount(0);
    _tick = &call;
}

void Countdown::setPrefix(std::string prefix) {
    _prefix = std::move(prefix);
    show();
}

void Countdown::tick() {
    if (_seconds > 0) --_seconds;
    show();
    if (_seconds > 0) return;
    stop();
    if (_onZero) _onZero();
}

void Countdown::show() { setText(_prefix + format(_seconds, _format)); }

void Countdown::stop() {
    engine::display::DelayedCall* call = _tick.get();
    _tick.reset();
    if (!call) return;
    if (engine::display::Stage* stage = UiStage::get()) stage->juggler().remove(*call);
}

void Countdown::dispose() {
    stop();
    engine::display::TextField::dispose();
}

}  // namespace client::ui::kit
