/*
 * Runs the page on which a member builds up the guild, plainly or for gold, and reads its recent
 * events. initUI() builds the page and then asks for the contribution status. That reply sets
 * _contrib, which build() consults before it sends anything, and fills the event list. A
 * successful result shows a notice, changes the buttons' pictures and asks for the status again,
 * so the count and the events are renewed from the server.
 */
#include "client/ui/displays/family/FamilyJianShePage.h"

#include <utility>
#include <vector>

#include "client/common/KLUtil.h"
#include "client/common/dat/rows/BanghuiRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

using data::FamilyDataManager;

FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<FamilyDataManager>(); }

constexpr float PANEL_BOTTOM = 100;
constexpr float BUTTON_GAP = 20;  // between the description and the buttons
constexpr float PANEL_GAP = 16;   // between the captions and the panel
constexpr float BUTTON_OFFSET = 150;

// The name gets a suffix for each state: btn_jianshe gives btn_jianshe_click at rest and
// btn_jianshe_clicked while pressed, both from the page's own atlas.
kit::Look pageButton(const kit::Builder& page, const std::string& name) {
    return kit::Look{.up = name + "_click", .down = name + "_clicked", .skins = page.atlas()};
}

}  // namespace

FamilyJianShePage::FamilyJianShePage() : UIWindow(-1) { addAtlas(ATLAS); }

FamilyJianShePage::~FamilyJianShePage() = default;

// The constructor names the atlas and this loads it; initUI() takes its pictures from it.
void FamilyJianShePage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// The price stays the text the table holds, since it is only displayed. It is also empty when the
// row is there but its price is not set.
std::string FamilyJianShePage::goldPrice() {
    const auto* row = common::dat::row(common::dat::BANGHUI_CONTRIB_SHEET, common::dat::BANGHUI_GOLD_CONTRIB_KEY);
    return row && row->yuanbao ? *row->yuanbao : std::string();
}

void FamilyJianShePage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    page.cover("bg");
    // The buttons stand under the description and the events panel takes what is left down to
    // its foot: the board is as tall as the bars leave it.
    const engine::display::Image* desc = page.image("desc", kit::topCentre(0, 20));
    // Everything below hangs from this box. A description at y 20 and 200 high puts the button row
    // at 20 + 200 + 20 = 240; without the picture a strip 20 high stands in for it and the row is
    // at 40.
    const kit::Box top = desc ? page.boxOf(*desc) : kit::Box{0, 0, page.width(), 20};
    // No height of its own: it is a line across the page from which both buttons are hung.
    const kit::Box row{0, top.y + top.height + BUTTON_GAP, page.width(), 0};

    kit::TextStyle caption = kit::styles::onDark();
    caption.wordWrap = false;
    _plain =
        &page.button(pageButton(page, "btn_jianshe"), kit::below(row, 0, -BUTTON_OFFSET), [this] { build(PLAIN); });
    kit::TextStyle centred = caption;
    centred.hAlign = engine::display::TextField::HAlign::CENTER;
    auto& plainCaption = page.text(PLAIN_CAPTION, {180, 34}, kit::below(*_plain, 8, 0), centred);
    _gold = &page.button(pageButton(page, "btn_csjs"), kit::below(row, 0, BUTTON_OFFSET), [this] { build(GOLD); });
    // Moved by -40 from the button's middle to leave room for the price, which is placed at the
    // caption's right.
    auto& goldCaption = page.text(GOLD_CAPTION, {150, 34}, kit::below(*_gold, 8, -40), caption);
    _price = &page.put(kit::iconLabel({.width = 110, .icon = "gold", .text = goldPrice(), .colour = 0xFFFFFE}),
                       kit::rightOf(goldCaption, 0));
    // The plain caption alone sets the panel's top; the gold one has the same height and the same
    // gap to its button.
    const kit::Box captions = page.boxOf(plainCaption);
    const kit::Box panel =
        page.box(kit::area().across(20).bottom(PANEL_BOTTOM).top(captions.y + captions.height + PANEL_GAP));
    page.nine(GameUI::atlas_icon2(), "bottom", {34, 34, 1, 1}, panel);

    const kit::Box rows{panel.x + 15, panel.y + 15, panel.width - 30, panel.height - 30};
    _events = &page.list<FamilyDataManager::EventRow>(rows, {.rowHeight = FamilyContent::EVENT_ROW, .gap = 2},
                                                      &FamilyContent::FamilyEventsInfoRender);

    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _back = &page.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(FamilyDataManager::FAMILY_PAGE);
    });
    // Asked for last, when the buttons and the list that the reply changes are there.
    guilds().requestContributeStats();
}

// A contribution above 0 means the guild has been built today. The list is tested because
// dispose() lets go of it.
void FamilyJianShePage::setData(kit::From<Keys::FAMILY_JIANSHE>,
                                const std::shared_ptr<net::data::banghui::BangContribStatus>& status) {
    _contrib = status->contrib;
    if (_contrib > 0) showBuilt();
    if (auto* list = _events.get()) list->setRows(FamilyDataManager::getEventsInfoList(status->events.value(), 0));
}

// A result of 0 or less changes nothing on the page. After a success _contrib itself is not set
// here; it follows with the status requested at the end.
void FamilyJianShePage::setData(kit::From<Keys::FAMILY_JIANSHE_RES>,
                                const std::shared_ptr<net::data::banghui::BangContribRes>& res) {
    if (res->contrib <= 0) return;
    croe::GameHandle::getInstance().addSystemNotice(DONE);
    showBuilt();
    guilds().requestContributeStats();
}

// Both buttons take the pictures of a day built, pressed or not; they stay pressable.
void FamilyJianShePage::showBuilt() {
    _showsBuilt = true;
    const auto atlas = getAtlas(ATLAS);
    const std::pair<components::KLButton*, const char*> buttons[] = {{_plain.get(), "btn_jianshe_disable"},
                                                                     {_gold.get(), "btn_csjs_disable"}};
    for (const auto& [button, picture] : buttons) {
        // A reference that no longer holds a button is passed over, and the other button still
        // gets its picture.
        if (!button) continue;
        button->setDefaultSkin(common::KLUtil::getImage(picture, atlas));
        button->setDownSkin(common::KLUtil::getImage(picture, atlas));
    }
}

// The type, PLAIN or GOLD, is passed on unchanged; a refusal sends no request.
void FamilyJianShePage::build(int type) {
    if (_contrib > 0) return croe::GameHandle::getInstance().addSystemNotice(BUILT);
    guilds().requestContribute(type);
}

// The subscriptions and the list reference go before the base class disposes of the page.
void FamilyJianShePage::dispose() {
    _subscriptions.clear();
    _events = nullptr;
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
