#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FileSystem.h"
#include "engine/core/ActionSlot.h"
#include "engine/core/Connection.h"
#include "engine/core/Signal.h"

namespace engine::display {
class TextureAtlas;
}

namespace client::ui::components {

class AtlasItem;
class VJBaseControl;

// The single owner of the UI atlases. Controls register the atlas names they need; the atlases
// load strictly one after another, in the order their names were first registered, and each
// control is told once the last of its atlases has arrived. An atlas is freed with the last
// control that registered it.
//
// An atlas freed with its last control stays decoded among the few most recently freed ones
// (RECENT_ATLASES of them, RECENT_PIXELS of texture at most): a page visited again finds its
// atlases at once instead of reading and decoding them anew.
//
// A missing or unreadable atlas is reported, marked failed and passed over: the chain goes on
// with the next atlas, so one bad file cannot stall every later screen. The controls that need
// a failed atlas are never completed.
class UIAtlasManager {
public:
    static constexpr const char* MISSING_TEXT = " 不存在，请核实！";
    static constexpr const char* READ_ERROR_TEXT = "加载ui资源时候出错，请check该资源是否存在!";
    static constexpr const char* NOT_ADDED_TEXT = "还没有add，不能够得到atlas的引用,atlasName=";

    using Bytes = engine::app::Bytes;
    using BytesCallback = std::function<void(engine::app::FileResult<Bytes>)>;
    // Reads a whole file asynchronously; the result is delivered while the connection is held.
    using ByteReader = std::function<engine::core::Connection(const std::filesystem::path& file, BytesCallback done)>;

    // How many freed atlases stay decoded, and how many texture pixels they may hold together.
    static constexpr std::size_t RECENT_ATLASES = 8;
    static constexpr double RECENT_PIXELS = 8.0 * 1024 * 1024;

    static UIAtlasManager& getInstance();
    // A fresh manager with no items (tests); the reader stays.
    static void resetInstance();
    // Where texture files are read; the launcher sets the app's file system.
    static void setByteReader(ByteReader reader);
    // A reader over the app's files (absolute paths inside its app or storage folder).
    static ByteReader readerOf(engine::app::FileSystem& files);

    // "ui2_family_join" -> "ui2"; a name without "_" is its own prefix.
    static std::string prefixOf(const std::string& atlasName);
    // "resources/" + prefix + "/" + name
    static std::string basePathOf(const std::string& atlasName);

    void add(VJBaseControl& control, const std::string& atlasName);
    // Starts loading what the control registered. The control is completed (loadAtlasComplete)
    // inside this call when its atlases are all loaded or it registered none, and the
    // connection is then empty. Otherwise it is completed later, while the returned connection
    // is held; a later load of the same control takes over.
    [[nodiscard]] engine::core::Connection load(VJBaseControl& control);
    // Null when no item has the name or it is not loaded (yet); an error for a control that
    // registered nothing.
    std::shared_ptr<const engine::display::TextureAtlas> getAtlas(const VJBaseControl& control,
                                                                  const std::string& atlasName);
    void dispose(const VJBaseControl& control);
    // dispose() on the live manager, if there is one (controls destroyed at exit).
    static void release(const VJBaseControl& control);

    // Every error text, as it is raised (also written to the trace).
    engine::core::Signal<const std::string&> errorRaised;

    // For tests and traces.
    const std::vector<std::shared_ptr<AtlasItem>>& items() const { return _vecAtlasItem; }
    int indexLoaded() const { return _indexLoaded; }
    bool nowLoading() const { return _nowloading; }
    bool isLoaded(const std::string& atlasName) const;
    // Whether a freed atlas of the name is kept decoded.
    bool isKept(const std::string& atlasName) const;
    // How many freed atlases stay decoded from now on (RECENT_ATLASES unless set; 0 keeps none).
    void setRecentLimit(std::size_t atlases);

    UIAtlasManager(const UIAtlasManager&) = delete;
    UIAtlasManager& operator=(const UIAtlasManager&) = delete;
    ~UIAtlasManager();

private:
    UIAtlasManager();

    struct ControlNames {
        const VJBaseControl* control;
        std::vector<std::string> names;
        std::shared_ptr<engine::core::ActionSlot> waiting;  // the hold of its pending load
    };

    struct Kept {
        std::string name;
        std::shared_ptr<const engine::display::TextureAtlas> atlas;
        double pixels = 0;
    };

    ControlNames* namesOf(const VJBaseControl& control);
    // Keeps the loaded atlas of an item that lost its last control, dropping the oldest kept
    // ones past the bounds.
    void keep(const AtlasItem& item);
    // The kept atlas of the name, taken out of the kept ones; null when none is kept.
    std::shared_ptr<const engine::display::TextureAtlas> takeKept(const std::string& atlasName);
    int positionOf(const std::string& atlasName) const;
    bool allLoaded(const VJBaseControl& control);
    void raise(const std::string& text);
    // Starts reading items from _indexLoaded on until one read is in flight or none is left.
    void loadNext();
    // Looks up the files and starts the texture read; false when the item failed.
    bool startItem(std::shared_ptr<AtlasItem> item);
    void onBytes(std::weak_ptr<AtlasItem> item, engine::app::FileResult<Bytes> result);
    bool buildAtlas(AtlasItem& item);
    void settleFailed(AtlasItem& item);
    void notify(AtlasItem& item);

    std::vector<ControlNames> _dicControlToAtlasName;
    std::vector<std::shared_ptr<AtlasItem>> _vecAtlasItem;
    // The freed atlases kept decoded, the most recently freed last.
    std::vector<Kept> _kept;
    std::size_t _recentLimit = RECENT_ATLASES;
    int _indexLoaded = 0;
    bool _nowloading = false;
    std::weak_ptr<AtlasItem> _loadingItem;
    std::optional<engine::core::Connection> _read;
};

}  // namespace client::ui::components
