#include "client/ui/displays/team/RongHePanel.h"

#include <algorithm>

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/team/RongHeHelpWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;
using net::data::EcmaConvert;

constexpr float TIP_HEIGHT = 70;

}  // namespace

RongHePanel::RongHePanel(std::shared_ptr<net::data::role::RoleBagData> bag, float width, float height)
    : _bag(std::move(bag)), _width(width), _height(height) {
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); });
}

RongHePanel::~RongHePanel() = default;

std::vector<engine::codec::Json> RongHePanel::targetRows(const engine::codec::Json* fuseSheet,
                                                         const engine::codec::Json& fuseMemebers) {
    std::vector<engine::codec::Json> rows;
    if (fuseSheet == nullptr || !fuseSheet->is_object() || !fuseMemebers.is_array()) return rows;
    std::vector<double> offered;
    for (const auto& id : fuseMemebers) offered.push_back(EcmaConvert::toNumber(id));
    for (const auto& [key, row] : fuseSheet->items()) {
        if (!row.is_object() || !row.contains("targetId")) continue;
        const double target = EcmaConvert::toNumber(row["targetId"]);
        if (std::find(offered.begin(), offered.end(), target) == offered.end()) continue;
        engine::codec::Json kept = row;
        kept["rank"] = EcmaConvert::toInt32(EcmaConvert::toNumber(engine::codec::Json(key)));
        rows.push_back(std::move(kept));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a["rank"].template get<int>() < b["rank"].template get<int>();
    });
    return rows;
}

void RongHePanel::initialize() {
    addAtlas(ATLAS);
    loadAtlas();
}

void RongHePanel::initUI() {
    const Builder panel(*this, getAtlas(ATLAS), _subscriptions,
                        {0, 0, Builder::toDesign(_width), Builder::toDesign(_height)});
    const Builder tip = panel.within(panel.fill({.top = panel.height() - TIP_HEIGHT, .right = 140, .left = 20}));
    tip.text(TIP_TITLE, {0, 0, tip.width(), 28}, kit::styles::windowBold());
    tip.text(TIP, {0, 28, tip.width(), 40}, kit::styles::rowText());
    panel.button(kit::looks::skinned("btn_help", "btn_help_down"), kit::bottomRight(-20, -10),
                 [] { components::KLPopUpManager::addPopUp(std::make_unique<RongHeHelpWindow>(true, true)); });
}

void RongHePanel::selectTargetRongHeRole(int) {}

void RongHePanel::dispose() {
    if (disposed()) return;
    _pool.reset();
    _bag.reset();
    VJBaseControl::dispose();
}

}  // namespace client::ui::displays::team
