/*
 * Builds the card payment page and turns what the player enters into one payment request. configUI
 * lays out the value buttons from the static card table, pre-selects a value and starts a short
 * timer that shows it. From then on taps go through select, which keeps _selected, the summary
 * text and the button states in step. submit checks the entries, closes the page and hands the
 * copied values to the VIP data manager. The page stands in the return queue from its constructor
 * until dispose or the destructor takes it out.
 */
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"

#include <algorithm>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::chongzhi {

namespace {

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }

// A button drawn with skins of the page's own atlas.
kit::Look ownLook(const char* up, const char* down, const kit::Look::Atlas& atlas, std::string caption = {}) {
    kit::Look look = kit::looks::skinned(up, down);
    look.skins = atlas;
    look.caption = std::move(caption);
    return look;
}

}  // namespace

// Built once, on the first call, and never changed, so the pointers cardKind hands out stay valid.
// Keep each value list in ascending order and without gaps in meaning: preselect takes the first
// match as the smallest sufficient value and the last entry as the largest.
const std::vector<ChongZhiKaPage::CardKind>& ChongZhiKaPage::cardKinds() {
    static const std::vector<CardKind> kinds = {
        {"YI_DONG", "SZX", "移动充值卡", "title_yidong", {10, 20, 30, 50, 100, 300, 500}},
        {"LIAN_TONG", "UNICOM", "联通充值卡", "title_liantong", {20, 30, 50, 100, 300, 500}},
        {"DIAN_XIN", "TELECOM", "电信充值卡", "title_dianxin", {20, 30, 50, 100}},
        {"QQ", "QQCARD", "Q币卡", "title_qq", {10, 15, 20, 30, 60, 100, 200}},
        {"SNDA", "SNDACARD", "盛大卡", "title_snda", {10, 30, 100, 350, 1000}},
        {"WANG_YI", "NETEASE", "网易卡", "title_wangyi", {10, 15, 20, 30, 50}},
        {"SOHU", "SOHU", "搜狐卡", "title_sohu", {10, 15, 30, 40, 100}},
        {"JU_REN", "ZHENGTU", "征途卡", "title_juren", {10, 30, 50, 100, 300, 500}},
        {"WAN_MEI", "WANMEI", "完美卡", "title_wanmei", {15, 30, 50, 100}},
        {"JUN_WANG", "JUNNET", "骏网一卡通", "title_junwang", {10, 30, 50, 100}},
    };
    return kinds;
}

// Matches the code column, not the constant beside it. An unknown code gives null, which the
// caller must check.
const ChongZhiKaPage::CardKind* ChongZhiKaPage::cardKind(const std::string& code) {
    for (const CardKind& kind : cardKinds())
        if (code == kind.code) return &kind;
    return nullptr;
}

// With the values 20, 30, 50 and 100, a price of 30 gives 30, a price of 40 gives 50, and a price
// of 300 gives 100. An empty list gives 0.
int ChongZhiKaPage::preselect(std::span<const int> values, int price) {
    if (values.empty()) return 0;
    const auto first = std::find_if(values.begin(), values.end(), [price](int value) { return value >= price; });
    return first == values.end() ? values.back() : *first;
}

ChongZhiKaPage::ChongZhiKaPage(std::string cardKind, int price)
    : KLPopupWindow(false, false), _kind(std::move(cardKind)), _price(price) {
    setDesignHeightOfStage();
    addAtlas(ATLAS);
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

// The queue was given a reference to this object, so the page is also taken out here, for a page
// destroyed without dispose having run.
ChongZhiKaPage::~ChongZhiKaPage() { common::ReturnPanelHandler::forget(*this); }

void ChongZhiKaPage::initialize() { KLPopupWindow::initialize(); }

void ChongZhiKaPage::configUI() {
    // Null for an unknown code: the page then has no title and no value buttons, but the back
    // button and the entries are still built.
    const CardKind* kind = cardKind(_kind);
    const Atlas atlas = getAtlas(ATLAS);
    const kit::Builder page(*this, atlas, _subscriptions);
    page.skin(kit::picture("bg"), page.fill());
    if (kind) page.image(kind->title, kit::topCentre(0, 20));
    kit::Look back = kit::looks::skinned("btn_back", "btn_back_down");
    back.skins = GameUI::atlas_icon3();
    page.button(back, kit::at(20, 20), [this] { returnToLastPnl(); });

    const kit::Builder panel = page.within(page.fill({.top = 110, .right = 30, .bottom = 40, .left = 30}));
    panel.image("label", kit::topCentre(0, 10));
    // The face values, two to a row; the selected one shows the selected skin in every state,
    // and only the page changes which one that is.
    const std::vector<int> values = kind ? kind->values : std::vector<int>{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        // Even places go to the left column and odd ones to the right, and i / 2 is the row. The
        // fifth value (i = 4) stands on the left at y = 70 + 2 * 70 = 210.
        const float x = i % 2 == 0 ? 40 : panel.width() / 2 + 10;
        const float y = 70 + static_cast<float>(i / 2) * 70;
        auto& button = panel.button(ownLook("btn1_upSkin", "btn1_downSkin", atlas, std::to_string(value) + "元"),
                                    kit::at(x, y), [this, value] { select(value); });
        button.setToggle(false);
        button.setSelectedUpSkin(client::common::KLUtil::getImage(SELECTED_SKIN, atlas));
        button.setSelectedDownSkin(client::common::KLUtil::getImage(SELECTED_SKIN, atlas));
        button.setSelectedHoverSkin(client::common::KLUtil::getImage(SELECTED_SKIN, atlas));
        _values.emplace_back(value, &button);
    }
    // Rows are rounded up, so seven values take four rows and give 80 + 280 = 360. Everything
    // further down is placed relative to this, so longer value lists push it down.
    const float below = 80 + static_cast<float>((values.size() + 1) / 2) * 70;
    const kit::InputSpec entry = {.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}),
                                  .size = {panel.width() - 80, 56},
                                  .restrict = ALLOWED};
    panel.text("充值卡序列号", {40, below, panel.width() - 80, 36}, kit::styles::windowBold());
    _number = &panel.input(entry, kit::at(40, below + 40));
    panel.text("充值卡密码", {40, below + 106, panel.width() - 80, 36}, kit::styles::windowBold());
    kit::InputSpec secret = entry;
    secret.password = true;
    _password = &panel.input(secret, kit::at(40, below + 146));
    // The keyboard type is only a matter of layout; the restriction to letters and digits comes
    // from the entry spec both fields share.
    for (engine::ui::TextInput* input : {_number.get(), _password.get()})
        input->setSoftKeyboardType(engine::ui::SoftKeyboardType::EMAIL);
    _number->setReturnKeyLabel(engine::ui::ReturnKeyLabel::NEXT);
    _password->setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    // Enter in the number field moves on to the password, and enter in the password field only
    // drops the focus; neither submits. Both handlers look the field up when the event comes and
    // do nothing if it is gone.
    _subscriptions += _number->addEventListener("enter", [this](engine::core::Event&) {
        if (auto* password = _password.get()) password->setFocus();
    });
    _subscriptions += _password->addEventListener("enter", [this](engine::core::Event&) {
        if (auto* password = _password.get()) password->clearFocus();
    });
    auto line = panel.row(kit::at(40, below + 230), 10);
    line.image("text_chongzhi");
    _summary = &line.text("", {120, 40}, kit::styles::windowBold());
    line.image("text_yuanbao");
    _submit =
        &panel.button(ownLook("btn2_upSkin", "btn2_downSkin", atlas), kit::centreX(below + 290), [this] { submit(); });
    panel.text("您选择的面额必须与手机充值卡面额保持一致\n以免导致支付不成功或充值卡余额丢失",
               {0, below + 380, panel.width(), 80}, kit::styles::windowCentred());

    // The pre-selection is recorded at once; its button shows it a moment later.
    _selected = preselect(values, _price);
    if (auto* summaryText = _summary.get()) summaryText->setText(std::to_string(_selected));
    // The callback reads _selected when it fires, so a tap made during the delay is kept, not
    // overwritten by the pre-selection. It holds this page, which is why dispose cancels the
    // timer.
    _selectTimer.start(*this, SELECT_DELAY_MS, [this] { showSelection(); });
}

// Null when the value is not among the page's buttons or its button is gone.
components::KLButton* ChongZhiKaPage::valueButton(int value) const {
    for (const auto& [v, button] : _values)
        if (v == value) return button.get();
    return nullptr;
}

// The second condition matters before the timer has fired: the pre-selected value already equals
// _selected but no button shows it, so a tap on it must still go through. The value is taken as
// given and has to be one of the page's face values.
void ChongZhiKaPage::select(int value) {
    if (value == _selected && _shown.get()) return;
    _selected = value;
    if (auto* summary = _summary.get()) summary->setText(std::to_string(value));
    showSelection();
}

// Goes over all the buttons, not just the old and the new one, so the previous selection is
// cleared in the same pass.
void ChongZhiKaPage::showSelection() {
    _shown = valueButton(_selected);
    for (const auto& [value, button] : _values)
        if (auto* shown = button.get()) shown->setSelected(value == _selected);
}

// The first refusal that applies is the one shown: missing number, missing password, then either
// entry shorter than MIN_LENGTH. A five-character number with a valid password gives BAD_LENGTH.
// After a refusal the page stays open with its entries untouched.
void ChongZhiKaPage::submit() {
    const std::string number = _number ? _number->text() : std::string();
    const std::string password = _password ? _password->text() : std::string();
    const char* refusal = number.empty()                                               ? NO_NUMBER
                          : password.empty()                                           ? NO_PASSWORD
                          : number.size() < MIN_LENGTH || password.size() < MIN_LENGTH ? BAD_LENGTH
                                                                                       : nullptr;
    if (refusal) {
        hub().addSystemNotice(refusal);
        return;
    }
    // Closed first: closing takes the busy overlay down, and the payment shows its own.
    const int value = _selected;
    // Value and kind are copied like the two entries above, because closing empties the inputs and
    // may end the page. After closeWindow only these locals are used.
    const std::string kind = _kind;
    closeWindow();
    hub().data().vipData->requestYiBaoChongZhi(value, number, password, kind);
}

// Shared by the back button and the return queue; it leaves without paying.
void ChongZhiKaPage::returnToLastPnl() { closeWindow(); }

// A second call does nothing. The inputs are checked for null because the page may be disposed
// before configUI has created them.
void ChongZhiKaPage::dispose() {
    if (disposed()) return;
    // What was typed goes with the page.
    for (engine::ui::TextInput* input : {_number.get(), _password.get()})
        if (input) input->setText("");
    // Stopped before the base class takes the page down, so showSelection cannot run on a disposed
    // page.
    _selectTimer.cancel();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::chongzhi
