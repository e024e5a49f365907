#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Texture;
class TextureAtlas;
}  // namespace engine::display

namespace client::common::image {

class ResTextureImageBase;
class ResTexturePoolItem;

// One icon atlas wanted by one pool: "texture/" + textureStr + ".xml" and ".atf" below the
// resource root. It owns the atlas once loaded and the icons waiting for it. Its load reads
// both files at once, each with three attempts; it ends once, as loaded or failed, and then
// tells its pool. Destroying the need drops a load in flight without any effect.
class ResTexturePoolNeed {
public:
    static constexpr int STATE_ZERO = 0;
    static constexpr int STATE_OK = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int ATTEMPTS = 3;

    ResTexturePoolNeed(ResTexturePoolItem& pool, std::string textureStr);
    ~ResTexturePoolNeed();
    ResTexturePoolNeed(const ResTexturePoolNeed&) = delete;
    ResTexturePoolNeed& operator=(const ResTexturePoolNeed&) = delete;

    const std::string& textureStr() const { return _textureStr; }
    int state() const { return _state; }
    void setState(int state) { _state = state; }
    const std::shared_ptr<const engine::display::TextureAtlas>& atlas() const { return _atlas; }
    void setAtlas(std::shared_ptr<const engine::display::TextureAtlas> atlas) { _atlas = std::move(atlas); }

    // Joins an icon to the waiting list unless it is there already.
    void addNeed(ResTextureImageBase& image);
    // Leaves the waiting list (an icon that is disposed).
    void removeWaiting(const ResTextureImageBase& image);
    std::size_t waitingCount() const { return _vecRIWating.size(); }
    // Starts the load; a need loads once.
    void loadImageNow();
    // Hands a loaded atlas to every waiting icon, the newest first, and empties the list.
    void notifyAllOK();
    // Empties the waiting list; those icons show nothing.
    void notifyAllFailed();
    // Frees the atlas, drops a load in flight and empties the waiting list.
    void release();

private:
    void readDescription();
    void readTexture();
    void onDescription(engine::app::FileResult<engine::app::Bytes> result);
    void onTexture(engine::app::FileResult<engine::app::Bytes> result);
    void tryBuild();
    void end(bool loaded);

    ResTexturePoolItem& _pool;
    std::string _textureStr;
    int _state = STATE_ZERO;
    std::shared_ptr<const engine::display::TextureAtlas> _atlas;
    std::vector<engine::core::NodeRef<ResTextureImageBase>> _vecRIWating;

    bool _started = false;
    bool _ended = false;
    int _descriptionAttempts = ATTEMPTS;
    int _textureAttempts = ATTEMPTS;
    std::optional<std::filesystem::path> _descriptionFile, _textureFile;
    std::optional<std::string> _description;
    std::shared_ptr<const engine::display::Texture> _texture;
    engine::core::Connection _descriptionRead, _textureRead;
};

}  // namespace client::common::image
