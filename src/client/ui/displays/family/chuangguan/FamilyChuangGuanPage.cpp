/*
 * Runs the guild war page, whose middle part is exchanged as the war moves on, while the tip bar,
 * the log and the back button stay. initUI() builds the fixed parts and asks for the war; the join
 * status that comes back picks either the sign-up panel with its one main button or the attribute
 * panel with its tokens. Each panel is a sprite with its own subscriptions, taken down before
 * another of its kind is built. Tokens are first spent only on the page, in _curBuffInfo, and
 * reach the server with OK. Answers that carry events all add to one log.
 */
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"

#include <utility>

#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/BanghuiWarRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangEvent.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Grid.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family::chuangguan {

namespace {

using net::data::banghui::BangEvent;
using HAlign = engine::display::TextField::HAlign;
using VAlign = engine::display::TextField::VAlign;

croe::GameHandle& game() { return croe::GameHandle::getInstance(); }
data::FamilyDataManager& guilds() { return game().data().manager<data::FamilyDataManager>(); }
// The vice-leader does not count here: only the leader's post passes.
bool isLeader() { return guilds().myRank == data::FamilyDataManager::MEMBER_POST_ZUZHANG; }

// The information panel at the foot of the board, and what stands just above it: the OK and
// cancel pair, the formation button, the countdown.
constexpr float INFO_HEIGHT = 180;
constexpr float INFO_BOTTOM = 90;
// 90 + 180 + 16 = 286 above the board's bottom. Buttons placed from the bottom use it negated,
// areas use it as it is.
constexpr float ABOVE_INFO = INFO_BOTTOM + INFO_HEIGHT + 16;
constexpr float LOG_ROW = 30;
// From the board's top down: the title, the tip bar, a panel's time tip, the token row, the
// description and the attribute buttons with their counters, which end above that pair.
constexpr float TIP_TOP = 96;
constexpr float TIME_TIP_TOP = 150;
constexpr float TOKENS_TOP = 212;
constexpr float DESCRIPTION_TOP = 256;
// The attribute block covers 300 to 450 from the board's top, so a change to either value moves
// its end toward what stands above the information panel.
constexpr float ATTRIBUTES_TOP = 300;
constexpr float ATTRIBUTES_HEIGHT = 150;
// Both tables share one order with counterTexts(): entry i serves the button, the icon and the
// counter of one grid cell, and i is also the attribute number given to addToken(). Reordering one
// alone would put a number under the wrong icon.
constexpr const char* ATTR_REGIONS[] = {"btn_xue", "btn_gong", "btn_fang", "btn_cha"};
constexpr const char* ATTR_ICONS[] = {"hp", "attack", "define", "mp"};

kit::TextStyle centred(kit::TextStyle style) {
    style.hAlign = HAlign::CENTER;
    style.vAlign = VAlign::CENTER;
    return style;
}

// A button drawn whole from the page's atlas: "<name>_click", pressed "<name>_clicked".
kit::Look ownLook(const kit::Builder& build, const std::string& name) {
    return {.up = name + "_click", .down = name + "_clicked", .skins = build.atlas()};
}

// Any mode other than watching or prize gets the sign-up picture.
const char* mainButtonOf(int mode) {
    switch (mode) {
        case FamilyChuangGuanPage::TYPE_GUANZHAN:
            return "btn_guanzhan";
        case FamilyChuangGuanPage::TYPE_LINGJIAG:
            return "btn_lingjiang";
        default:
            return "btn_baoming";
    }
}

// Returns a reference so that addToken() can raise the chosen counter in place. Any number other
// than HP, ATK and DEF lands on mp.
int& field(FamilyChuangGuanPage::LingStatus& status, int attribute) {
    switch (attribute) {
        case FamilyChuangGuanPage::HP:
            return status.hp;
        case FamilyChuangGuanPage::ATK:
            return status.atk;
        case FamilyChuangGuanPage::DEF:
            return status.def;
        default:
            return status.mp;
    }
}

// Gives the page its own status object, so taps raise counters without touching the status that
// was delivered.
FamilyChuangGuanPage::LingStatus copyOf(const FamilyChuangGuanPage::LingStatus& status) {
    FamilyChuangGuanPage::LingStatus copy;
    copy.hp = status.hp;
    copy.atk = status.atk;
    copy.def = status.def;
    copy.mp = status.mp;
    copy.events = status.events;
    return copy;
}

}  // namespace

FamilyChuangGuanPage::FamilyChuangGuanPage() : UIWindow(-1) { addAtlas(ATLAS); }

FamilyChuangGuanPage::~FamilyChuangGuanPage() = default;

void FamilyChuangGuanPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// Falls back to a built-in item id when the war table has no row to read.
int FamilyChuangGuanPage::tokenItem() {
    const auto* info = common::dat::banghuiWarInfo();
    return info ? info->buffItemId : DEFAULT_TOKEN;
}

// The most tokens the four attributes may hold together, from the same table row or the built-in
// default.
int FamilyChuangGuanPage::tokenLimit() {
    const auto* info = common::dat::banghuiWarInfo();
    return info ? info->buffItemLimit : DEFAULT_LIMIT;
}

// Turns the server's war status into a panel mode and a flag for the kind of panel: true for the
// attribute panel, false for the sign-up one. Status 2, for example, gives the formation mode on
// the attribute panel. A status not listed gives a default PanelOf, and setData() builds no panel
// for mode 0.
FamilyChuangGuanPage::PanelOf FamilyChuangGuanPage::panelOf(int status) {
    switch (status) {
        case 0:
            return {TYPE_BAOMING, false};
        case 1:
            return {TYPE_ADDBUFF_VIEW, true};
        case 2:
            return {TYPE_BUZHEN_VIEW, true};
        case 3:
            return {TYPE_ZHUNBEIFIGHT_VIEW, true};
        case 4:
            return {TYPE_GUANZHAN, false};
        default:
            return {};
    }
}

// Order is hp, atk, def, mp, the order of the grid cells: an hp of 3 and an atk of 0 start the
// result with "3%", "0%".
std::array<std::string, 4> FamilyChuangGuanPage::counterTexts(const LingStatus& status) {
    return {std::to_string(status.hp) + "%", std::to_string(status.atk) + "%", std::to_string(status.def) + "%",
            std::to_string(status.mp) + "%"};
}

void FamilyChuangGuanPage::initUI() {
    UIWindow::initUI();
    // This builder covers the whole window for the background, which is kept in _bg because
    // showOverView() puts another in its place.
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    _bg = stage.cover("bg");
    // The page has no top bar: its board begins under the marquee.
    _board = kit::board(kit::untitledPageTop());
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, _board);
    page.image("chuangguan", kit::topCentre(0, 0));
    const kit::Box tip = page.box(kit::area(560, 44).centreX(0).top(TIP_TOP));
    page.nine(GameUI::atlas_icon2(), "tipSkin", {20, 20, 1, 1}, tip);
    page.within(tip).text(TIP, kit::area(), centred(kit::styles::onDark()));

    _info = page.box(kit::area().across(20).bottom(INFO_BOTTOM).height(INFO_HEIGHT));
    page.nine(GameUI::atlas_icon2(), "bottom", {34, 34, 1, 1}, _info);
    const kit::Builder info = page.within(_info);
    // The number tells the two standings buttons apart: 1 here, 0 for the one on the closing view.
    // It goes to the server and later to the window that shows the ranks.
    _standings = &info.button(ownLook(info, "btn_zhankuang"), kit::centreRight(-12), [this] { standings(1); });
    // The log: each event's text at the left and its age at the right, the latest last.
    _logList = &info.list<LogLine>(kit::area().left(16).right(150).top(14).bottom(14), {.rowHeight = LOG_ROW},
                                   [](kit::Cell& cell, const LogLine& line) {
                                       kit::TextStyle text = kit::styles::onDark();
                                       text.markup = false;
                                       text.wordWrap = false;
                                       text.hAlign = HAlign::LEFT;
                                       // Ends 110 short of the right edge, the width the age
                                       // takes, so a long text does not run under it.
                                       cell.text(line.text, kit::area().right(110), text);
                                       text.hAlign = HAlign::RIGHT;
                                       cell.text(line.age, kit::area(110, 0).right(0).top(0).bottom(0), text);
                                   });

    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _back = &page.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
    });
    // Asked for once board and log stand: the answer builds its panel inside _board and writes its
    // events into the log. Until it comes the middle stays empty.
    guilds().requestOpenWar();
}

// The page's child list owns the sprite and the slot only refers to it. The old panel has to be
// removed beforehand, or it would stay on screen with nothing pointing at it.
engine::display::Sprite& FamilyChuangGuanPage::newPanel(engine::core::NodeRef<engine::display::Sprite>& slot) {
    auto& panel = addChild(std::make_unique<engine::display::Sprite>());
    slot = &panel;
    return panel;
}

// Can be called with no panel standing. The subscriptions belong to the panel's buttons and are
// dropped along with it.
void FamilyChuangGuanPage::removeSignUp() {
    if (auto* panel = _signUp.get()) panel->removeFromParent(true);
    _signUp = nullptr;
    _signUpSubscriptions.clear();
}

void FamilyChuangGuanPage::removeAttributes() {
    // Stopped first, because its ticks write into a text of the panel being removed.
    _countdown.stop();
    if (auto* panel = _attributes.get()) panel->removeFromParent(true);
    _attributes = nullptr;
    _attributeSubscriptions.clear();
}

// Rebuilds the sign-up panel from nothing. The tip and its box must be set before updateBtn(),
// which gives up without a tip and hangs the main button 50 below that box.
void FamilyChuangGuanPage::showBaoMingView(int mode) {
    removeSignUp();
    auto& panel = newPanel(_signUp);
    const kit::Builder build(panel, getAtlas(ATLAS), _signUpSubscriptions, _board);
    const kit::Box tip = build.box(kit::area(320, 50).centreX(0).top(TIME_TIP_TOP));
    build.nine(GameUI::atlas_icon2(), "alphaBg", {20, 20, 1, 1}, tip);
    _timeTip = &build.within(tip).text(SIGN_UP_TIME, kit::area(), centred(kit::styles::onDark()));
    _tipBox = tip;
    updateBtn(mode);
}

void FamilyChuangGuanPage::updateBtn(int mode) {
    // _baomingType tells mainButton() what a tap means; _mode is the state of the whole page,
    // which addToken() and signUpGivenUp() check. Both are set even if there is no panel to draw
    // on.
    _baomingType = mode;
    _mode = mode;
    auto* panel = _signUp.get();
    auto* tip = _timeTip.get();
    if (!panel || !tip) return;
    // The picture depends on the mode, so the button is replaced and not altered.
    if (auto* old = _main.get()) old->removeFromParent(true);
    const kit::Builder build(*panel, getAtlas(ATLAS), _signUpSubscriptions, _board);
    _main = &build.button(ownLook(build, mainButtonOf(mode)), kit::below(_tipBox, 50), [this] { mainButton(); });
    switch (mode) {
        case TYPE_BAOMING:
            tip->setText(SIGN_UP_TIME);
            break;
        case TYPE_GUANZHAN:
            // Before any prize status the minutes are not known: the tip shows the fight begun.
            tip->setText(_gzData ? Lang::substitute(WATCH_TIME, {_gzData->time}) : std::string(FIGHT_BEGUN));
            break;
        case TYPE_LINGJIAG:
            // Without a prize status the round shown is 0.
            tip->setText(Lang::substitute(PASSED, {_gzData ? _gzData->round : 0}));
            break;
        default:
            break;
    }
}

// One button with three meanings, chosen by the mode updateBtn() stored last: sign up, watch the
// replay or collect the prize.
void FamilyChuangGuanPage::mainButton() {
    switch (_baomingType) {
        case TYPE_BAOMING:
            // Shown at once: the answer's join status puts the page right if the sign-up was
            // refused, and a post given up for good takes the sign-up back.
            guilds().requestJoinWar([self = engine::core::NodeRef<FamilyChuangGuanPage>(this)] {
                // The request may be given up after the page is gone; the reference then yields
                // null and nothing is done.
                if (auto* page = self.get()) page->signUpGivenUp();
            });
            showAddShuXingView(TYPE_ADDBUFF_VIEW);
            break;
        case TYPE_GUANZHAN:
            replay();
            break;
        case TYPE_LINGJIAG:
            guilds().requestGainWarPrize();
            break;
        default:
            break;
    }
}

void FamilyChuangGuanPage::signUpGivenUp() {
    // Steps back only if the page still shows the token panel. If an answer has moved it on to
    // another state, that state stays.
    if (_mode != TYPE_ADDBUFF_VIEW) return;
    removeAttributes();
    showBaoMingView(TYPE_BAOMING);
}

// Builds the attribute panel in one of three modes: spending tokens, waiting for the formation, or
// counting down to the fight. Both kinds of panel are taken down first, so it can replace itself
// as well as the sign-up panel.
void FamilyChuangGuanPage::showAddShuXingView(int mode) {
    removeSignUp();
    removeAttributes();
    _mode = mode;
    auto& panel = newPanel(_attributes);
    const kit::Builder build(panel, getAtlas(ATLAS), _attributeSubscriptions, _board);
    const kit::Box tip = build.box(kit::area(320, 50).centreX(0).top(TIME_TIP_TOP));
    build.nine(GameUI::atlas_icon2(), "alphaBg", {20, 20, 1, 1}, tip);
    _timeTip = &build.within(tip).text(mode == TYPE_BUZHEN_VIEW ? FORMATION_END : FIGHT_TIME, kit::area(),
                                       centred(kit::styles::onDark()));

    // Read from the bag afresh, so tokens spent on the page but not confirmed are back in the
    // count when the panel is rebuilt.
    _tokens = game().data().bagData->getItemCount(tokenItem());
    auto tokens = build.row(kit::topCentre(0, TOKENS_TOP), 16);
    _tokenLabel = &tokens.add(kit::iconLabel(
        {.width = 110, .icon = "ling", .atlas = build.atlas(), .text = std::to_string(_tokens), .colour = 0xFFFFFE}));
    kit::TextStyle hint = kit::styles::onDark();
    hint.wordWrap = false;
    tokens.text(TOKEN_HINT, {400, 36}, hint);

    std::string description;
    // Only the formation and countdown modes have a description; while tokens are being spent the
    // line stays empty.
    if (mode == TYPE_BUZHEN_VIEW) description = isLeader() ? LEADER_ARRANGES : MEMBER_WAITS;
    if (mode == TYPE_ZHUNBEIFIGHT_VIEW) description = READY;
    _description = &build.text(description, kit::area().across(30).top(DESCRIPTION_TOP).height(40),
                               centred(kit::styles::onDark()));

    const kit::Grid grid(build.box(kit::area().across(30).top(ATTRIBUTES_TOP).height(ATTRIBUTES_HEIGHT)),
                         {.columns = 4, .rows = 1});
    for (int i = 0; i < 4; ++i) {
        const kit::Builder cell = build.within(grid.cell(i));
        _attrButtons[std::size_t(i)] =
            &cell.button(ownLook(cell, ATTR_REGIONS[i]), kit::topCentre(0, 0), [this, i] { addToken(i); });
        // Counters start at "0". The formation and countdown modes fill them below from
        // _buffInfoNow; in the token mode they wait for setData() with the token status or for a
        // tap that spends one.
        _counters[std::size_t(i)] =
            &cell.put(kit::iconLabel({.width = 110, .icon = ATTR_ICONS[i], .text = "0", .colour = 0xFFFFFE}),
                      kit::bottomCentre(0, 0));
        // The buttons are made in each mode but show only while tokens can be spent.
        _attrButtons[std::size_t(i)]->setVisible(mode == TYPE_ADDBUFF_VIEW);
    }

    // These belonged to the panel just removed. Only the ones the new mode has are set again, and
    // users of the references skip the empty ones.
    _cancel = nullptr;
    _ok = nullptr;
    _formation = nullptr;
    _countdownText = nullptr;
    switch (mode) {
        case TYPE_BUZHEN_VIEW:
            // Shown to ordinary members too; formation() turns them away with a notice.
            _formation =
                &build.button(ownLook(build, "btn_buzhen"), kit::bottomCentre(0, -ABOVE_INFO), [this] { formation(); });
            showCounters(_buffInfoNow);
            break;
        case TYPE_ADDBUFF_VIEW: {
            auto buttons = build.row(kit::bottomCentre(0, -ABOVE_INFO), 40);
            kit::Look close = kit::looks::yellowBig("text_close");
            close.icons = GameUI::atlas_popupwindow();
            _cancel = &buttons.button(close, [this] { cancelTokens(); });
            kit::Look ok = kit::looks::redBig("text_ok");
            ok.icons = GameUI::atlas_popupwindow();
            _ok = &buttons.button(ok, [this] { confirmTokens(); });
            // Hidden until addToken() spends the first token, as there is nothing to confirm or
            // cancel before.
            setOkCancelVisible(false);
            break;
        }
        case TYPE_ZHUNBEIFIGHT_VIEW: {
            kit::TextStyle time = centred(kit::styles::onDark());
            time.size = kit::styles::windowHeading().size;
            _countdownText = &build.text("", kit::area(400, 50).centreX(0).bottom(ABOVE_INFO), time);
            showCounters(_buffInfoNow);
            // A missing join status and a time of 0 or less both count as 0, which shows the fight
            // as begun and starts no countdown.
            const int seconds = _joinData && _joinData->time > 0 ? _joinData->time : 0;
            if (seconds <= 0) {
                _countdownText->setText(FIGHT_BEGUN);
            } else {
                _countdown.start(seconds, [this](double left) { tick(left); });
            }
            break;
        }
        default:
            break;
    }
}

void FamilyChuangGuanPage::tick(double seconds) {
    auto* text = _countdownText.get();
    if (!text) return;
    // Fractions are cut off: 59.9 seconds left are shown as 59. At 0 the text changes to the fight
    // having begun.
    text->setText(seconds <= 0 ? std::string(FIGHT_BEGUN)
                               : common::KLUtil::getFormatTime(static_cast<std::int64_t>(seconds)));
}

void FamilyChuangGuanPage::showOverView() {
    removeSignUp();
    // The closing view is built once; a further prize status finds it standing and leaves it.
    if (_over.get()) return;
    if (auto* bg = _bg.get()) bg->removeFromParent(true);
    const kit::Builder stage(*this, getAtlas(ATLAS), _overSubscriptions);
    _bg = stage.cover("jieshu_bg");
    // The new background was added last and would cover everything, so it is moved behind all
    // other children.
    if (auto* bg = _bg.get()) setChildIndex(*bg, 0);
    auto& panel = newPanel(_over);
    const kit::Builder build(panel, getAtlas(ATLAS), _overSubscriptions, _board);
    kit::TextStyle line = centred(kit::styles::onDark());
    line.size = kit::styles::windowHeading().size;
    build.text(Lang::substitute(PASSED, {_gzData ? _gzData->round : 0}),
               kit::area(560, 50).centreX(0).bottom(ABOVE_INFO + 170), line);
    // With ABOVE_INFO at 286 this line covers 406 to 446 above the board's bottom, and the one
    // before it starts at 456, 10 higher.
    build.text(TOMORROW, kit::area(560, 40).centreX(0).bottom(ABOVE_INFO + 120), centred(kit::styles::onDark()));
    _replay = &build.button(ownLook(build, "btn_chongbo"), kit::bottomLeft(70, -ABOVE_INFO), [this] { replay(); });
    _today = &build.button(ownLook(build, "btn_jinri"), kit::bottomRight(-70, -ABOVE_INFO), [this] { standings(0); });
    // Matches no panel mode, so a token tap or a sign-up given up later does nothing.
    _mode = 0;
}

void FamilyChuangGuanPage::showCounters(const LingStatus& status) {
    const auto texts = counterTexts(status);
    // Without an attribute panel the references are empty and nothing is written.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (auto* label = _counters[i].get()) label->setText(texts[i]);
}

void FamilyChuangGuanPage::setOkCancelVisible(bool visible) {
    // The pair exists only in the token mode; elsewhere both are empty and skipped.
    for (auto* button : {_cancel.get(), _ok.get()})
        if (button) button->setVisible(visible);
}

// Spends one token on an attribute, on the page only: the counter goes up by one, the token count
// down by one, and OK and cancel appear. Nothing is sent until confirmTokens().
void FamilyChuangGuanPage::addToken(int attribute) {
    if (_mode != TYPE_ADDBUFF_VIEW) return;
    const int limit = tokenLimit();
    // The limit holds for the four together. With a limit of 10 and counters 4, 3, 2 and 0 the sum
    // is 9, so one more tap is taken and the next refused.
    const int sum = _curBuffInfo.hp + _curBuffInfo.mp + _curBuffInfo.atk + _curBuffInfo.def;
    // Checked before the limit, so a player with no tokens who is also at the limit is told about
    // the tokens.
    if (_tokens <= 0) {
        game().addSystemNotice(NO_TOKENS);
        return;
    }
    if (sum >= limit) {
        game().addSystemNotice(AT_LIMIT);
        return;
    }
    setOkCancelVisible(true);
    ++field(_curBuffInfo, attribute);
    --_tokens;
    if (auto* label = _tokenLabel.get()) label->setText(std::to_string(_tokens));
    showCounters(_curBuffInfo);
}

// Goes back to the last token status from the server and to the count in the bag, undoing every
// tap since then.
void FamilyChuangGuanPage::cancelTokens() {
    _curBuffInfo = copyOf(_buffInfo);
    _tokens = game().data().bagData->getItemCount(tokenItem());
    if (auto* label = _tokenLabel.get()) label->setText(std::to_string(_tokens));
    setOkCancelVisible(false);
    showCounters(_buffInfo);
}

void FamilyChuangGuanPage::confirmTokens() {
    setOkCancelVisible(false);
    // Sends totals, not what was added: an hp of 2 from the server and two taps send 4. The order
    // here is atk, def, hp, mp, unlike the counters' hp, atk, def, mp. _buffInfo stays as it was
    // until the server sends a new token status.
    guilds().requestUseLing(_curBuffInfo.atk, _curBuffInfo.def, _curBuffInfo.hp, _curBuffInfo.mp);
}

void FamilyChuangGuanPage::standings(int history) {
    // Kept for the answer: the window of ranks is opened with this number when they arrive.
    _zhankType = history;
    guilds().requestViewWarRank(history);
}

void FamilyChuangGuanPage::formation() {
    // Checked at the tap, since the button is shown to every member in the formation mode.
    if (!isLeader()) {
        game().addSystemNotice(NO_RIGHT);
        return;
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::FAMILY_BUZHEN_PAGE);
}

// The answer arrives as a fight report in setData(), which opens the fight page.
void FamilyChuangGuanPage::replay() { guilds().requestWatchWarReplay(); }

void FamilyChuangGuanPage::appendEvents(const std::vector<BangEvent>& events) {
    if (events.empty()) return;
    for (const BangEvent& event : events) {
        const std::string line = data::FamilyDataManager::getFamilyEventStr(event);
        // The event's text and its age come as one string with a mark between them. With a
        // one-byte mark at position 12, bytes 0 to 11 are the text and the age starts at 13. A
        // line without the mark is kept whole with an empty age.
        const auto mark = line.find(data::FamilyDataManager::EVENT_AGE_MARK);
        if (mark == std::string::npos) {
            _log.push_back({line, {}});
        } else {
            _log.push_back({line.substr(0, mark),
                            line.substr(mark + std::string_view(data::FamilyDataManager::EVENT_AGE_MARK).size())});
        }
    }
    // The log grows over all answers, and the list is given the whole of it each time.
    if (auto* list = _logList.get()) list->setRows(_log);
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_CHUANGGUAN_OPEN>,
                                   const std::shared_ptr<net::data::banghui::BangWarJoinStatus>& status) {
    _joinData = status;
    // This copy is for the formation and countdown modes, which only display it; the token mode
    // works with _buffInfo and _curBuffInfo. It and _joinData must be filled before the panel is
    // built, as the panel reads the counters and the remaining time from them.
    _buffInfoNow = LingStatus();
    _buffInfoNow.hp = status->attr(HP);
    _buffInfoNow.atk = status->attr(ATK);
    _buffInfoNow.def = status->attr(DEF);
    _buffInfoNow.mp = status->attr(MP);
    _buffInfoNow.events = status->events;
    const PanelOf panel = panelOf(status->status);
    // Mode 0 means no panel for this status: what stands stays, and only the events are added.
    if (panel.mode != 0) {
        if (panel.attributes) {
            showAddShuXingView(panel.mode);
        } else {
            showBaoMingView(panel.mode);
        }
    }
    appendEvents(status->events.value());
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_ADDBUFF_VIEW>, const std::shared_ptr<LingStatus>& status) {
    // Two copies of one status: this one is what cancel returns to, the other is raised by taps.
    _buffInfo = copyOf(*status);
    _curBuffInfo = copyOf(*status);
    showAddShuXingView(TYPE_ADDBUFF_VIEW);
    // Has to follow the panel, whose new counters all start at "0".
    showCounters(*status);
    appendEvents(status->events.value());
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>,
                                   const std::shared_ptr<net::data::banghui::BangWarPrizeStatus>& status) {
    // Stored first, because both views below read the round from it.
    _gzData = status;
    // 1 means the prize has been collected and leads to the closing view; any other value offers
    // the prize button.
    if (status->prizeGained == 1) {
        showOverView();
    } else {
        showBaoMingView(TYPE_LINGJIAG);
    }
    appendEvents(status->events.value());
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_GUANZHAN_RES>,
                                   const std::shared_ptr<familyFight::FFFightReport>& report) {
    // A report without rounds has nothing to play, so the page stays as it is.
    if (!report->hasRounds()) return;
    if (GameUI* ui = GameUI::current()) ui->openPage(data::PageKeys::FAMILY_FIGHT, *report);
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_GUANZHAN_AND_LINGJIANG>,
                                   const std::shared_ptr<net::data::banghui::BangWarPrize>& prize) {
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyGuanZhanAndLingJiangPopWindow>(*prize));
    // Collecting the prize changes the state of the war, so it is asked for again and the answer
    // brings the page up to date.
    guilds().requestOpenWar();
}

void FamilyChuangGuanPage::setData(kit::From<Keys::FAMILY_ZHANKONG_RES>,
                                   const std::shared_ptr<net::data::banghui::BangWarRankList>& ranks) {
    // Uses the number of the latest standings request.
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyZhanKuangPopWindow>(_zhankType, *ranks));
}

void FamilyChuangGuanPage::dispose() {
    // The countdown ends before the panels go, each panel goes with its subscriptions, and the
    // page's own follow. The base class is disposed last.
    _countdown.stop();
    removeSignUp();
    removeAttributes();
    if (auto* panel = _over.get()) panel->removeFromParent(true);
    _over = nullptr;
    _overSubscriptions.clear();
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family::chuangguan
