/*
 * Lets the player pick shells to be used up in raising another and shows the resulting level and
 * progress before anything is sent. The choice lives in the shared manager as two parallel lists,
 * uids and grades, while _preview holds the level and experience that would result. Single taps go
 * through choose and the grade toggles through quickSelect and freshList; both keep lists,
 * preview, labels and buttons in step. onOk checks the choice and sends it, and setData takes the
 * real result and starts the page afresh. dispose ends the level-up in the manager.
 */
#include "client/ui/displays/renDao/RenDaoShengJiPage.h"

#include <algorithm>
#include <utility>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace client::ui::displays::renDao {

namespace {

using kit::Builder;
using Manager = data::RenDaoManager;

constexpr float LINES_TOP = 200;
constexpr float LINE_STEP = 40;
constexpr float ROW_HEIGHT = 160;
constexpr float CELL_Y = 10;
constexpr float LABEL_WIDTH = 120;
constexpr float CHOSEN_ALPHA = 0.5f;

// The pressed picture is looked up as the region's name plus "_down", so "btn_ok" pairs with
// "btn_ok_down"; if it is missing, none is set.
engine::ui::Button& pageButton(const Builder& page, const char* region, const kit::Place& place,
                               std::function<void()> handler) {
    engine::ui::Button& made = page.button(region, 0, 0, std::move(handler));
    if (auto down = common::KLUtil::getImage(std::string(region) + "_down", page.atlas()))
        made.setDownSkin(std::move(down));
    page.moveTo(made, place);
    return made;
}

}  // namespace

RenDaoShengJiPage::RenDaoShengJiPage() : UIWindow(1) { addAtlas(ATLAS); }

RenDaoShengJiPage::~RenDaoShengJiPage() = default;

void RenDaoShengJiPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

// A candidate counts as chosen by its own flag or by its uid in the manager's list. The second
// test lets a freshly fetched row, whose flag is off, still be drawn as chosen; a list not yet
// created counts as empty.
bool RenDaoShengJiPage::isChosen(const data::RenDaoItem& item) {
    const auto& chosen = data::rendaoData().shengji_item_arr;
    return item.selected || (chosen && std::find(chosen->begin(), chosen->end(), item.uid) != chosen->end());
}

void RenDaoShengJiPage::initUI() {
    UIWindow::initUI();
    // The item is shared with the manager, not copied, so the level and experience written in
    // setData are seen there too. With none set, an empty item keeps the rest of the page free of
    // null checks.
    _item = data::rendaoData().shengji_item ? data::rendaoData().shengji_item : std::make_shared<data::RenDaoItem>();
    // Both lists must exist from here on, because the methods below dereference them without
    // asking. Existing ones are kept.
    if (!data::rendaoData().shengji_item_arr) data::rendaoData().shengji_item_arr.emplace();
    if (!data::rendaoData().shengji_apt_arr) data::rendaoData().shengji_apt_arr.emplace();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const Builder icons = page.withAtlas(GameUI::atlas_icon());
    page.image("txt_rendao", kit::at(20, 15));
    // Quit and OK share one place at the top right, so only one of them may be visible at a time.
    // Back is placed against OK and must be made after it; OK and back appear together once
    // something is chosen.
    _quit = &pageButton(page, "btn_cancel", kit::topRight(-20, 10), [this] { onQuit(); });
    _ok = &pageButton(page, "btn_ok", kit::topRight(-20, 10), [this] { onOk(); });
    _back = &pageButton(page, "btn_cancel", kit::leftOf(*_ok.get(), 20), [this] { onBack(); });
    _ok->setVisible(false);
    _back->setVisible(false);

    // The shell raised, its name, grade and level.
    auto target = std::make_unique<RenDaoCell>(_item->itemid, -1, true);
    target->data = *_item;
    target->fengYin(false);
    target->showCount(false);
    page.put(std::move(target), kit::at(40, 80));
    // The page's own ground is dark: its texts are light.
    kit::TextStyle name = kit::styles::onDark();
    name.bold = true;
    name.markup = false;
    page.text(_item->name, kit::area(0, 36).left(160).right(20).top(84), name);
    engine::display::Image* grade = icons.image("icon_apt_" + std::to_string(_item->apt), kit::at(160, 128), 0.6f);
    _level = &page.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = "level", .text = std::to_string(_item->level)}),
                       grade ? kit::rightOf(*grade, 12) : kit::at(200, 128));

    // The values now and at the next level; a shell of the highest level has no next values.
    _topAtBuild = _item->level >= Manager::getRenDaoMaxLevel();
    const auto attributes = _item->attributes();
    kit::TextStyle caption = kit::styles::onDark();
    caption.markup = false;
    // One line for each attribute, 40 apart: at 200, 240, 280. The order matters, since showLines
    // later pairs label i with attribute i. The arrow and the caption for the next values belong
    // to the first line only.
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const float y = LINES_TOP + LINE_STEP * static_cast<float>(i);
        page.text(CURRENT, kit::Box{40, y, 80, 32}, caption);
        _current.emplace_back(
            &page.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = attributes[i].key, .text = ""}), kit::at(120, y)));
        if (i == 0) icons.image("arrow", kit::at(270, y));
        if (_topAtBuild) continue;
        if (i == 0) _nextCaption = &page.text(NEXT, kit::Box{320, y, 100, 32}, caption);
        _next.emplace_back(
            &page.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = attributes[i].key, .text = ""}), kit::at(420, y)));
    }
    // The notice for the highest level takes the place where the next-level caption would stand.
    if (_topAtBuild) _nextCaption = &page.text(TOP_LEVEL, kit::Box{320, LINES_TOP, 300, 32}, caption);

    // The bar follows the last attribute line: two attributes put it at 200 + 80 + 10 = 290. With
    // none, one line's height is still kept and it lies at 250.
    const float barTop = LINES_TOP + LINE_STEP * static_cast<float>(std::max<std::size_t>(attributes.size(), 1)) + 10;
    auto bar = std::make_unique<engine::ui::ProgressBar>();
    bar->setBackgroundSkin(common::KLUtil::getImage("bar_hp_bg", GameUI::atlas_icon2()));
    bar->setFillSkin(common::KLUtil::getImage("bar_hp_fillskin", GameUI::atlas_icon2()));
    bar->setTouchable(false);
    const kit::Box barBox{40, barTop, page.width() - 80, 30};
    _bar = &page.add(std::move(bar), barBox.x, barBox.y);
    _bar->setSize(barBox.width, barBox.height);
    // The mask is added after the bar and so lies over it, and the progress text is added later
    // still to stay readable on top.
    page.nine(GameUI::atlas_icon2(), "bar_hp_mask", {6, 6, 1, 1}, barBox)->setTouchable(false);
    kit::TextStyle onBar = kit::styles::onDark();
    onBar.hAlign = engine::display::TextField::HAlign::CENTER;
    onBar.color = 0xFFFFFE;
    onBar.bold = true;
    onBar.markup = false;
    _barText = &page.text("", barBox, onBar);
    _barText->setTouchable(false);
    page.text(HINT, kit::Box{40, barTop + 40, page.width() - 80, 32}, caption);

    // The candidates, and the two quick-select toggles under them.
    const kit::Box box = page.fill({.top = barTop + 80, .right = 20, .bottom = 110, .left = 20});
    page.nine(getAtlas(ATLAS), "canvas", {24, 24, 1, 1}, {box.x - 6, box.y - 6, box.width + 12, box.height + 12});
    _list = &page.list<Row>(box, {.rowHeight = ROW_HEIGHT, .gap = 2, .tapsSurviveScroll = true},
                            [this](kit::Cell& cell, const Row& row) { RenDaoShengJiListRender(cell, row); });
    kit::Look cLook = kit::looks::skinned("btn_zhong_big", "btn_zhong_big_down", "btn_d");
    kit::Look dLook = kit::looks::redBig("btn_c");
    auto toggles = page.row(kit::bottomCentre(0, -25), 60);
    _cToggle = &toggles.button(cLook, [this] { quickSelect(GRADE_C); });
    _dToggle = &toggles.button(dLook, [this] { quickSelect(GRADE_D); });

    // The preview must start from the shell's real state before the labels and the bar are filled,
    // since showProgress reads its numbers from there.
    _preview.reset(_item->level, _item->exp, _item->apt);
    showLines(_item->level);
    showProgress();
    freshList();
}

// One list row holds several shells side by side, the i-th at CELL_X + i * CELL_STEP. A chosen one
// is drawn at half opacity.
void RenDaoShengJiPage::RenDaoShengJiListRender(kit::Cell& cell, const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        const data::RenDaoItem& item = row[i];
        auto made = RenDaoCell::named(item, cell.poolId());
        made->setAlpha(isChosen(item) ? CHOSEN_ALPHA : 1.0f);
        auto& shown = cell.build().put(
            std::move(made),
            kit::at(RenDaoShengJiPage::CELL_X + RenDaoShengJiPage::CELL_STEP * static_cast<float>(i), CELL_Y));
        // Only the uid is kept, and the item is looked up among the list's rows at the time of the
        // tap, because the rows may have been replaced since drawing. The return leaves the loops
        // as soon as choose has run, so they don't go on over rows it has changed.
        cell.onTapOn(shown, [this, uid = item.uid] {
            auto* list = _list.get();
            if (!list) return;
            for (const Row& r : list->rows())
                for (const auto& it : r)
                    if (it.uid == uid) return choose(it);
        });
    }
}

// Turns one candidate on or off. The item is found again by uid through the list's edit access,
// because its flag and signs must change in the stored row, not in a copy. If it is no longer
// there, nothing changes.
void RenDaoShengJiPage::choose(const data::RenDaoItem& shown) {
    auto* list = _list.get();
    if (!list) return;
    data::RenDaoItem* item = nullptr;
    for (const Row& row : list->rows()) {
        if (Row* editable = list->edit(row))
            for (auto& it : *editable)
                if (it.uid == shown.uid) item = &it;
    }
    if (!item) return;
    auto& uids = *data::rendaoData().shengji_item_arr;
    auto& grades = *data::rendaoData().shengji_apt_arr;
    const auto at = std::find(uids.begin(), uids.end(), item->uid);
    if (at != uids.end()) {
        // The position is worked out before the erase, which invalidates the iterator. The grade
        // at the same index goes too, so that both lists stay parallel.
        const auto index = at - uids.begin();
        uids.erase(at);
        grades.erase(grades.begin() + index);
        // The sign carries the direction: a cleared item holds negative values, so the one add
        // below takes its share away. With exp 30 and addExp 100, choosing adds 130 and clearing
        // adds -130. Choosing again makes both positive first.
        item->exp = -std::abs(item->exp);
        item->addExp = -std::abs(item->addExp);
        item->selected = false;
    } else {
        uids.push_back(item->uid);
        grades.push_back(item->apt);
        item->exp = std::abs(item->exp);
        item->addExp = std::abs(item->addExp);
        item->selected = true;
    }
    // The rows are drawn flat: they are drawn again to show the choice.
    list->refill();
    _preview.add(item->exp + item->addExp);
    // OK and back stay visible even after the last choice is cleared; onOk then answers with the
    // notice to choose something.
    if (auto* ok = _ok.get()) ok->setVisible(true);
    if (auto* back = _back.get()) back->setVisible(true);
    if (auto* quit = _quit.get()) quit->setVisible(false);
    showLines(_preview.level());
    showProgress();
}

// Works as an exclusive pair: turning one toggle on turns the other off, and tapping the active
// one turns it off. Single choices made earlier are dropped as well, since lists and preview are
// emptied before freshList selects the grade anew. Turning off passes 0, which selects nothing.
void RenDaoShengJiPage::quickSelect(int grade) {
    bool& mine = grade == GRADE_C ? _cOn : _dOn;
    bool& other = grade == GRADE_C ? _dOn : _cOn;
    other = false;
    mine = !mine;
    const auto look = [this](components::KLButton* button, const char* icon, bool on) {
        if (!button) return;
        if (auto picture = common::KLUtil::getImage(std::string(icon) + (on ? "_down" : ""), getAtlas(ATLAS)))
            button->setDefaultIcon(std::move(picture));
    };
    // The C toggle carries the "btn_d" pictures and the D toggle the "btn_c" ones.
    look(_cToggle.get(), "btn_d", _cOn);
    look(_dToggle.get(), "btn_c", _dOn);
    _preview.reset(_item->level, _item->exp, _item->apt);
    showLines(_item->level);
    showProgress();
    data::rendaoData().shengji_item_arr.emplace();
    data::rendaoData().shengji_apt_arr.emplace();
    freshList(mine ? grade : 0);
}

// Fetches the candidates anew and, for a grade other than 0, chooses each one of that grade. It
// adds to the manager's lists and to the preview without emptying them, so a caller passing a
// grade must clear both first, or uids and experience would count twice.
void RenDaoShengJiPage::freshList(int grade) {
    auto rows = data::rendaoData().getRenDaoShengJiListData(_list.get() ? _list->poolId() : -1);
    for (Row& row : rows)
        for (auto& item : row) {
            item.selected = false;
            if (grade == 0 || item.apt != grade) continue;
            item.selected = true;
            data::rendaoData().shengji_item_arr->push_back(item.uid);
            data::rendaoData().shengji_apt_arr->push_back(item.apt);
            _preview.add(item.exp + item.addExp);
            if (auto* ok = _ok.get()) ok->setVisible(true);
            if (auto* back = _back.get()) back->setVisible(true);
            if (auto* quit = _quit.get()) quit->setVisible(false);
        }
    // For grade 0 the preview hasn't moved, and the callers have already shown the starting
    // values.
    if (grade != 0) {
        showLines(_preview.level());
        showProgress();
    }
    // The rows go in last, with their flags already set, so the first drawing shows the selection.
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

// The level is a parameter because both the real and the previewed one are shown this way. For
// level 4 the left labels get the values at 4 and the right ones those at 5. The size checks skip
// the right side when those labels weren't built.
void RenDaoShengJiPage::showLines(int level) {
    if (auto* label = _level.get()) label->setText(std::to_string(level));
    const auto attributes = _item->attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        if (i < _current.size())
            if (auto* label = _current[i].get()) label->setText(std::to_string(attributes[i].valueAt(level)));
        if (i < _next.size())
            if (auto* label = _next[i].get()) label->setText(std::to_string(attributes[i].valueAt(level + 1)));
    }
}

// The bar is kept within its range while the text gives the true numbers: 130 of 100 fills the bar
// and reads "130/100". A threshold of 0 becomes a maximum of 1, so the bar has no empty range.
void RenDaoShengJiPage::showProgress() {
    const int total = _preview.threshold();
    if (auto* bar = _bar.get()) {
        bar->setMaximum(static_cast<float>(std::max(total, 1)));
        bar->setValue(static_cast<float>(std::clamp(_preview.exp(), 0, std::max(total, 1))));
    }
    if (auto* text = _barText.get()) text->setText(std::to_string(_preview.exp()) + "/" + std::to_string(total));
}

// Puts back the buttons for the state without a choice. It doesn't touch the choice itself;
// callers clear that separately.
void RenDaoShengJiPage::browse() {
    if (auto* ok = _ok.get()) ok->setVisible(false);
    if (auto* back = _back.get()) back->setVisible(false);
    if (auto* quit = _quit.get()) quit->setVisible(true);
}

// The checks run from the shell to the choice: highest level first, then an empty choice, then
// grade 1 or 2 among the chosen, which asks for confirmation. Grades 3 and 5 are sent at once,
// while 2 and 5 ask first.
void RenDaoShengJiPage::onOk() {
    auto& hub = croe::GameHandle::getInstance();
    if (_item->level >= Manager::getRenDaoMaxLevel()) return hub.addSystemNotice(TOP_NOTICE);
    const auto& grades = *data::rendaoData().shengji_apt_arr;
    if (data::rendaoData().shengji_item_arr->empty()) return hub.addSystemNotice(CHOOSE_NOTICE);
    if (std::any_of(grades.begin(), grades.end(), [](int apt) { return apt == 1 || apt == 2; })) {
        // The handler captures nothing and goes straight to the manager, so it doesn't need this
        // page to exist when the player answers.
        hub.addPopNoticeWindow(CONFIRM_TITLE, CONFIRM_TEXT, [] { data::rendaoData().requestLevelUp(); });
        return;
    }
    send();
}

void RenDaoShengJiPage::send() { data::rendaoData().requestLevelUp(); }

// Drops the choice but stays on the page: preview, labels and list return to the shell's real
// state, and quit takes OK's place again.
void RenDaoShengJiPage::onBack() {
    browse();
    data::rendaoData().shengji_item_arr.emplace();
    data::rendaoData().shengji_apt_arr.emplace();
    _preview.reset(_item->level, _item->exp, _item->apt);
    showLines(_item->level);
    showProgress();
    freshList();
}

void RenDaoShengJiPage::onQuit() {
    // A copy of the page name, so that it holds during the swap even if this page is disposed and
    // ends the level-up in the manager.
    const std::string back = data::rendaoData().enterType;
    if (GameUI* ui = GameUI::current()) ui->swapPage(back);
}

void RenDaoShengJiPage::setData(kit::From<Keys::SHENGJI_RENDAO_SUCCESS>,
                                const std::shared_ptr<net::data::spirit::SpiritData>& raised) {
    if (!raised || !_item) return;
    // Must run before the lists are emptied below, because it is given the uids that were used up.
    data::rendaoData().applyLevelUp(*data::rendaoData().shengji_item_arr, *raised);
    // The answer's level and experience replace the previewed ones, and the preview starts again
    // from them. The list is fetched last, when the manager has taken in the result.
    _item->level = raised->level;
    _item->exp = raised->exp;
    _preview.reset(_item->level, _item->exp, _item->apt);
    showLines(_item->level);
    showProgress();
    browse();
    data::rendaoData().shengji_item_arr.emplace();
    data::rendaoData().shengji_apt_arr.emplace();
    freshList();
}

// Reads the state from the OK button's visibility, not from the lists, so it stays true after the
// last choice has been cleared by a tap.
bool RenDaoShengJiPage::choosing() const { return _ok.get() && _ok->visible(); }

// Labels whose node is gone are skipped, so the result can be shorter than the number of
// attributes.
std::vector<std::string> RenDaoShengJiPage::currentTexts() const {
    std::vector<std::string> out;
    for (const auto& label : _current)
        if (const auto* l = label.get()) out.push_back(l->text());
    return out;
}

std::vector<std::string> RenDaoShengJiPage::nextTexts() const {
    std::vector<std::string> out;
    for (const auto& label : _next)
        if (const auto* l = label.get()) out.push_back(l->text());
    return out;
}

std::string RenDaoShengJiPage::nextCaption() const { return _nextCaption.get() ? _nextCaption->text() : std::string(); }

std::string RenDaoShengJiPage::progressText() const { return _barText.get() ? _barText->text() : std::string(); }

std::string RenDaoShengJiPage::levelText() const { return _level.get() ? _level->text() : std::string(); }

// The handlers hold this page's pointer and are released first. Ending the level-up here covers
// leaving by any route that disposes the page, not just the quit button.
void RenDaoShengJiPage::dispose() {
    _subscriptions.clear();
    data::rendaoData().endLevelUp();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::renDao
