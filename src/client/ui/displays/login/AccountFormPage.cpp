/*
 * Provides the common building blocks of form pages: the frame, the column of labelled inputs,
 * button looks and delayed text changes. Every piece is drawn through a builder tied to the page's
 * atlas, so the atlas must be loaded before a derived page builds anything. Positions in the
 * column come from the input picture's size, which keeps labels and inputs on one left edge.
 * Delayed changes are kept in one timer per input, and disposal drops them all.
 */
#include "client/ui/displays/login/AccountFormPage.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/ui/GameUI.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::login {

using kit::Builder;

namespace {

constexpr float TITLE_HEIGHT = 80;
constexpr float LABEL_HEIGHT = 36;
constexpr float LABEL_WIDTH = 400;
constexpr const char* INPUT_SKIN = "inputSkin";

}  // namespace

AccountFormPage::~AccountFormPage() = default;

void AccountFormPage::initialize() {
    VJBaseControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// Makes a new builder on each call; all of them record into the same _subscriptions, which lives
// as long as the page.
kit::Builder AccountFormPage::builder() { return Builder(*this, getAtlas(ATLAS), _subscriptions); }

void AccountFormPage::buildFrame(std::string_view title) {
    const Builder build = builder();
    build.cover("bg");
    // The bar keeps its picture's own height and stretches only to the page's width. The title is
    // centred in a band of TITLE_HEIGHT, not in the bar's measured height.
    const Builder::Size bar = build.regionSize("titleSkin");
    build.skin(kit::picture("titleSkin"), {0, 0, build.width(), bar.height});
    build.within({0, 0, build.width(), TITLE_HEIGHT}).image(title, kit::centre());
}

// Only x is taken from the centred position. The top stays 0, so y values given to the column are
// the page's own: an input 400 wide on a page 640 wide gives a column starting at 120.
kit::Builder AccountFormPage::form() {
    const Builder page = builder();
    const Builder::Size input = page.regionSize(INPUT_SKIN);
    const kit::Point at = page.position(kit::centreX(0), input);
    return page.within({at.x, 0, input.width, page.height()});
}

engine::display::TextField& AccountFormPage::addLabel(std::string_view text, float y) {
    return form().text(std::string(text), {0, y, LABEL_WIDTH, LABEL_HEIGHT},
                       {.size = float(FontSize::NORMAL()), .bold = true, .wordWrap = false, .markup = false});
}

engine::ui::TextInput& AccountFormPage::addField(std::string_view label, float y) {
    addLabel(label, y);
    // The input starts where the label's box ends: a label at y 100 puts it at 136.
    return form().input({.skin = kit::picture(INPUT_SKIN)}, kit::at(0, y + LABEL_HEIGHT));
}

kit::Look AccountFormPage::look(std::string up, std::string down, std::string icon, std::string downIcon,
                                float skinScale) {
    return {.up = std::move(up),
            .down = std::move(down),
            .icon = std::move(icon),
            .downIcon = std::move(downIcon),
            .skins = getAtlas(ATLAS),
            .skinScale = skinScale};
}

void AccountFormPage::callaterSetText(engine::ui::TextInput& input, std::string text) {
    // The timer holds a node reference instead of the plain reference, so an input that is gone
    // when the time comes is skipped. The address in the map serves only as a key.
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
    // A second call returns at once. The timers go before the base class tears the page down, so
    // none outlives the page it was started on.
    if (disposed()) return;
    _timeId.clear();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::login
