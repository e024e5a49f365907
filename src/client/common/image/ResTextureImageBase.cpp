/*
 * Drives one icon from its id to a visible picture. The constructor calls loadImage, which asks
 * the pool for the need of the icon's atlas path: a loaded atlas is shown at once, a failed one
 * leaves the icon empty, and otherwise the icon waits on the need. Table name, row and region name
 * are each worked out on first use and then kept, each from the one before. dispose undoes the
 * joining by taking the icon off the need's waiting list.
 */
#include "client/common/image/ResTextureImageBase.h"

#include <cmath>

#include "client/common/KLUtil.h"
#include "client/common/dat/DatTool.h"
#include "client/common/enum/ItemType.h"
#include "client/common/image/ResTexturePool.h"
#include "client/common/image/ResTexturePoolItem.h"
#include "client/common/image/ResTexturePoolNeed.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace client::common::image {

// Only a reference to kind is kept, so the kind must outlive the icon. Loading comes last because
// it may build the picture immediately and needs every member set.
ResTextureImageBase::ResTextureImageBase(long long id, int poolId, const IconKind& kind)
    : _kind(kind), _id(id), _poolid(poolId), _wh(kind.picture) {
    loadImage();
}

ResTextureImageBase::~ResTextureImageBase() = default;

float ResTextureImageBase::uiScale() {
    const double s = utils::Constants::uiScale();
    return std::isfinite(s) && s > 0 ? float(s) : 1.0f;
}

float ResTextureImageBase::predictWidth() { return 90 * uiScale(); }
float ResTextureImageBase::predictHeight() { return 90 * uiScale(); }

void ResTextureImageBase::loadImage() {
    ResTexturePoolItem& pool = ResTexturePool::getInstance().poolFor(_poolid);
    // Remembers the pool actually joined, since _poolid may be -1 or name a closed pool. Later
    // lookups go by this index and so don't drift to a pool opened afterwards.
    _poolitem = pool.index();
    const std::string path = filePath();
    if (path.empty()) return showNothing();
    ResTexturePoolNeed* need = pool.getNeed(path);
    if (!need) {
        pool.addNeed(path, *this);
        return;
    }
    switch (need->state()) {
        case ResTexturePoolNeed::STATE_OK:
            _atlas = need->atlas();
            atlasOK();
            break;
        case ResTexturePoolNeed::STATE_FAILED:
            showNothing();
            break;
        default:
            need->addNeed(*this);
    }
}

void ResTextureImageBase::loadImageNow() {
    // Checked first because getInstance would otherwise create a new stack.
    if (!ResTexturePool::exists()) return;
    if (ResTexturePoolItem* pool = ResTexturePool::getInstance().getPoolByIndex(_poolitem))
        if (ResTexturePoolNeed* need = pool->getNeed(filePath())) need->loadImageNow();
}

void ResTextureImageBase::dispose() {
    if (disposed()) return;
    if (_image) {
        removeChild(*_image, true);
        _image = nullptr;
    }
    // An icon still on a waiting list would be called by its need after disposal, so it leaves the
    // list here.
    if (ResTexturePool::exists())
        if (ResTexturePoolItem* pool = ResTexturePool::getInstance().getPoolByIndex(_poolitem))
            if (ResTexturePoolNeed* need = pool->getNeed(filePath())) need->removeWaiting(*this);
    _atlas.reset();
    Sprite::dispose();
}

engine::display::Point ResTextureImageBase::globelPoint() {
    if (!_globalPoint) _globalPoint = localToGlobal({0, 0});
    return *_globalPoint;
}

const std::string& ResTextureImageBase::datType() {
    if (!_datType) _datType = createDatType();
    return *_datType;
}

std::string ResTextureImageBase::createDatType() const { return _kind.table ? _kind.table : createItemType(); }

ResTextureImageBase::Row ResTextureImageBase::datobj() {
    if (_datobj) return *_datobj;
    if (!_kind.sheet) {
        // A null row is stored too, so a failed lookup is not repeated on later calls.
        _datobj = Row(dat::DatTool::getDatObj(datType(), dat::DatTool::Key(_id)));
    } else {
        // The row is the id's entry of a sheet ("items" of "Spirit").
        _datobj = nullptr;
        // The resulting Row points at the entry but shares ownership of the whole sheet, which
        // keeps the entry valid as long as the Row is held.
        const auto rows = dat::DatTool::getDatObj(datType(), dat::DatTool::Key(_kind.sheet));
        if (rows && rows->is_object())
            if (const auto found = rows->find(std::to_string(_id)); found != rows->end()) _datobj = Row(rows, &*found);
    }
    return *_datobj;
}

void ResTextureImageBase::setDatobj(Row row) {
    _datobj = std::move(row);
    // The region name was read from the former row, so it must be looked up again.
    _textureStr.reset();
}

const std::string& ResTextureImageBase::textureStr() {
    if (!_textureStr) {
        _textureStr.emplace();
        const Row row = datobj();
        const Json* value = row ? KLUtil::getFromObject(row.get(), Json(textureStrPath())) : nullptr;
        if (value && value->is_string()) *_textureStr = value->get<std::string>();
    }
    return *_textureStr;
}

std::string ResTextureImageBase::createItemType() const {
    const auto kind = enum_::ItemType::getItemTypeByItemid(_id);
    return kind ? std::string(*kind) : std::string();
}

void ResTextureImageBase::atlasOK() {
    if (!_atlas || disposed()) return;
    const auto texture = _atlas->getTexture(textureStr());
    if (!texture) return;
    // A repeated call replaces the earlier picture instead of stacking a second one.
    if (_image) removeChild(*_image, true);
    auto picture = std::make_unique<engine::display::Image>(texture);
    if (_wh > 0) picture->setSize(_wh, _wh);
    _image = &addChild(std::move(picture));
    flatten();
}

void ResTextureImageBase::showNothing() {
    if (!disposed()) flatten();
}

float ResTextureImageBase::cWidth() const {
    // A fixed width in the kind wins even once a picture shows. At a UI scale of 1.5, a scaled
    // width of 300 reports 450 and an unscaled 183 stays 183; with neither width nor picture the
    // result is 90 * 1.5 = 135.
    if (_kind.width > 0) return _kind.scaled ? _kind.width * uiScale() : _kind.width;
    return _image ? _image->width() * uiScale() : predictWidth();
}

float ResTextureImageBase::cHeight() const {
    if (_kind.height > 0) return _kind.scaled ? _kind.height * uiScale() : _kind.height;
    return _image ? _image->height() * uiScale() : predictHeight();
}

}  // namespace client::common::image
