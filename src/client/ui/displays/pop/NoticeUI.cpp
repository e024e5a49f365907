#include "client/ui/displays/pop/NoticeUI.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerCallback.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/message/MessageChat.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Ticker.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Utf8.h"

namespace client::ui::displays::pop {

namespace {

using engine::display::TextField;
using net::data::message::MessageChat;

// The clipping area starts this far in from the strip's left and half as far from its top.
constexpr float CLIP_INSET = 10;
// How far the texts move each frame.
constexpr float STEP = 2;

// The text's length in 16-bit units, as the cut rule counts it.
std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) units += engine::display::Utf8::next(text, pos) >= 0x10000 ? 2 : 1;
    return units;
}

// The byte offset after the whole characters that fit in `units` 16-bit units; at least one
// character, so a cut always moves on.
std::size_t cutOffset(std::string_view text, std::size_t units) {
    std::size_t pos = 0, taken = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::size_t width = engine::display::Utf8::next(text, next) >= 0x10000 ? 2 : 1;
        if (taken + width > units && pos > 0) break;
        taken += width;
        pos = next;
        if (taken >= units) break;
    }
    return pos;
}

std::unique_ptr<TextField> noticeField(float width) {
    auto field =
        std::make_unique<TextField>(width, static_cast<float>(FontSize::NORMAL()) * 1.5f, "",
                                    welcome::UIConfig::COMMON_FONT, static_cast<float>(FontSize::NORMAL()), 0xFFFFFF);
    field->setHAlign(TextField::HAlign::LEFT);
    field->setVAlign(TextField::VAlign::TOP);
    field->setWordWrap(false);
    // Broadcast texts come from the server: shown exactly as they are.
    field->setMarkup(false);
    field->setTouchable(false);
    return field;
}

}  // namespace

NoticeUI::NoticeUI() : UIWindow(-1) {}

NoticeUI::~NoticeUI() = default;

const data::PageClass& NoticeUI::pageClass() {
    static const data::PageClass cla = data::PageClass::of<NoticeUI>("NoticeUI");
    return cla;
}

engine::display::TextField* NoticeUI::txt1() const { return _txt1.get(); }
engine::display::TextField* NoticeUI::txt2() const { return _txt2.get(); }

void NoticeUI::initialize() {
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void NoticeUI::initUI() {
    UIWindow::initUI();
    const kit::Builder strip(*this, getAtlas(ATLAS), _subscriptions);
    const kit::Size bg = strip.regionSize("notice_bg");
    const kit::Box box{0, 0, strip.width(), bg.height > 0 ? bg.height : 40};
    setBg(strip.skin(kit::picture("notice_bg"), box));
    // The clipping area reaches the background's right end; the texts enter from under the
    // right cap, a third of the strip apart.
    const kit::Ticker run = kit::ticker(strip, {CLIP_INSET, CLIP_INSET / 2, box.width - CLIP_INSET, box.height},
                                        {.enter = box.width, .step = STEP, .gap = box.width / 3});
    _bgWidth = run.enter;
    _speed = run.step;
    _gap = run.gap;
    const float fieldWidth = static_cast<float>(std::min<double>(_bgWidth, NOTICE_MAX_WIDTH));
    _txt1 = &run.pane.container().addChild(noticeField(fieldWidth));
    _txt2 = &run.pane.container().addChild(noticeField(fieldWidth));
    strip.within(box).image("notice_bg_right", kit::topRight());
    start();
}

void NoticeUI::addNotice(Message msg) {
    if (!msg) return;
    if (msg->rightNow)
        _notices.push_front(std::move(msg));
    else
        _notices.push_back(std::move(msg));
    if (inStage() && atlasLoadComplete()) start();
}

NoticeUI::Message NoticeUI::take(TextField& field, double& width) {
    if (_notices.empty()) {
        field.setText("");
        width = _bgWidth;
        return nullptr;
    }
    Message msg = std::move(_notices.front());
    _notices.pop_front();
    std::string text = msg->message.value_or("");
    double w = client::common::KLUtil::getTextWidth(text);
    if (w > NOTICE_MAX_WIDTH) {
        const auto pieces = static_cast<std::size_t>(std::ceil(w / NOTICE_MAX_WIDTH));
        const std::size_t cut = cutOffset(text, utf16Length(text) / pieces);
        auto rest = std::make_shared<MessageChat>();
        rest->err = msg->err;
        rest->name = msg->name;
        rest->position = msg->position;
        rest->rightNow = msg->rightNow;
        rest->vip = msg->vip;
        rest->connected = true;
        rest->message = text.substr(cut);
        text.resize(cut);
        _notices.push_front(std::move(rest));
        w = client::common::KLUtil::getTextWidth(text);
    }
    field.setWidth(static_cast<float>(std::min(w, NOTICE_MAX_WIDTH)));
    field.setText(std::move(text));
    width = w;
    return msg;
}

void NoticeUI::takeBehind(TextField& field, double& width, const TextField& other, double otherWidth) {
    const Message msg = take(field, width);
    if (msg && msg->connected)
        field.setX(other.x() + other.textBounds().width);
    else
        field.setX(other.x() + static_cast<float>(otherWidth) + noticeGap());
}

void NoticeUI::start() {
    TextField* one = _txt1.get();
    TextField* two = _txt2.get();
    if (_notices.empty() || _isStart || !one || !two) return;
    _isStart = true;
    take(*one, _w1);
    one->setX(_bgWidth);
    takeBehind(*two, _w2, *one, _w1);
    if (!_frame.connected())
        _frame = addEventListener(engine::display::EventType::ENTER_FRAME, [this](engine::core::Event&) { onFrame(); });
}

void NoticeUI::step(TextField& field, double& width, const TextField& other, double otherWidth) {
    // A field that has just jumped behind the other does not move in this frame.
    if (field.x() <= -static_cast<float>(width))
        takeBehind(field, width, other, otherWidth);
    else
        field.setX(field.x() - speed());
}

void NoticeUI::onFrame() {
    TextField* one = _txt1.get();
    TextField* two = _txt2.get();
    if (!one || !two) return;
    step(*one, _w1, *two, _w2);
    step(*two, _w2, *one, _w1);
    // A notice whose text is empty reads like an empty stretch: the strip stops only once
    // nothing waits either, so no notice is left queued on an idle strip.
    if (!one->text().empty() || !two->text().empty() || !_notices.empty()) return;
    _isStart = false;
    _frame.disconnect();
    data::NoticeDataManager& notices = *croe::GameHandle::getInstance().data().noticeData;
    _idleJob = common::TimerManager::getInstance().add(
        common::TimerCallback::bind<&data::NoticeDataManager::checkAutoMsgByTime>(&notices), true, IDLE_TICKS);
}

void NoticeUI::dispose() {
    if (disposed()) return;
    _idleJob.disconnect();
    _frame.disconnect();
    _notices.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::pop
