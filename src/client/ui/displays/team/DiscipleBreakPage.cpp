/*
 * Shows one member's tier, potential and souls, sends the breakthrough request and moves the shown
 * numbers on with each reply. initUI reads the selected member, the tables and roleData and keeps
 * the results in fields. onBreak sends the request and changes no number itself; the answer comes
 * through setData to apply, which works from those fields and the reply's tier. apply also has to
 * leave the fields ready for the next reply, as the page stays open after a breakthrough.
 */
#include "client/ui/displays/team/DiscipleBreakPage.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;
using net::data::EcmaConvert;

data::RoleDataManger& crew() { return *croe::GameHandle::getInstance().data().roleData; }

}  // namespace

DiscipleBreakPage::DiscipleBreakPage() : UIWindow(1) {
    addAtlas(ATLAS);
    // The head is made later, in initUI, so the callback checks for it before flattening it again.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* head = _head.get()) head->flatten();
    });
}

DiscipleBreakPage::~DiscipleBreakPage() = default;

DiscipleBreakPage* DiscipleBreakPage::onStage() {
    GameUI* ui = GameUI::current();
    // The cast also yields null when the page found is of another type, so callers have one null
    // case to handle.
    return ui ? dynamic_cast<DiscipleBreakPage*>(
                    ui->getUiFromStage(data::PageClass::of<DiscipleBreakPage>("DiscipleBreakPage")))
              : nullptr;
}

// A missing row, or a count of zero or less, gives DEFAULT_NEED: a table count of 23 stays 23,
// while 0 or no row becomes 120. The result is therefore always above zero.
int DiscipleBreakPage::soulsNeeded(const ::client::common::dat::Sheet<::client::common::dat::RoleBreakRow>& roleBreak,
                                   int cengci, int apt) {
    const auto* row = roleBreak.find(cengci);
    const int need = row ? EcmaConvert::toInt32(row->breakCount(apt)) : 0;
    return need > 0 ? need : DEFAULT_NEED;
}

// Falls back to 0 where soulsNeeded falls back to 120, so a tier without a row adds no potential
// and a negative figure cannot lower it.
int DiscipleBreakPage::potentialGain(const ::client::common::dat::Sheet<::client::common::dat::RoleBreakRow>& roleBreak,
                                     int cengci, int apt) {
    const auto* row = roleBreak.find(cengci);
    const int gain = row ? EcmaConvert::toInt32(row->potential(apt)) : 0;
    return gain > 0 ? gain : 0;
}

std::string DiscipleBreakPage::hint(int potential) {
    return "使用船员本人的灵魂可以突破层次\r每突破一层，获得" + std::to_string(potential) + "潜力";
}

void DiscipleBreakPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void DiscipleBreakPage::initUI() {
    UIWindow::initUI();
    const data::crew::CrewTables tables = crew().tables();
    const net::data::role::RoleData* role = crew().selectedRole();
    // With no member selected _roleId and the numbers stay 0: the page is still built, and onBreak
    // then sends nothing.
    if (role) {
        _roleId = role->role_id;
        _potential = role->potential;
    }
    const int level = role ? role->level : 0;
    const int cengci = role ? role->cengci : 0;
    // The aptitude is kept in a field because apply needs it again to read the table for later
    // tiers.
    _apt = data::crew::roleApt(tables.role, _roleId);
    _needed = soulsNeeded(tables.roleBreak, cengci, _apt);
    // roleData is read here and not again, so it has to be set before initUI runs; without it the
    // page counts 0 souls held.
    _held = roleData ? roleData->count : 0;

    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_break", 560).content;
    page.image("txt_title", kit::topCentre());
    kit::TextStyle centred = team::growthStyles::centred();
    page.text(hint(potentialGain(tables.roleBreak, cengci, _apt)), {40, 14, page.width() - 80, 70}, centred);

    auto& head = page.put(std::make_unique<components::RoleHeadCell>(_roleId, _pool.id()), kit::at(60, 110));
    _head = &head;
    kit::TextStyle name = team::growthStyles::light(kit::styles::rowTitle());
    // With markup off, the characters of a name are shown as they are and not read as tags.
    name.markup = false;
    page.text(data::crew::roleName(tables.role, _roleId), {180, 112, 200, 34}, name);
    page.text("品质：", {180, 156, 80, 30}, team::growthStyles::light(kit::styles::rowText()));
    page.withAtlas(GameUI::atlas_icon()).image("icon_apt_" + std::to_string(_apt), kit::at(250, 148));
    page.put(kit::iconLabel({.width = 120,
                             .icon = "icon_level",
                             .atlas = GameUI::atlas_icon(),
                             .text = std::to_string(level),
                             .colour = team::growthStyles::LIGHT}),
             kit::at(330, 156));

    const Builder box = page.within({60, 240, page.width() - 120, 110});
    box.image("attr_bg", kit::at(0, 0));
    auto tierRow = box.row(kit::at(20, 14), 10);
    tierRow.image("count");
    _tier = &tierRow.text(std::to_string(cengci), {120, 34}, team::growthStyles::bold());
    auto potentialRow = box.row(kit::at(20, 60), 10);
    potentialRow.image("qianli");
    _potentialText = &potentialRow.text(std::to_string(_potential), {120, 34}, team::growthStyles::bold());
    kit::TextStyle gain = team::growthStyles::bold();
    gain.color = 0x00A000;
    // Stays empty until apply writes the first gain, so an opened page claims no potential that
    // was not yet won.
    _gain = &box.text("", {box.width() - 160, 60, 150, 34}, gain);

    _neededText = &page.text("突破需灵魂：" + std::to_string(_needed), {80, 380, 300, 34}, team::growthStyles::bold());
    _heldText = &page.text("拥有灵魂：" + std::to_string(_held), {80, 420, 300, 34}, team::growthStyles::bold());
    auto buttons = page.row(kit::bottomCentre(), 40);
    buttons.button(kit::looks::yellowBig("btn_txt_exit"), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_PAGE);
    });
    _break = &buttons.button(kit::looks::redBig("btn_txt_break"), [this] { onBreak(); });
}

void DiscipleBreakPage::onBreak() {
    if (_roleId > 0) crew().requestSoulBreakThrough(_roleId);
}

void DiscipleBreakPage::setData(kit::From<ClientDataType::SOUL_BREAK_DATA>,
                                const std::shared_ptr<net::data::role::SoulBreakRes>& res) {
    // Only a page that is built and shown counts a reply.
    if (!atlasLoadComplete() || !inStage() || !_tier) return;
    _last = res;
    apply(*res);
}

void DiscipleBreakPage::apply(const net::data::role::SoulBreakRes& res) {
    const int tier = res.cengci;
    // The gain belongs to the row of the tier that was left, not the one reached: a reply with
    // tier 3 reads row 2, the same row initUI used for the hint while the member stood at tier 2.
    const int gain = potentialGain(crew().tables().roleBreak, tier - 1, _apt);
    const std::optional<int> before = crew().countBreakthrough(_roleId, tier, gain);
    // The role data's own figure from before the breakthrough wins; the page's running total is
    // used when countBreakthrough returns none.
    const int shownBefore = before ? *before : _potential;
    // The field takes the new total while the label below shows the old one with the gain beside
    // it. With 50 before and a gain of 10 the page reads 50 and (+10), and _potential holds 60 as
    // the fallback for the next reply.
    _potential = shownBefore + gain;
    // The needs of the new tier are its table row's, as on opening, and the souls held lose
    // what the breakthrough cost: the needs shown for it. A formula of its own drifted from the
    // table the server charges by (60 / 15 shown for 23 / 45).
    const int old = _needed;
    _needed = soulsNeeded(crew().tables().roleBreak, tier, _apt);
    // The cost has to be the need from before the line above replaced it. With 100 held, 23 needed
    // and 45 for the next tier, the page goes on to 77 held and 45 needed.
    _held -= old;
    if (auto* text = _tier.get()) text->setText(std::to_string(tier));
    if (auto* text = _potentialText.get()) text->setText(std::to_string(shownBefore));
    if (auto* text = _gain.get()) text->setText("(+" + std::to_string(gain) + ")");
    if (auto* text = _neededText.get()) text->setText("突破需灵魂：" + std::to_string(_needed));
    if (auto* text = _heldText.get()) text->setText("拥有灵魂：" + std::to_string(_held));
}

// Before initUI has made the labels, these three getters return an empty string.
std::string DiscipleBreakPage::tierText() const { return _tier ? _tier->text() : std::string(); }
std::string DiscipleBreakPage::potentialText() const { return _potentialText ? _potentialText->text() : std::string(); }
std::string DiscipleBreakPage::gainText() const { return _gain ? _gain->text() : std::string(); }

void DiscipleBreakPage::dispose() {
    if (disposed()) return;
    // The pool's callback captures this page, so the handle is given up before the window itself
    // is taken down.
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
