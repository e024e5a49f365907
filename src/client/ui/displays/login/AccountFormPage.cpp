#include "client/ui/displays/login/AccountFormPage.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/login/FormParts.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using kit::Builder;
using utils::Constants;

namespace {

constexpr float TITLE_HEIGHT = 80;
constexpr float LABEL_HEIGHT = 36;

}  // namespace

AccountFormPage::~AccountFormPage() = default;

void AccountFormPage::initialize() {
    VJBaseControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

kit::Builder AccountFormPage::builder() { return Builder(*this, getAtlas(ATLAS), _subscriptions); }

void AccountFormPage::buildFrame(std::string_view title) {
    const Atlas atlas = getAtlas(ATLAS);
    const float stageW = float(Constants::StageWidth);
    if (auto bg = ::client::common::KLUtil::getImage("bg", atlas)) {
        coverStage(*bg);
        addChild(std::move(bg));
    }
    const Builder build = builder();
    if (auto* bar = build.image("titleSkin", 0, 0)) bar->setWidth(stageW);
    const Builder::Size size = build.regionSize(title);
    build.image(title, (Builder::stageSize().width - size.width) / 2, (TITLE_HEIGHT - size.height) / 2);
}

engine::display::TextField& AccountFormPage::addLabel(std::string_view text, float x, float y) {
    return builder().text(std::string(text), {x, y, 400, LABEL_HEIGHT},
                          {.size = float(FontSize::NORMAL()), .bold = true, .wordWrap = false, .markup = false});
}

engine::ui::TextInput& AccountFormPage::addField(std::string_view label, float x, float y) {
    addLabel(label, x, y);
    return addInput(*this, getAtlas(ATLAS), "inputSkin", x, y + LABEL_HEIGHT);
}

void AccountFormPage::callaterSetText(engine::ui::TextInput& input, std::string text) {
    engine::core::NodeRef<engine::ui::TextInput> target(&input);
    _timeId[&input].start(*this, DEFERRED_TEXT_MS, [target, text = std::move(text)] {
        if (auto* field = target.get()) field->setText(text);
    });
}

void AccountFormPage::notice(const std::string& text) { croe::GameHandle::getInstance().addSystemNotice(text); }

void AccountFormPage::swapPage(const char* uiType) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(uiType);
}

void AccountFormPage::dispose() {
    if (disposed()) return;
    _timeId.clear();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::login
