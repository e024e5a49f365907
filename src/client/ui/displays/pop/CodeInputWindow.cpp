#include "client/ui/displays/pop/CodeInputWindow.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"
#include "engine/ui/Utf8.h"

namespace client::ui::displays::pop {

using client::common::KLUtil;
using client::utils::Constants;

CodeInputWindow::CodeInputWindow(Texts texts) : components::KLPopupWindow(true), _texts(texts) {
    _height = 500 * float(Constants::uiScale());
}

CodeInputWindow::~CodeInputWindow() = default;

engine::ui::TextInput* CodeInputWindow::input() const { return _input.get(); }
engine::ui::Button* CodeInputWindow::okButton() const { return _ok.get(); }
engine::ui::Button* CodeInputWindow::cancelButton() const { return _cancel.get(); }

void CodeInputWindow::initialize() {
    KLPopupWindow::initialize();
    initUI();
}

void CodeInputWindow::configUI() {
    const float s = float(Constants::uiScale());
    setTitle(_texts.title);
    const kit::Builder build(*this, _atlas, _subscriptions);
    const float panelX = huaWen() ? huaWen()->x() : 30 * s;
    const float panelWidth = huaWen() ? huaWen()->width() : _width - 60 * s;
    const float inputWidth = panelWidth - 80 * s;
    const float inputX = panelX + 40 * s;
    kit::TextStyle label;
    label.size = float(FontSize::NORMAL());
    label.color = 0x753F27;
    label.bold = true;
    build.text(_texts.label, {kit::Builder::toDesign(inputX), 130, kit::Builder::toDesign(inputWidth), 40}, label);

    if (auto bg = KLUtil::getScale9Image("numBg_input", GameUI::atlas_icon2(), {20, 20, 1, 1})) {
        bg->setSize(inputWidth, 60 * s);
        bg->setX(inputX);
        bg->setY(180 * s);
        addChild(std::move(bg));
    }
    auto input = std::make_unique<engine::ui::TextInput>();
    input->setRestrict(ALLOWED);
    input->setFontSize(float(FontSize::H2()));
    input->setSize(inputWidth - 20 * s, 60 * s);
    input->setX(inputX + 10 * s);
    input->setY(180 * s);
    _input = &addChild(std::move(input));

    engine::ui::Button& cancel = createButton("text_close", "btn_yellow_big", "btn_yellow_big_down");
    engine::ui::Button& ok = createButton("text_ok");
    for (engine::ui::Button* b : {&cancel, &ok}) {
        b->validate();
        b->setY(_height - b->cHeight() - 50 * s);
    }
    cancel.setX(_width / 2 - cancel.cWidth() - 20 * s);
    ok.setX(_width / 2 + 20 * s);
    _subscriptions +=
        cancel.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { closeWindow(); });
    _subscriptions += ok.addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onOk(); });
    _cancel = &cancel;
    _ok = &ok;
}

void CodeInputWindow::onOk() {
    const engine::ui::TextInput* field = _input.get();
    const std::string code = field ? field->text() : std::string();
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    if (code.empty()) {
        hub.addSystemNotice(_texts.emptyNotice);
        return;
    }
    if (engine::ui::decodeUtf8(code).size() > MAX_CODE_LENGTH) {
        hub.addSystemNotice(_texts.tooLongNotice);
        return;
    }
    use(code);
}

}  // namespace client::ui::displays::pop
