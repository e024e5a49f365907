/*
 * Lays out the guild hub in one pass from a guild reply and decides what a tap on its buttons
 * does. The constructor first splits the events into two columns and measures them, because the
 * hub's height follows from them, and then places the name plate, info box, buttons and event box.
 * Taps arrive in press, which answers with a notice or swaps the page. Level and rank are read
 * from the reply kept since construction, while updateNotice takes its text from the data manager.
 */
#include "client/ui/displays/family/FamilyContent.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family {

namespace {

using data::FamilyDataManager;
using data::KLUiType;
using net::data::banghui::BangEvent;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

// Without a setting the switch counts as off.
bool warSwitchOn() {
    const auto& setting = GlobalVars::setting();
    return setting && setting->openBTDZ;
}

struct ButtonSpec {
    FamilyContent::Feature feature;
    const char* name;  // "btn_<name>_click" / "btn_<name>_clicked"
};

constexpr float INFO_TOP = 80;
constexpr float INFO_HEIGHT = 150;
constexpr float EVENTS_TOP = 520;
constexpr float EVENTS_SIDE = 20;
constexpr float EVENT_PADDING = 15;
// With these widths the text column below comes to 640 - 40 - 30 - 120 - 10 = 440.
constexpr float EVENT_AGE_WIDTH = 120;
// The event column leaves the age column and a gap free.
constexpr float EVENT_TEXT_WIDTH = FamilyContent::WIDTH - 2 * EVENTS_SIDE - 2 * EVENT_PADDING - EVENT_AGE_WIDTH - 10;
constexpr float BOTTOM_MARGIN = 20;

// A server text as plain text: a guild's name, notice and events are never read as markup.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

// An event column: one line per event, in the small row font on the page's dark ground.
kit::TextStyle eventColumn() {
    kit::TextStyle style = plain(kit::styles::rowLabel());
    style.size = kit::styles::rowText().size;
    style.wordWrap = false;
    return style;
}

// A missing notice and an empty one get the same placeholder, without the prefix. The constructor
// and updateNotice both come through here, so the line keeps one format.
std::string noticeText(const std::optional<std::string>& notice) {
    if (!notice || notice->empty()) return FamilyContent::NO_NOTICE;
    return FamilyContent::NOTICE + *notice;
}

}  // namespace

FamilyContent::FamilyContent(std::shared_ptr<const net::data::banghui::BanghuiOpenInfo> info, kit::Builder::Atlas atlas)
    : _info(std::move(info)) {
    // Supplies the figures printed after the slashes in the info box, for members and for
    // experience.
    const auto level = FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(_info->level);
    // The event columns first: their lines decide how tall the hub is.
    std::string texts;
    std::string ages;
    std::size_t shown = 0;
    for (const BangEvent& event : _info->events) {
        // The count is compared before it is raised: 14 events pass, and a fifteenth ends the loop
        // before it adds a line.
        if (shown++ == SHOWN_EVENTS) break;
        const auto [text, age] = splitEvent(FamilyDataManager::getFamilyEventStr(event));
        // Both columns gain one line per event, even when the age is empty. Skipping the break for
        // an empty age would move the later ages up beside the wrong events.
        texts += text + "\n";
        ages += age + "\n";
    }
    const kit::TextStyle eventStyle = eventColumn();
    // Without events a single line break is measured in place of the empty text.
    const float columnsHeight =
        kit::Builder::textHeight(texts.empty() ? std::string("\n") : texts, EVENT_TEXT_WIDTH, eventStyle);
    // Three line breaks span four lines, hence EVENT_BOX_LINES - 1.
    const float minimum =
        kit::Builder::textHeight(std::string(EVENT_BOX_LINES - 1, '\n'), EVENT_TEXT_WIDTH, eventStyle);
    // The taller of the two heights wins, and the padding is added above and below: columns of 170
    // over a minimum of 100 give a box of 200.
    const float boxHeight = std::max(columnsHeight, minimum) + 2 * EVENT_PADDING;
    // A box of 200 makes the hub 520 + 200 + 20 = 740 tall. The builder below needs this height,
    // so the measuring has to come first.
    _height = EVENTS_TOP + boxHeight + BOTTOM_MARGIN;
    const kit::Builder hub(*this, std::move(atlas), _subscriptions, {0, 0, WIDTH, _height});

    // The name plate: level and name.
    auto* plate = hub.image("nameBg", kit::topCentre(0, 10));
    // If the plate's picture yields no image, a fixed 420 by 64 box in the same place still
    // carries the name.
    const kit::Box plateBox = plate ? hub.boxOf(*plate) : hub.box(kit::area(420, 64).centreX(0).top(10));
    kit::TextStyle name = plain(kit::styles::onDark());
    name.size = kit::styles::windowBold().size;
    name.vAlign = engine::display::TextField::VAlign::CENTER;
    name.wordWrap = false;
    hub.text("Lv" + std::to_string(_info->level) + "  " + _info->name.value_or(std::string()), plateBox, name);

    // The info box: members and experience side by side, the notice below.
    const kit::Box box{20, INFO_TOP, WIDTH - 40, INFO_HEIGHT};
    _infoBox = hub.nine(GameUI::atlas_icon2(), "listBg", {34, 34, 1, 1}, box);
    const kit::Builder inside = hub.within(box);
    const kit::TextStyle line = plain(kit::styles::windowBody());
    auto halves = kit::columns(inside.fill({.top = 15, .right = 20, .left = 20}), 2, 10);
    auto& members = inside.text("人数：" + std::to_string(_info->memberCount) + "/" + std::to_string(level.maxMemmber),
                                {halves[0].x, halves[0].y, halves[0].width, 40}, line);
    auto& experience = inside.text("经验：" + std::to_string(_info->exp) + "/" + std::to_string(level.exp),
                                   {halves[1].x, halves[1].y, halves[1].width, 40}, line);
    auto& notice = inside.text(noticeText(_info->notice), kit::area().across(20).top(60).bottom(10), line);
    _notice = &notice;
    // A touch on the box's texts is a touch on the box.
    for (engine::display::TextField* text : {&members, &experience, &notice}) text->setTouchable(false);
    // The tap is bound only where the rank allows editing. openNoticeWindow tests the rank again
    // because it is public and can be called without a tap.
    if (auto* touch = _infoBox.get(); touch && noticeEditable()) hub.onTap(*touch, [this] { openNoticeWindow(); });

    // The feature buttons.
    const auto look = [&hub](const char* part) {
        return kit::Look{.up = std::string("btn_") + part + "_click",
                         .down = std::string("btn_") + part + "_clicked",
                         .skins = hub.atlas()};
    };
    const auto add = [this](Feature feature, components::KLButton& button) { _buttons.emplace_back(feature, &button); };
    // Returns a handler that holds its own copy of the feature, since the constructor's locals are
    // gone when the button is tapped.
    const auto handler = [this](Feature feature) { return [this, feature] { press(feature); }; };
    // With the switch off this button is not made, and button(STAGE_CHALLENGE) returns nullptr.
    // The rows below have fixed offsets and do not move up.
    if (warSwitchOn())
        add(STAGE_CHALLENGE, hub.button(look("chuangguan"), kit::topCentre(0, 240), handler(STAGE_CHALLENGE)));
    auto middle = hub.row(kit::topCentre(0, 315), 30);
    add(WAR, middle.button(look("zhanzheng"), handler(WAR)));
    add(CONSTRUCTION, middle.button(look("jianshe"), handler(CONSTRUCTION)));
    add(CAIQUAN, middle.button(look("caiquan"), handler(CAIQUAN)));
    auto bottom = hub.row(kit::topCentre(0, 400), 8);
    const ButtonSpec five[] = {{MANAGEMENT, "guanli"},
                               {MEMBERS, "chengyuan"},
                               {CHAT, "liaotian"},
                               {RANKING, "paihang"},
                               {SPOILS, "zhanlipin"}};
    for (const ButtonSpec& spec : five) add(spec.feature, bottom.button(look(spec.name), handler(spec.feature)));

    // The event box: the first events, their texts on the left and their ages aligned right.
    hub.image("family_dynamic_info_title", kit::topCentre(0, EVENTS_TOP - 50));
    const kit::Box events{EVENTS_SIDE, EVENTS_TOP, WIDTH - 2 * EVENTS_SIDE, boxHeight};
    hub.nine(GameUI::atlas_icon2(), "bottom", {34, 34, 1, 1}, events);
    const kit::Builder eventBox = hub.within(events);
    // The two columns share their top, height, font and lack of wrapping, which keeps an event
    // level with its age.
    _eventTexts = &eventBox.text(texts, {EVENT_PADDING, EVENT_PADDING, EVENT_TEXT_WIDTH, columnsHeight}, eventStyle);
    kit::TextStyle ageStyle = eventStyle;
    ageStyle.hAlign = engine::display::TextField::HAlign::RIGHT;
    _eventAges = &eventBox.text(
        ages, {events.width - EVENT_PADDING - EVENT_AGE_WIDTH, EVENT_PADDING, EVENT_AGE_WIDTH, columnsHeight},
        ageStyle);
    _eventTexts->setTouchable(false);
    _eventAges->setTouchable(false);
}

// Cuts at the first mark and drops the mark itself: if the mark were "|", "won|2h" would give
// "won" and "2h".
std::pair<std::string, std::string> FamilyContent::splitEvent(const std::string& text) {
    const std::size_t mark = text.find(FamilyDataManager::EVENT_AGE_MARK);
    if (mark == std::string::npos) return {text, std::string()};
    return {text.substr(0, mark), text.substr(mark + std::string_view(FamilyDataManager::EVENT_AGE_MARK).size())};
}

void FamilyContent::FamilyEventsInfoRender(kit::Cell& cell, const FamilyDataManager::EventRow& row) {
    const auto [event, age] = splitEvent(row.text);
    kit::TextStyle text = plain(kit::styles::rowLabel());
    text.size = kit::styles::rowText().size;
    text.wordWrap = false;
    text.vAlign = engine::display::TextField::VAlign::CENTER;
    // Set before the first text is drawn, so the colour holds for both columns; only the alignment
    // changes between them.
    if (row.zhanji == 1) text.color = 0x753F27;
    // The right margin of 125 leaves a gap of 5 before the age column, which is 120 wide.
    cell.text(event, kit::area().left(0).right(125).top(0).bottom(0), text);
    text.hAlign = engine::display::TextField::HAlign::RIGHT;
    cell.text(age, kit::area().width(120).right(0).top(0).bottom(0), text);
}

FamilyContent::~FamilyContent() = default;

// The rank is the one in the reply, so a later change of post does not show until a hub is built
// from a new reply.
bool FamilyContent::noticeEditable() const { return _info->myrank == FamilyDataManager::MEMBER_POST_ZUZHANG; }

void FamilyContent::openNoticeWindow() {
    if (noticeEditable()) components::KLPopUpManager::addPopUp(std::make_unique<FamilyModifyNoticePopWindow>());
}

void FamilyContent::updateNotice() {
    // Reads the manager's current notice; the reply behind info() keeps the old one.
    if (auto* notice = _notice.get()) notice->setText(noticeText(centre().manager<FamilyDataManager>().curNotice));
}

// Returns nullptr for a feature without a button, so callers must check the result.
components::KLButton* FamilyContent::button(Feature feature) const {
    for (const auto& [which, button] : _buttons)
        if (which == feature) return button.get();
    return nullptr;
}

void FamilyContent::press(Feature feature) {
    auto& hub = croe::GameHandle::getInstance();
    GameUI* ui = GameUI::current();
    // Without a current GameUI a page change is silently dropped, while the notices below still
    // appear.
    const auto go = [ui](const char* page) {
        if (ui) ui->swapPage(page);
    };
    switch (feature) {
        case STAGE_CHALLENGE:
            // Level 2 gets the notice and level 3 the page. The gate tests the level alone, as the
            // switch was applied when the button was built.
            if (_info->level < 3) return hub.addSystemNotice("3级联盟开启");
            return go(KLUiType::FAMILY_CHUANGGUAN_PAGE);
        case CONSTRUCTION:
            return go(KLUiType::FAMILY_JIANSHE_PAGE);
        case WAR:
            // Answers with the notice whatever the switch says; no page is tied to this feature.
            return hub.addSystemNotice(CLOSED);
        case CAIQUAN:
            if (_info->level < 2) return hub.addSystemNotice("2级联盟开启");
            return go(KLUiType::FAMILY_CAIQUAN_PAGE);
        case MANAGEMENT:
            return go(KLUiType::FAMILY_GUANLI_PAGE);
        case MEMBERS:
            return go(KLUiType::FAMILY_MEMBER_PAGE);
        case CHAT:
            // The channel is set before the swap, so that it is already in place when the chat
            // page opens.
            centre().manager<data::MessageDataManager>().chatIndex = data::MessageDataManager::FAMILY;
            return go(KLUiType::CHAT_PAGE);
        case RANKING:
            return go(KLUiType::FAMILY_RANK_PAGE);
        case SPOILS:
            // Unlike the stage challenge, this button is present with the switch off, so the
            // switch is tested at each press.
            if (!warSwitchOn()) return hub.addSystemNotice(CLOSED);
            return go(KLUiType::FAMILY_ZHANLIPIN);
    }
}

}  // namespace client::ui::displays::family
