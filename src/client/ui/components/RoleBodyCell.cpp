#include "client/ui/components/RoleBodyCell.h"

#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

RoleBodyCell::RoleBodyCell(int roleId, bool isSoul) : _roleId(roleId), _isSoul(isSoul) {
    if (const auto* row = croe::GameHandle::getInstance().data().roleData->roleRow(roleId)) _roleDat = *row;
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { onPicturesLoaded(); });
    loadAtlasComplete();
}

RoleBodyCell::~RoleBodyCell() = default;

void RoleBodyCell::initUI() {
    auto& body = addChild(std::make_unique<common::image::RIFaceBody>(_roleDat ? _roleDat->face : 0, _pool.id()));
    body.setScale(kit::StagePixels::px(1));
    _body = &body;
    const auto& icons = GameUI::atlas_icon();
    if (auto texture =
            icons ? icons->getTexture("icon_apt_" + std::to_string(_roleDat ? _roleDat->apt : 0)) : nullptr) {
        auto& apt = addChild(std::make_unique<engine::display::Image>(texture));
        apt.setScale(kit::StagePixels::px(1));
        _aptIcon = &apt;
    }
    if (_isSoul) {
        if (auto texture = icons ? icons->getTexture("icon_soul") : nullptr) {
            auto& soul = addChild(std::make_unique<engine::display::Image>(texture));
            soul.setScale(kit::StagePixels::px(1));
            _soulIcon = &soul;
        }
    }
}

void RoleBodyCell::onPicturesLoaded() {
    flatten();
    if (auto* owner = parent()) owner->flatten();
}

float RoleBodyCell::cHeight() const { return _body ? _body->height() : 0; }

}  // namespace client::ui::components
