/*
 * Builds the screen that closes a fight from one report and sends the player on from it. setData
 * stores the report and starts loading two atlases; initUI then draws the panel once, with
 * drawContent placing title, rounds, rating and rewards, drawCrew the fighters, and drawButtons
 * the replay and OK buttons. A winner of 1 means a win and any other value a loss, and the battle
 * tower type changes the layout further. The button handlers set the shared jumpRound before they
 * leave. The return page lives in the same shared data, and dispose() clears it.
 */
#include "client/ui/displays/fight/FightResultPage.h"

#include <algorithm>
#include <vector>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/croe/GameHandle.h"
#include "client/fight/FightPage2.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TextBounds.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::fight {

using client::net::data::fight::FightReport;
using kit::Builder;

namespace {

// Where the rating heading starts, and how far its stars keep from the panel's right edge.
constexpr float RATING_X = 395;
constexpr float RATING_MARGIN = 12;

constexpr const char* RESULT_ATLAS = "ui_fightresult";
constexpr const char* BG_PREFIX = "ui_quest_bg_";
constexpr float BUTTON_BAND = 90;
constexpr float BUTTON_BAND_TOP = 100;  // above the panel's bottom
constexpr float CREW_X = 80;
constexpr float CREW_Y = 270;
constexpr float CREW_COLUMN = 240;
constexpr float CREW_ROW = 110;
constexpr float REWARD_WIDTH = 100;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
data::WarDataManager& warData() { return *dataCenter().warData; }

std::string roleName(int roleId) {
    const auto* row = common::dat::row(common::dat::ROLE_SHEET, roleId);
    // A role the table does not list still gets a line: its id.
    return row && row->name ? *row->name : std::to_string(roleId);
}

// The pressed pictures are found by adding "_down" to both names, so a new skin or icon needs both
// regions. Skins come from the icon atlas, icons from the popup one.
std::unique_ptr<components::KLButton> bigButton(const std::string& skin, const std::string& icon) {
    auto button = std::make_unique<components::KLButton>();
    button->setDefaultSkin(common::KLUtil::getImage(skin, GameUI::atlas_icon()));
    button->setDownSkin(common::KLUtil::getImage(skin + "_down", GameUI::atlas_icon()));
    button->setDefaultIcon(common::KLUtil::getImage(icon, GameUI::atlas_popupwindow()));
    button->setDownIcon(common::KLUtil::getImage(icon + "_down", GameUI::atlas_popupwindow()));
    button->validateSize();
    return button;
}

// Named so that a test finds what the page shows.
void named(engine::display::DisplayObject* object, const std::string& name) {
    if (object) object->setName(name);
}

kit::TextStyle style(std::uint32_t color, bool bold = false, int size = FontSize::NORMAL()) {
    kit::TextStyle s;
    s.size = float(size);
    s.color = color;
    s.bold = bold;
    // Off by default so that angle brackets in a name stay plain text; the anchors line turns it
    // on for its font tag.
    s.markup = false;
    s.wordWrap = false;
    return s;
}

}  // namespace

std::string FightResultPage::targetPage(const FightReport& report, const std::string& fightFromPage) {
    // A stored return page outranks the type. A battle tower report without one gets the empty
    // string, which jumpToFromPage takes as its cue for the hook.
    if (!fightFromPage.empty()) return fightFromPage;
    switch (report.type) {
        case FightReport::TYPE_ARENA_FIGHT:
            return data::KLUiType::PK_PAGE;
        case FightReport::TYPE_SKILL_ROBBERY:
            return data::KLUiType::FIRE_PAGE;
        case FightReport::TYPE_DRUSKLAIXI:
            return data::KLUiType::DRUSK_FIGHT_PAGE;
        case FightReport::TYPE_QUEST:
            return "0302";
        case FightReport::TYPE_FBSUB:
            return "9902";
        default:
            return {};
    }
}

// Clamping keeps both the picture suffix and the star count (4 minus this) in range: 0 rounds
// count as 1 and 5 as 3, so the stars run from 3 down to 1. The rounds text prints the unclamped
// count.
int FightResultPage::shownRounds(const FightReport& report) { return std::clamp(report.result.round, 1, 3); }

FightResultPage::FightResultPage()
    : _pool(client::common::image::ResTexturePool::getInstance().addOnePool([this] {
          // Flattening waits for _sceneBuilt, so a callback that comes while the page is still
          // being put together leaves it alone.
          if (_sceneBuilt) flatten();
      })) {}

FightResultPage::~FightResultPage() = default;

void FightResultPage::initialize() {
    // The atlases are named by the report (setData).
}

void FightResultPage::setData(const std::string& key, const FightReport& report) {
    (void)key;
    // The first report wins: the drawing and the handlers keep reading it, so a later call changes
    // nothing.
    if (_report) return;
    _report = std::make_shared<FightReport>(report);
    _bgAtlas = BG_PREFIX + client::fight::FightPage2::getBgId(report);
    addAtlas(_bgAtlas);
    addAtlas(RESULT_ATLAS);
    loadAtlas();
}

void FightResultPage::initUI() {
    UIWindow::initUI();
    // With no report yet, _sceneBuilt stays false so that a later call can still draw; once drawn,
    // a repeat call adds no second panel.
    if (_sceneBuilt || !_report) return;
    const auto bgAtlas = getAtlas(_bgAtlas);
    if (auto bg = common::KLUtil::getImage("bg", bgAtlas)) {
        bg->setWidth(float(client::utils::Constants::StageWidth));
        bg->setHeight(float(client::utils::Constants::StageHeight));
        addChild(std::move(bg));
    }
    const Builder page(*this, getAtlas(RESULT_ATLAS), _subscriptions);
    const Builder::Size panelSize = page.regionSize("fight_black");
    auto& panel = addChild(std::make_unique<engine::display::Sprite>());
    panel.setName("panel");
    // The sprite is still empty here, so it is centred by the region's size rather than its own.
    page.moveTo(panel, kit::centre(), panelSize);
    page.into(panel).image("fight_black", 0, 0);
    drawContent(panel);
    drawButtons(panel, panelSize);
    _sceneBuilt = true;
}

void FightResultPage::drawContent(engine::display::Sprite& panel) {
    const FightReport& report = *_report;
    const Builder build = Builder(panel, getAtlas(RESULT_ATLAS), _subscriptions);
    const Builder icons = Builder(panel, GameUI::atlas_icon(), _subscriptions);
    const Builder::Size panelSize = build.regionSize("fight_black");
    const bool win = report.result.winner == 1;
    const bool tower = report.type == FightReport::TYPE_BATTLE_FIGHT;
    const int rounds = shownRounds(report);
    const std::string suffix = std::to_string(rounds);

    const std::string title = win ? "title_win" : "title_fail";
    named(build.image(title, (panelSize.width - build.regionSize(title).width) / 2, -10), title);
    const std::string roundsPicture = (win ? "win_" : "fail_") + suffix;
    const Builder::Size picture = build.regionSize(roundsPicture);
    // Centres the picture in a band 66 high that starts at 104: a height of 50 gives 104 + 8 =
    // 112.
    named(build.image(roundsPicture, 15, 104 + (66 - picture.height) / 2), roundsPicture);
    const float afterPicture = 15 + picture.width + 5;
    kit::TextStyle white = style(0xFFFFFF);
    white.vAlign = engine::display::TextField::VAlign::CENTER;
    // The rounds text in the band's upper half, the rewards in its lower half.
    build.text(ROUNDS_TEXT + std::to_string(report.result.round), {afterPicture, 104, 200, 33}, white);
    if (win) {
        kit::TextStyle rating = style(HEADING_COLOR, true);
        rating.vAlign = engine::display::TextField::VAlign::BOTTOM;
        auto& heading = build.text(RATING_TEXT, {RATING_X, 130, 80, 30}, rating);
        // The stars follow the heading's last character, 50 px apart. Where three of them would
        // reach the panel's border, heading and stars move left together, just enough.
        const int stars = 4 - rounds;
        const Builder::Box headingText = kit::textBounds(heading);
        const float headingWidth = headingText.x + headingText.width;
        const float starsWidth = 50 * float(stars - 1) + icons.regionSize("star").width;
        // With a panel 600 wide, a heading of 60 and three stars 40 wide, the stars span 140 and
        // left is min(395, 600 - 12 - 60 - 140) = 388. One star spans 40, the limit becomes 488
        // and the heading stays at 395.
        const float left = std::min(RATING_X, panelSize.width - RATING_MARGIN - headingWidth - starsWidth);
        build.moveTo(heading, kit::at(left, 130));
        for (int i = 0; i < stars; ++i) named(icons.image("star", left + headingWidth + 50 * float(i), 115), "star");
    }
    // The tower has neither the crew heading nor these rewards, but a lost tower fight still lists
    // its crew further down.
    if (!tower) {
        build.text(win ? WIN_HEADING : FAIL_HEADING, {CREW_X, 225, 300, 30}, style(HEADING_COLOR, true));
        build
            .put(kit::iconLabel(
                     {.width = REWARD_WIDTH, .icon = "wei", .text = "+" + std::to_string(report.reward.weiwang)}),
                 kit::at(afterPicture, 140))
            .setName("wei");
        build
            .put(kit::iconLabel(
                     {.width = REWARD_WIDTH, .icon = "silver", .text = "+" + std::to_string(report.reward.meso)}),
                 kit::at(afterPicture + REWARD_WIDTH + 50, 140))
            .setName("silver");
    }
    if (!win) {
        auto strength = std::make_unique<components::KLButton>();
        const auto& atlas = getAtlas(RESULT_ATLAS);
        strength->setDefaultSkin(common::KLUtil::getImage("btn_strength", atlas));
        strength->setDownSkin(common::KLUtil::getImage("btn_strength_down", atlas));
        strength->validateSize();
        strength->setName("btn_strength");
        _subscriptions += strength->addEventListener(engine::ui::UiEventType::TRIGGERED,
                                                     [this](engine::core::Event&) { onStrength(); });
        // Its bottom edge 120 above the panel's.
        build.within({0, 0, panelSize.width, panelSize.height}).put(std::move(strength), kit::bottomCentre(0, -120));
    }
    if (tower && win) {
        kit::TextStyle anchors = style(HEADING_COLOR, true, FontSize::H1());
        anchors.markup = true;
        anchors.hAlign = engine::display::TextField::HAlign::CENTER;
        // A one-round win with a star value of 5 shows 3×5, the first number being the count of
        // rating stars; the product is not worked out.
        build.text(std::string(ANCHORS_TEXT) + "<font color='#FF0000'>" + std::to_string(4 - rounds) + "×" +
                       std::to_string(report.star) + "</font>",
                   {50, 240, panelSize.width - 100, 60}, anchors);
        // The anchors stand in place of the crew, whose cells would start at 270 and run into this
        // text, which covers 240 to 300.
        return;
    }
    drawCrew(panel);
}

void FightResultPage::drawCrew(engine::display::Sprite& panel) {
    const FightReport& report = *_report;
    const bool win = report.result.winner == 1;
    // After a win the ids come from expGains in its own order, because the labels below look up
    // the gain by the same index; after a loss they come from the result's members.
    std::vector<int> roles;
    if (win)
        for (const auto& gain : report.expGains) roles.push_back(gain.role);
    else
        for (const auto& member : report.result.members) roles.push_back(member.role);
    const Builder build(panel, GameUI::atlas_icon(), _subscriptions);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Two columns filled row by row: index 3 lands at x = 80 + 240 = 320 and y = 270 + 110 =
        // 380.
        const float x = CREW_X + CREW_COLUMN * float(i % 2);
        const float y = CREW_Y + CREW_ROW * float(i / 2);
        build.put(std::make_unique<components::RoleHeadCell>(roles[i], _pool.id()), kit::at(x, y));
        build.text(roleName(roles[i]), {x + 110, y, 120, 30}, style(HEADING_COLOR, true));
        // Must precede the lookup: after a loss i counts members, and expGains need not have an
        // entry at that index to dereference.
        if (!win) continue;
        const auto& gain = *report.expGains.at(std::int64_t(i));
        auto label = [&](const std::string& icon, const std::string& text, float lx, float ly) {
            // The arrow is a picture of the shared icon atlas under its own name.
            build
                .put(kit::iconLabel({.width = 80,
                                     .icon = icon,
                                     .atlas = icon == "arrow" ? GameUI::atlas_icon() : nullptr,
                                     .text = text}),
                     kit::at(lx, ly))
                .setName(icon);
        };
        // reward.exp shows or hides this for the whole crew, so a member who gained 0 still reads
        // +0 when it is positive.
        if (report.reward.exp > 0) label("exp", "+" + std::to_string(gain.exp), x + 110, y + 35);
        label("level", std::to_string(gain.level_before), x + 110, y + 70);
        // A rise from 12 to 13 reads 12, arrow, 13; with no rise only the first number stands.
        if (gain.level_after > gain.level_before) label("arrow", std::to_string(gain.level_after), x + 190, y + 70);
    }
}

void FightResultPage::drawButtons(engine::display::Sprite& panel, const kit::Size& panelSize) {
    auto replay = bigButton("btn_yellow_big", "text_replay");
    auto ok = bigButton("btn_red_big", "text_ok");
    replay->setName("btn_replay");
    ok->setName("btn_ok");
    _subscriptions +=
        replay->addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onReplay(); });
    _subscriptions +=
        ok->addEventListener(engine::ui::UiEventType::TRIGGERED, [this](engine::core::Event&) { onOk(); });
    // Replay and OK in the band near the panel's bottom, 40 apart about its middle.
    const Builder band(panel, GameUI::atlas_icon(), _subscriptions,
                       {0, panelSize.height - BUTTON_BAND_TOP, panelSize.width, BUTTON_BAND});
    const std::vector<kit::Box> halves = kit::columns(band.fill(), 2, 40);
    // Each button hugs the gap from its own half, so the 40 between them holds whatever their
    // widths.
    band.within(halves[0]).put(std::move(replay), kit::centreRight());
    band.within(halves[1]).put(std::move(ok), kit::centreLeft());
}

void FightResultPage::onOk() {
    warData().jumpRound = data::WarDataManager::JUMP_ROUND_REST;
    jumpToFromPage();
}

void FightResultPage::onReplay() {
    warData().jumpRound = 0;
    if (GameUI* ui = GameUI::current()) ui->createFightView(*_report);
}

void FightResultPage::onStrength() {
    warData().jumpRound = data::WarDataManager::JUMP_ROUND_REST;
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::EQUIP_PAGE);
}

void FightResultPage::jumpToFromPage() {
    // Kept as a copy, since dispose() clears fightFromPage and the page may be swapped out below.
    const std::string target = targetPage(*_report, warData().fightFromPage);
    // The hook is the tower's fallback: a stored return page makes target non-empty, and then it
    // is not called.
    if (target.empty() && _report->type == FightReport::TYPE_BATTLE_FIGHT)
        if (auto& onEnd = dataCenter().hooks.onBattleTowerEnd) onEnd(_report->result.winner == 1);
    if (GameUI* ui = GameUI::current(); ui && !target.empty()) {
        // A page this build does not have would leave the player here: the home page instead.
        ui->swapPage(ui->entriesOf(target) ? target : std::string(data::KLUiType::INDEX_PAGE));
    }
    components::KLPopUpManager::popDelay();
}

void FightResultPage::dispose() {
    // A second call must stop here, or it would clear a fightFromPage set in the meantime for
    // another fight.
    if (disposed()) return;
    _pool.reset();
    // The return page serves one result; left behind, it would steer the next fight's OK as well.
    warData().fightFromPage.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::fight
