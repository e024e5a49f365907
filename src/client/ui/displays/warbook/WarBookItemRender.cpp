/*
 * Builds one grid entry out of pictures filed under named layers and reports taps on it. initUI
 * draws the background first, takes the entry's size from it and stops there for an unmet entry;
 * otherwise addFrameAndIcon picks the frame and icon by type and sets _opens. onTouch later reads
 * that flag, so an entry whose crew row was not found stays silent even though its background has
 * a tap attached.
 */
#include "client/ui/displays/warbook/WarBookItemRender.h"

#include <stdexcept>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/image/RIFaceIcon.h"
#include "client/common/image/RIItemSmallIcon.h"
#include "client/common/image/RISkillSmallIcon.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/layerScrollController/LayerScrollContainer.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/LayerParts.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"

namespace client::ui::displays::warbook {

namespace {

namespace dat = ::client::common::dat;

// A missing row gives an empty grade, so the caller asks for the frame "head_" instead of failing.
std::string itemGrade(const dat::ItemRow* row) { return row ? row->aptitudeText() : std::string(); }

// A picture of the shared icon atlas at a design offset, filed under a layer; only the
// background takes touches.
engine::display::Image* filePicture(kit::LayerParts& parts, std::string_view name, float offset,
                                    std::string_view layer) {
    engine::display::Image* image = parts->image(name, offset, offset);
    if (!image) return nullptr;
    image->setTouchable(false);
    parts.file(layer);
    return image;
}

}  // namespace

WarBookItemRender::WarBookItemRender(int type, long long id, int poolId, int show)
    : _type(type), _id(id), _poolId(poolId), _show(show) {
    if (type < TYPE_ROLE || type > TYPE_EQUIP) throw std::invalid_argument(BAD_TYPE);
}

WarBookItemRender::~WarBookItemRender() = default;

// The ten icon layers are listed between the frame layers and the mask, which comes last; every
// layer that initUI files into must be named here.
std::vector<std::string> WarBookItemRender::layerNames() const {
    std::vector<std::string> names{LAYER_BG, LAYER_BG_API, LAYER_BG_FRONT};
    for (int i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.emplace_back(LAYER_BG_MASK);
    return names;
}

void WarBookItemRender::initUI() {
    kit::LayerParts parts(*this, GameUI::atlas_icon(), _subscriptions, {});
    if (engine::display::Image* bg =
            filePicture(parts, _type == TYPE_ROLE ? "head_bg_role" : "head_bg_skill", 0, LAYER_BG)) {
        // filePicture turns touches off for each picture, so the background has to be switched
        // back on.
        bg->setTouchable(true);
        // The page lays out its grid from this width, so it is measured even for an unmet entry.
        _renderWidth = bg->width() * bg->scaleX();
        _renderHeight = bg->height() * bg->scaleY();
        _bg = bg;
    }
    if (_show == SHOW_NONE) return;
    if (auto* back = _bg.get()) attachTap(*back);
    addFrameAndIcon(parts);
    if (_show == SHOW_SEEN) filePicture(parts, "head_mask", float(utils::Constants::icon_mask_offset), LAYER_BG_MASK);
}

void WarBookItemRender::addFrameAndIcon(kit::LayerParts& parts) {
    std::string frame;
    std::unique_ptr<engine::display::DisplayObject> icon;
    std::string layer;
    if (_type == TYPE_ROLE) {
        const auto* row = dat::row(dat::ROLE_SHEET, _id);
        // Leaving before _opens is set keeps a crew entry without a row from opening; its
        // background is already drawn.
        if (!row) return;
        const long long face = row->face;
        frame = "head_" + std::to_string(row->apt);
        icon = std::make_unique<::client::common::image::RIFaceIcon>(face, _poolId);
        // Crew icons are layered by the face number, not by the entry's id, because the face is
        // what the icon shows.
        layer = getFaceLayerIconNameById(face);
    } else if (_type == TYPE_SKILL) {
        frame = "head_" + itemGrade(dat::row(dat::SKILL_SHEET, _id));
        icon = std::make_unique<::client::common::image::RISkillSmallIcon>(_id, _poolId);
        layer = getSkillIconLayerIconNameById(_id);
    } else {
        frame = "head_" + itemGrade(dat::itemRow(_id));
        icon = std::make_unique<::client::common::image::RIItemSmallIcon>(_id, _poolId);
        layer = getEquipIconLayerIconNameById(_id);
    }
    _opens = true;
    filePicture(parts, frame, 0, LAYER_BG_API);
    icon->setTouchable(false);
    const auto offset = float(utils::Constants::icon_offsetX);
    parts->add(std::move(icon), offset, offset);
    parts.file(layer);
}

void WarBookItemRender::onTouch(engine::display::TouchEvent&) {
    if (!_opens || !onTap) return;
    // The grid is halted first, so it does not go on scrolling behind whatever onTap opens.
    if (auto* grid = layerScrollContainer()) grid->stopScrolling();
    onTap(*this);
}

}  // namespace client::ui::displays::warbook
