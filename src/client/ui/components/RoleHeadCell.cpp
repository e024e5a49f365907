/*
 * Dresses a cell with a face and frame, either from the crew row found by id or from parts a
 * screen passes in; both ways go through setData().
 */
#include "client/ui/components/RoleHeadCell.h"

#include "client/common/image/RIFaceIcon.h"
#include "client/ui/components/CellParts.h"
#include "engine/display/Image.h"

namespace client::ui::components {

RoleHeadCell::RoleHeadCell(long long roleId, int poolId, bool soul) : _roleId(roleId) {
    // roleId() still returns the given id here, while dat() stays null.
    if (roleId == -1 || poolId == -1) return;
    const auto* row = ::client::common::dat::row(::client::common::dat::ROLE_SHEET, roleId);
    if (!row) return;
    _dat = *row;
    auto data = std::make_shared<CellData>();
    data->bg = cellParts::frame(std::to_string(row->apt));
    data->icon = std::make_unique<common::image::RIFaceIcon>(row->face, poolId);
    setData(std::move(data));
    if (!soul) return;
    _soulMark = addScaled(cellParts::icon("icon_soul", true));
    // At scale 1 a mark of 30 by 24 sits at 70, 76, flush with the lower right corner.
    if (_soulMark) _soulMark->setPosition(100 * uiScale() - _soulMark->width(), 100 * uiScale() - _soulMark->height());
}

void RoleHeadCell::backBgImage(std::unique_ptr<engine::display::Image> frame,
                               std::unique_ptr<engine::display::Image> front,
                               std::unique_ptr<engine::display::DisplayObject> face) {
    auto data = std::make_shared<CellData>();
    data->bg = std::move(frame);
    data->front = std::move(front);
    data->icon = std::move(face);
    setData(std::move(data));
}

void RoleHeadCell::dispose() {
    // A second call must not touch the mark again.
    if (disposed()) return;
    drop(_soulMark);
    KLCell::dispose();
}

}  // namespace client::ui::components
