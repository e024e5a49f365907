/*
 * Builds the popup from one result, which the window copies, so the caller's object may go away
 * afterwards. The constructor settles the heights, and configUI does the drawing: it first takes a
 * texture pool, then hands that pool's id to each head cell, so the pool has to come first. The
 * pool's callback flattens the window. Names and the master's face come from data tables, and a
 * missing row gives a blank name or a fallback id instead of stopping the build.
 */
#include "client/ui/displays/qiyu/ZhiDianResultWindow.h"

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ZhidianRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using welcome::UIConfig;

constexpr float COLUMN_X[] = {40, 310};
constexpr float BLOCK_TOP = 45;
constexpr float BLOCK_STEP = 120;
constexpr float HEAD_SIZE = 100;
constexpr float NAME_HEIGHT = 34;
constexpr float LABEL_HEIGHT = 30;

// A role with no row or no name gives an empty string, so its block still shows the head,
// experience and level.
std::string nameOf(int roleId) {
    const auto* row = croe::GameHandle::getInstance().data().roleData->roleRow(roleId);
    return row && row->name ? *row->name : std::string();
}

}  // namespace

ZhiDianResultWindow::ZhiDianResultWindow(const net::data::huodong::ZhidianGainResult& result)
    : KLPopupWindow(true), _result(result) {
    setDesignHeightUnder(HEIGHT);
    setPanelOffsetHeight(PANEL_OFFSET);
}

ZhiDianResultWindow::~ZhiDianResultWindow() = default;

void ZhiDianResultWindow::configUI() {
    setTitle(TITLE);
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); });
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    const auto* npc = common::dat::row(common::dat::ZHIDIAN_SHEET, _result.npc);
    // The last six digits of face are added to the base: a face of 2000123 adds 123. Without an
    // npc row the head cell gets -1.
    const int master = npc ? data::QiYuDataManager::MASTER_ROLE_BASE + npc->face % 1000000 : -1;
    // The negative top puts the head above the panel box: it starts at -105 and is 100 tall, so 5
    // stays free above the panel's edge.
    auto& head = panel.put(std::make_unique<components::RoleHeadCell>(master, _pool.id()), kit::at(10, -HEAD_SIZE - 5));
    panel.text(FAREWELL, kit::area(0, HEAD_SIZE).rightOf(head, 10).right(10).top(-HEAD_SIZE - 5),
               kit::styles::windowBody());
    int position = 0;
    for (const auto& gain : _result.expGains) {
        // Blocks fill left to right, then down. The fourth gain has position 3: 3 % 2 = 1 gives x
        // 310, and 3 / 2 = 1 gives y 45 + 120 = 165. Each block is 260 by 110, which leaves 10
        // between neighbours.
        const kit::Builder block =
            panel.within(kit::Box{COLUMN_X[position % 2], BLOCK_TOP + BLOCK_STEP * (position / 2),
                                  COLUMN_X[1] - COLUMN_X[0] - 10, BLOCK_STEP - 10});
        ++position;
        block.put(std::make_unique<components::RoleHeadCell>(gain.role, _pool.id()), kit::at(0, 0));
        const kit::Builder lines = block.within(kit::area().left(HEAD_SIZE + 8));
        lines.text(nameOf(gain.role), kit::area().height(NAME_HEIGHT),
                   parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false));
        auto exp = lines.row(kit::at(0, NAME_HEIGHT), 4);
        if (auto icon = lines.picture("icon_exp")) exp.add(std::move(icon));
        parts::fitText(exp, "+" + std::to_string(gain.exp), parts::plainLine(UIConfig::COLOR_SHEN_ZHONG, false));
        auto level = lines.row(kit::at(0, NAME_HEIGHT + LABEL_HEIGHT + 10), 4);
        if (auto icon = lines.picture("icon_level")) level.add(std::move(icon));
        parts::fitText(level, std::to_string(gain.level_before), parts::plainLine(UIConfig::COLOR_SHEN_ZHONG, false));
        if (gain.levelledUp()) {
            if (auto arrow = lines.picture("arrow")) level.add(std::move(arrow));
            parts::fitText(level, std::to_string(gain.level_after), parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false));
        }
    }
}

}  // namespace client::ui::displays::qiyu
