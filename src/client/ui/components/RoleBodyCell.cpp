/*
 * Builds a crew member's figure from a copied role row and a texture pool opened in the
 * constructor, then caches the result again when the pool reports its pictures loaded.
 */
#include "client/ui/components/RoleBodyCell.h"

#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"

namespace client::ui::components {

RoleBodyCell::RoleBodyCell(int roleId, bool isSoul) : _roleId(roleId), _isSoul(isSoul) {
    if (const auto* row = croe::GameHandle::getInstance().data().roleData->roleRow(roleId)) _roleDat = *row;
    // initUI() passes this pool's id to the body picture, so the pool has to exist first.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] { onPicturesLoaded(); });
    loadAtlasComplete();
}

RoleBodyCell::~RoleBodyCell() = default;

void RoleBodyCell::initUI() {
    // Each part at the cell's origin, drawn at the layout scale; the views that show the figure
    // place the marks.
    engine::core::Subscriptions none;
    const kit::Builder cell(*this, GameUI::atlas_icon(), none);
    // Without a role row the face number and the mark's number both fall back to 0.
    _body = &cell.add(std::make_unique<common::image::RIFaceBody>(_roleDat ? _roleDat->face : 0, _pool.id()), 0, 0);
    _aptIcon = cell.image("icon_apt_" + std::to_string(_roleDat ? _roleDat->apt : 0), 0, 0);
    if (_isSoul) _soulIcon = cell.image("icon_soul", 0, 0);
}

void RoleBodyCell::onPicturesLoaded() {
    flatten();
    // The parent's cached drawing may include this cell, so it is renewed after the cell's own.
    if (auto* owner = parent()) owner->flatten();
}

float RoleBodyCell::cHeight() const { return _body ? _body->height() : 0; }

}  // namespace client::ui::components
