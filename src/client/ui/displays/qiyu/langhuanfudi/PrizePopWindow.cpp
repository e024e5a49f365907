/*
 * Announces one found prize with a picture, a line of text and an OK button. configUI picks the
 * icon class by the prize's type and takes the words from prizeLine, which turns the type into an
 * id for prizeName to resolve. Gold and silver skip the data sheets and travel as the negative ids
 * TYPE_YUANBAO and TYPE_YINBI. The texture pool has to be created before the icon, because the
 * icon's constructor takes the pool's id.
 */
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/SpiritRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::qiyu::langhuanfudi {

namespace {

using ::client::common::enum_::ItemType;

// Added to a fragment's id to reach the row of its equipment: fragment 1000 would be looked up as
// 9001000.
constexpr int FRAGMENT_TO_EQUIP = 9000000;
// Subtracted from a soul's id to reach its role: soul 1000005 belongs to role 5.
constexpr int SOUL_TO_ROLE = 1000000;
constexpr float ICON_SIDE = 100;
constexpr float LINE_WIDTH = 260;

std::string nameOr(const std::optional<std::string>& name) { return name.value_or(""); }

}  // namespace

PrizePopWindow::PrizePopWindow(std::vector<FudiPrize> items) : KLPopupWindow(true), _items(std::move(items)) {
    setDesignHeight(HEIGHT);
    setPanelOffsetHeight(50);
    addAtlas(ATLAS);
}

PrizePopWindow::~PrizePopWindow() = default;

// The limits are inclusive: 300 gold gives "yuanbao" and 301 gives "yuanbao_b". A type other than
// TYPE_GOLD is measured on the silver scale.
std::string PrizePopWindow::moneyCell(int type, int count) {
    if (type == TYPE_GOLD) {
        if (count <= 100) return "yuanbao_l";
        if (count <= 300) return "yuanbao";
        if (count <= 1000) return "yuanbao_b";
        return "yuanbao_la";
    }
    if (count <= 300000) return "yinbi_s";
    if (count <= 1000000) return "yinbi";
    return "yinbi_b";
}

std::string PrizePopWindow::prizeName(int itemId, bool skill) {
    // The two money ids are -3 and -2, so they must be matched before the check below that drops
    // ids of zero or less.
    if (itemId == TYPE_YUANBAO) return bag::ItemNames::GOLD;
    if (itemId == TYPE_YINBI) return bag::ItemNames::SILVER;
    if (itemId <= 0) return {};
    // A skill is looked up directly in the item table, before the id is sorted into an item kind.
    if (skill) {
        const auto* row = ::client::common::dat::itemRow(itemId);
        return row ? nameOr(row->name) : std::string();
    }
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return {};
    if (*kind == ItemType::ZhuangBeiSuiPian()) {
        const auto* row =
            ::client::common::dat::row(::client::common::dat::ZHUANGBEI_SHEET, itemId + FRAGMENT_TO_EQUIP);
        // The suffix is added only when the row exists, so a missing row gives an empty name and
        // not a bare suffix. Souls below work the same way.
        return row ? nameOr(row->name) + "的碎片" : std::string();
    }
    if (*kind == ItemType::Soul()) {
        const auto* row = croe::GameHandle::getInstance().data().roleData->roleRow(itemId - SOUL_TO_ROLE);
        return row ? nameOr(row->name) + "的魂魄" : std::string();
    }
    if (*kind == ItemType::Spirit()) {
        const auto* row = ::client::common::dat::row(::client::common::dat::SPIRIT_SHEET, itemId);
        return row ? nameOr(row->name) : std::string();
    }
    if (*kind == ItemType::Stone()) {
        const auto* row = ::client::common::dat::row(::client::common::dat::STONE_SHEET, itemId);
        return row ? nameOr(row->name) : std::string();
    }
    const auto* row = ::client::common::dat::itemRow(itemId);
    if (!row) return {};
    // Equipment shows its plain name column, while the kinds left over here take the text built by
    // infoName().
    return *kind == ItemType::ZhuangBei() ? nameOr(row->name) : row->infoName();
}

std::string PrizePopWindow::prizeLine(const FudiPrize& prize) {
    const bool skill = prize.type == TYPE_SKILL;
    int id = prize.itemid;
    // For money the prize's own itemid is ignored and replaced by the id that prizeName knows.
    if (prize.type == TYPE_GOLD) id = TYPE_YUANBAO;
    if (prize.type == TYPE_SILVER) id = TYPE_YINBI;
    std::string line = "获得：" + prizeName(id, skill) + "×" + std::to_string(prize.count);
    if (skill) line += " \n等级：" + std::to_string(prize.select);
    return line;
}

void PrizePopWindow::configUI() {
    setTitle(TITLE);
    // The callback looks the icon up when it runs instead of capturing it: none exists yet at this
    // point, and with an empty list none is ever made.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* icon = _icon.get()) icon->flatten();
    });
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    const float hostHeight = parts::hostSpeech(panel, SPEECH);
    if (!_items.empty()) {
        const FudiPrize& prize = _items.front();
        std::unique_ptr<engine::ui::Control> icon;
        if (prize.type == TYPE_SKILL)
            icon = std::make_unique<components::SkillIcon>(prize.itemid, _pool.id());
        else if (prize.type == TYPE_GOLD || prize.type == TYPE_SILVER)
            icon = std::make_unique<kit::ItemIcon>(prize.type == TYPE_GOLD ? TYPE_YUANBAO : TYPE_YINBI, _pool.id(),
                                                   nullptr, std::string(), prize.count);
        else
            icon = std::make_unique<components::ItemIcon>(prize.itemid, _pool.id());
        // The icon and its line side by side under the host's words: the line (two for a
        // skill) stands beside the icon, within the panel above the OK button.
        const float top = hostHeight + 20;
        // Icon and line are centred as a pair. Together they are 100 + 260 = 360 wide; shifting
        // the icon's centre by -130 puts the icon at -180 to -80 from the middle and the line at
        // -80 to 180.
        const kit::Box iconBox = panel.box(kit::area(ICON_SIDE, ICON_SIDE).centreX(-LINE_WIDTH / 2).top(top));
        // The panel takes ownership of the icon; _icon only refers to it.
        _icon = &panel.within(iconBox).add(std::move(icon), kit::centre());
        _line = prizeLine(prize);
        kit::TextStyle line = kit::styles::windowCentred();
        line.vAlign = engine::display::TextField::VAlign::CENTER;
        panel.text(_line, kit::Box{iconBox.x + ICON_SIDE, top, LINE_WIDTH, ICON_SIDE}, line);
    }
    // The button is built outside the branch above, so the window can be closed by it even without
    // a prize.
    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    frame.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -50), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::qiyu::langhuanfudi
