#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/common/image/IconKind.h"
#include "engine/codec/JsonFwd.h"
#include "engine/display/Point.h"
#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
class TextureAtlas;
}  // namespace engine::display

namespace client::common::image {

// A small container showing one picture of a game object (item, face, skill, shell, gem),
// cut from that object's per-kind icon atlas, which it gets through an icon texture pool.
// The object's table row names the region; the icon's kind (one per icon class) names the
// table, the atlas path below "texture/", the region's field in the row and the size callers
// lay out with. It joins its pool when it is made: a picture whose atlas the pool holds
// already shows before the constructor returns.
class ResTextureImageBase : public engine::display::Sprite {
public:
    using Json = engine::codec::Json;
    using Row = std::shared_ptr<const Json>;
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    ResTextureImageBase(long long id, int poolId, const IconKind& kind);
    ~ResTextureImageBase() override;

    // Frees the picture (never the atlas, which is the pool's) and leaves every waiting list.
    void dispose() override;

    // The size reported before the picture shows: 90 design pixels.
    static float predictWidth();
    static float predictHeight();

    // Starts the load of the need this icon waits on.
    void loadImageNow();
    // The icon's origin on the stage, worked out the first time and then kept.
    engine::display::Point globelPoint();

    long long id() const { return _id; }
    int poolId() const { return _poolid; }
    // The pool the icon joined.
    int poolItem() const { return _poolitem; }
    const Atlas& atlas() const { return _atlas; }
    void setAtlas(Atlas atlas) { _atlas = std::move(atlas); }
    // The object's table row, read on first use (null without one).
    Row datobj();
    void setDatobj(Row row);
    // The region name: the row's value at textureStrPath().
    const std::string& textureStr();
    // The table name: the kind's, else that of the id's kind by the item id scheme.
    const std::string& datType();
    // The atlas path below "texture/" without extension; empty when there is none to load.
    std::string filePath() { return _kind.path(*this); }

    bool atlasExist() const { return _image != nullptr; }
    // Shows the icon's region of the atlas, resized to wh x wh when wh is above 0, and
    // flattens; a missing region shows nothing.
    void atlasOK();
    // The atlas will not come: the icon stays empty, flattened.
    void showNothing();

    // The sizes callers lay out with: the picture's times the UI scale once shown, else the
    // predicted size.
    float cWidth() const override;
    float cHeight() const override;
    engine::display::Image* image() const { return _image; }

protected:
    // Joins the pool (the joining steps of the pools).
    void loadImage();
    std::string createDatType() const;
    std::string textureStrPath() const { return _kind.region; }
    // The kind of the id by the item id scheme, which names its table; empty for no kind.
    std::string createItemType() const;
    static float uiScale();

private:
    const IconKind& _kind;
    long long _id;
    int _poolid;
    int _poolitem = -1;
    float _wh;
    std::optional<std::string> _datType;
    std::optional<Row> _datobj;
    std::optional<std::string> _textureStr;
    Atlas _atlas;
    engine::display::Image* _image = nullptr;  // our own child
    std::optional<engine::display::Point> _globalPoint;
};

}  // namespace client::common::image
