/*
 * Shows one title's record in two blocks, with the wording worked out apart from the drawing. The
 * static functions turn a record and a rate into a Lines value, and configUI lays those texts out
 * and keeps a reference to the time row alone. If the title has time left, a countdown then calls
 * showLeft, which updates both that row and the shared record. The record therefore changes while
 * the window is open, and dispose has to stop the countdown.
 */
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "engine/display/Image.h"

#include <ctime>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/chenghao/ChengHaoCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chenghao {

namespace {

using data::crew::ChengHaoInfo;

// One row of the two lookup tables below, which are searched from the front by id.
struct Named {
    int id;
    const char* name;
};
constexpr Named NAMES[] = {{101, "风暴海峡"},  {102, "尊贵身份"},  {103, "超人气新星"}, {104, "越战越勇"},
                           {105, "群雄共舞"},  {106, "技能大师"},  {107, "同盟战友"},   {1001, "出入自由"},
                           {1002, "无人敢挡"}, {1003, "横冲直撞"}, {1004, "锐不可当"},  {1005, "一骑当千"},
                           {1006, "轻车熟路"}, {1007, "傲视群雄"}, {1008, "罕有敌手"},  {1009, "骁勇善战"},
                           {1010, "最终击退"}};

// The story stages a "QUEST" title names: the place and the boss met there.
constexpr Named STAGES[] = {{5, "珊瑚礁-巨钳蟹王"},  {6, "迷雾岛-幽灵船长"},   {7, "风暴湾-雷鸣海鹰"},
                            {8, "黑潮海-深渊章鱼"},  {9, "沉船湾-骷髅水手长"}, {10, "火山岛-熔岩巨人"},
                            {11, "冰封港-霜牙海象"}, {12, "海盗城-独眼船长"},  {13, "鲸落谷-远古鲸灵"},
                            {14, "月影滩-夜魅海妖"}, {15, "雷霆角-风暴领主"},  {16, "龙骨湾-海龙守卫"},
                            {17, "黄金港-贪婪商王"}, {18, "赤潮礁-血鳍鲨王"},  {19, "白帆岛-叛变大副"},
                            {20, "极光海-冰晶女王"}, {21, "深渊口-海渊魔影"},  {22, "世界尽头-海神之影"}};

// The requirements are keyed by the level written as text, so level 3 is looked up under "3". A
// record without such an object or key gives empty text.
std::string requirementAt(const ChengHaoInfo& info, int level) {
    const std::string key = std::to_string(level);
    if (!info.levelNeed.is_object() || !info.levelNeed.contains(key)) return {};
    return net::data::EcmaConvert::toText(info.levelNeed[key]).value_or("");
}

int wholeNumber(const std::string& text) {
    return net::data::EcmaConvert::toInt32(net::data::EcmaConvert::textToNumber(text));
}

kit::TextStyle small(std::uint32_t colour) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = colour;
    style.markup = false;
    return style;
}

}  // namespace

// A null record is replaced by a default one, so _info can be dereferenced everywhere without a
// check.
ChengHaoInfoWindow::ChengHaoInfoWindow(std::shared_ptr<ChengHaoInfo> info)
    : KLPopupWindow(true), _info(info ? std::move(info) : std::make_shared<ChengHaoInfo>()) {}

ChengHaoInfoWindow::~ChengHaoInfoWindow() = default;

// The atlas is registered under the name by which configUI later fetches it.
void ChengHaoInfoWindow::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

std::string ChengHaoInfoWindow::fixedName(int id) {
    for (const Named& named : NAMES)
        if (named.id == id) return named.name;
    return {};
}

// The number of entries in levelNeed serves as the highest level, which relies on the keys running
// from 1 without gaps. With three entries, level 2 leads to 3 and level 3 stays at 3; without an
// object the result is at most 0.
int ChengHaoInfoWindow::nextLevel(const ChengHaoInfo& info) {
    const int highest = info.levelNeed.is_object() ? static_cast<int>(info.levelNeed.size()) : 0;
    return std::min(info.level + 1, highest);
}

// The requirement r is put into the sentence as it stands, and a type not listed here gives empty
// text.
std::string ChengHaoInfoWindow::conditionText(const std::string& type, const std::string& r) {
    if (type == "QUEST") {
        // Ids are compared as text, so "7" finds stage 7, while a requirement that matches no
        // stage leaves just the general word.
        for (const Named& stage : STAGES)
            if (std::to_string(stage.id) == r) return std::string("通关") + stage.name;
        return "通关";
    }
    if (type == "VIP") return "等级达到" + r + "级";
    if (type == "PK") return "竞技历史最高排名达到" + r + "名";
    if (type == "RENJIEWAR") return std::string("参与") + RENJIEWAR_NAME + "的次数达到" + r + "次";
    if (type == "WORLDBOSS") return std::string("参与") + WORLDBOSS_NAME + "的次数达到" + r + "次";
    if (type == "SKILLMERGE") return "合成技能碎片次数达到" + r + "次";
    if (type == "FRIEND") return "好友数量达到" + r + "人";
    // From 6 upwards the places form one band: "3" is shown as place 3, but "6" and "10" both read
    // 6-20.
    if (type == "WITH_RENJIEWAR")
        return std::string(RENJIEWAR_NAME) + (wholeNumber(r) >= 6 ? "排行达到6-20名" : "排行达到" + r + "名");
    if (type == "WITH_WORLDBOSS") return std::string(WORLDBOSS_NAME) + "排行达到" + r + "名";
    if (type == "LASTHIT") return std::string(WORLDBOSS_NAME) + "最终击杀者";
    if (type == "WORLD_WAR") return "跨服竞技昨天排名达到" + r + "名";
    return {};
}

// The rate counts once per level. A "VIP" rate of 0.02 at level 3 comes to 6 with a percent sign;
// a "PK" rate of 5 at level 3 comes to 15 without one.
std::string ChengHaoInfoWindow::nextMorale(const std::string& type, double rate, int level) {
    // Chosen by the type, not by the size of the rate.
    if (type == "VIP" || type == "WITH_RENJIEWAR" || type == "WITH_WORLDBOSS")
        return "+" + ChengHaoInfo::numberText(rate * 100 * level) + "%";
    return "+" + ChengHaoInfo::numberText(rate * level);
}

// Dividing by 1000 and casting drops the milliseconds. tm_year counts from 1900 and tm_mon from 0,
// hence the two corrections; the parts are not padded with zeros.
std::string ChengHaoInfoWindow::dateText(double ms) {
    const std::time_t at = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&at, &local);
    return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_mday) + " " + std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min);
}

// Depends on its arguments and not on the window, apart from the local time zone used for a date.
// The caller supplies the rate because the record holds its own bonus as finished text.
ChengHaoInfoWindow::Lines ChengHaoInfoWindow::lines(const ChengHaoInfo& info, double nextRate) {
    Lines out;
    const int next = nextLevel(info);
    const int highest = info.levelNeed.is_object() ? static_cast<int>(info.levelNeed.size()) : 0;
    if (!info.timeLimited()) {
        out.timeLabel = "时效";
        out.timeValue = "永久";
        out.conditionLabel = "升级条件";
        out.moraleLabel = "升级后气势";
    } else {
        // A time-limited title shows its remaining time if it has some, otherwise the date it was
        // gained. With neither value, both the label and the text stay empty.
        if (info.left > 0) {
            out.timeLabel = "时效";
            out.timeValue = "00:00:00";
        } else if (info.lastUpdateTime > 0) {
            out.timeLabel = "获得时间";
            out.timeValue = dateText(info.lastUpdateTime);
        }
        out.conditionLabel = "获得条件";
        out.moraleLabel = "获得后气势";
    }
    // A permanent title with time left counts it down all the same.
    if (info.left > 0) out.timeValue = "00:00:00";
    out.condition = conditionText(info.type, requirementAt(info, next));
    // At the highest level nextLevel returns the current one, so the condition would repeat a
    // requirement already met; this sentence replaces it. The morale line below still shows the
    // value for that same level.
    if (!info.timeLimited() && info.level == highest) out.condition = "成就已达到最高等级";
    out.morale = nextMorale(info.type, nextRate, next);
    out.desc = info.desc;
    return out;
}

void ChengHaoInfoWindow::configUI() {
    setTitle(TITLE);
    const ChengHaoInfo& info = *_info;
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    const kit::Builder icon2 = window.withAtlas(GameUI::atlas_icon2());

    // Left: the picture in its frame, the name plate, and the strip of level, morale and holding.
    const kit::Builder left = icon2.within({0, 0, window.width() * 0.45f, window.height() - 80});
    left.skin(kit::picture("infoBg", GameUI::atlas_icon2()), left.fill());
    left.image("bookBg", kit::centre());
    left.withAtlas(getAtlas(ATLAS)).image(ChengHaoCell::pictureOf(info), kit::centre());
    left.image("nameBg", kit::topCentre());
    kit::TextStyle name = kit::styles::windowBold();
    name.color = welcome::UIConfig::COLOR_WHITE;
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    name.markup = false;
    left.text(fixedName(info.id), {left.width(), 40}, kit::topCentre(0, 5), name);
    // The strip covers the lowest 44 units of the left block.
    const kit::Builder strip = left.within(left.fill({.top = left.height() - 44}));
    strip.skin(kit::picture("alphaBg", GameUI::atlas_icon2()), strip.fill());
    auto labels = strip.row(kit::centreLeft(6), 4);
    auto level =
        std::make_unique<components::KLIconLabel>(50, FontSize::LITTLE_SMALL(), welcome::UIConfig::COLOR_WHITE);
    level->setIcon("level");
    level->setText(std::to_string(info.level));
    labels.add(std::move(level));
    auto morale =
        std::make_unique<components::KLIconLabel>(70, FontSize::LITTLE_SMALL(), welcome::UIConfig::COLOR_WHITE);
    morale->setIcon("qishi");
    morale->setText("+" + info.addRate);
    labels.add(std::move(morale));
    strip.text(info.owen ? "已获得" : "未获得", {70, 30}, kit::centreRight(-6), small(welcome::UIConfig::COLOR_YELLOW));

    // Right: the eight rows.
    const auto* row = croe::GameHandle::getInstance().data().teamData->getOneChengHaoInfoByID(info.id);
    const double rate = row ? row->addRate : 0;
    const Lines text = lines(info, rate);
    const kit::Builder right =
        icon2.within({window.width() * 0.45f + 10, 0, window.width() * 0.55f - 10, window.height() - 80});
    right.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, right.fill());
    auto rows = right.column(kit::at(12, 10), 4);
    const float w = right.width() - 24;
    rows.text(text.timeLabel, {w, 26}, small(welcome::UIConfig::COLOR_NEW_ZHONG));
    // This row is kept because showLeft rewrites it; the zeros that lines puts there hold the
    // place until the countdown reports.
    _timeValue = &rows.text(text.timeValue, {w, 26}, small(welcome::UIConfig::COLOR_BLACK));
    rows.text(text.conditionLabel, {w, 26}, small(welcome::UIConfig::COLOR_NEW_ZHONG));
    rows.text(text.condition, {w, 48}, small(welcome::UIConfig::COLOR_BLACK));
    rows.text(text.moraleLabel, {w, 26}, small(welcome::UIConfig::COLOR_NEW_ZHONG));
    auto next = std::make_unique<components::KLIconLabel>(w, FontSize::LITTLE_SMALL(), welcome::UIConfig::COLOR_BLACK);
    next->setIcon("qishi");
    next->setText(text.morale);
    rows.add(std::move(next));
    rows.text("说明", {w, 26}, small(welcome::UIConfig::COLOR_NEW_ZHONG));
    rows.text(text.desc, {w, 90}, small(welcome::UIConfig::COLOR_BLACK));

    window.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -5), [this] { closeWindow(); });
    // The record counts in milliseconds and the countdown in seconds, so 90000 starts it at 90. It
    // starts last, once the row it writes to exists.
    if (info.left > 0) _countdown.start(info.left / 1000, [this](double seconds) { showLeft(seconds); });
}

// Seconds go back into the record as milliseconds, so 45 is stored as 45000. The text is held at
// zero or above and drops fractions of a second.
void ChengHaoInfoWindow::showLeft(double seconds) {
    _info->left = seconds * 1000;
    if (auto* value = _timeValue.get())
        value->setText(common::KLUtil::getFormatTime(static_cast<std::int64_t>(std::max(0.0, seconds))));
}

void ChengHaoInfoWindow::dispose() {
    if (disposed()) return;
    // The countdown's callback captures this, so it is stopped before the base class takes the
    // window down. A repeated call returns above and does nothing.
    _countdown.stop();
    KLPopupWindow::dispose();
}

engine::display::TextField* ChengHaoInfoWindow::timeValue() const { return _timeValue.get(); }

}  // namespace client::ui::displays::chenghao
