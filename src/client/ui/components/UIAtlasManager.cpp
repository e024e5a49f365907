/*
 * Loads texture atlases one at a time for the controls that register them, and tells a waiting
 * control once all its atlases are in. Controls call add for their names, then load; loadNext
 * starts a read, onBytes builds the atlas and notifies, then goes on. The shared state is
 * _vecAtlasItem, whose first _indexLoaded entries are settled, loaded or failed, while the rest
 * wait their turn. dispose frees atlases that no control uses any more and puts decoded ones in
 * _kept, from which add takes them back. Callbacks can change these lists, so entries are looked
 * up again after them.
 */
#include "client/ui/components/UIAtlasManager.h"

#include <algorithm>
#include <cstring>

#include "client/Session.h"
#include "client/ui/components/AtlasItem.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/utils/Constants.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trace.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

using client::utils::Constants;

namespace {

std::unique_ptr<UIAtlasManager>& slot() { return Session::current().instances().atlasManager; }

// The manager of the current session, if there is one and it made its manager.
UIAtlasManager* live() {
    Session* session = Session::find();
    return session ? session->instances().atlasManager.get() : nullptr;
}

UIAtlasManager::ByteReader& byteReader() { return Session::current().instances().atlasReader; }

// The texture file is normally ATF; a PNG (development art) is taken as well.
std::shared_ptr<const engine::display::Texture> textureFrom(const UIAtlasManager::Bytes& bytes, std::string* error) {
    // The size is tested first, as memcmp would read past a shorter buffer.
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ATF", 3) == 0)
        return engine::display::Texture::fromAtf(bytes, error);
    return engine::display::Texture::fromMemory(bytes, error);
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    // An empty file gives an empty string, which callers can tell from a failure's nullopt.
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    // fread returns 0 at the end and on an error alike, and ferror must be asked before the file
    // is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

bool isInside(const std::filesystem::path& file, const std::filesystem::path& root, std::string& relative) {
    if (root.empty()) return false;
    // Compares paths as text without touching the disk. With root /data/app, the file
    // /data/app/resources/ui.xml gives resources/ui.xml, while /data/other gives ../other and is
    // refused.
    std::filesystem::path rel = file.lexically_normal().lexically_relative(root.lexically_normal());
    if (rel.empty() || *rel.begin() == "..") return false;
    relative = rel.generic_string();
    return true;
}

}  // namespace

UIAtlasManager::UIAtlasManager() = default;
UIAtlasManager::~UIAtlasManager() = default;

UIAtlasManager& UIAtlasManager::getInstance() {
    if (!slot()) slot().reset(new UIAtlasManager());
    return *slot();
}

void UIAtlasManager::resetInstance() { slot().reset(); }

// Kept in the session and not in the manager, so resetInstance leaves it in place.
void UIAtlasManager::setByteReader(ByteReader reader) { byteReader() = std::move(reader); }

UIAtlasManager::ByteReader UIAtlasManager::readerOf(engine::app::FileSystem& files) {
    // Holds files by reference: it must outlive the returned reader. Storage is tried before App,
    // so it wins if both contain the path.
    return [&files](const std::filesystem::path& file, BytesCallback done) {
        std::string relative;
        for (auto folder : {engine::app::Folder::Storage, engine::app::Folder::App})
            if (isInside(file, files.root(folder), relative))
                return files.readBytesAsync(folder, relative, std::move(done));
        // Outside both folders: answered on the next turn like any read, as a failure.
        return files.readBytesAsync(engine::app::Folder::App, "../" + file.filename().string(), std::move(done));
    };
}

void UIAtlasManager::release(const VJBaseControl& control) {
    // Goes through live(), so releasing a control does not create a manager just for that.
    if (UIAtlasManager* manager = live()) manager->dispose(control);
}

// The part before the first underscore, fm for fm_ui_team; a name without one is its own prefix,
// as find then returns npos.
std::string UIAtlasManager::prefixOf(const std::string& atlasName) { return atlasName.substr(0, atlasName.find('_')); }

std::string UIAtlasManager::basePathOf(const std::string& atlasName) {
    return "resources/" + prefixOf(atlasName) + "/" + atlasName;
}

UIAtlasManager::ControlNames* UIAtlasManager::namesOf(const VJBaseControl& control) {
    // Matches by address only. The result points into the list, so use it before entries are added
    // or removed.
    for (auto& entry : _dicControlToAtlasName)
        if (entry.control == &control) return &entry;
    return nullptr;
}

int UIAtlasManager::positionOf(const std::string& atlasName) const {
    for (std::size_t i = 0; i < _vecAtlasItem.size(); ++i)
        if (_vecAtlasItem[i]->name == atlasName) return int(i);
    return -1;
}

bool UIAtlasManager::isLoaded(const std::string& atlasName) const {
    const int at = positionOf(atlasName);
    // Both tests are needed: failed items also stand among the settled ones, and a kept atlas is
    // decoded while it still waits.
    return at >= 0 && at < _indexLoaded && _vecAtlasItem[std::size_t(at)]->hasLoaded();
}

void UIAtlasManager::add(VJBaseControl& control, const std::string& atlasName) {
    // Registering by itself starts no read; load does that. Repeating a name for the same control
    // adds nothing.
    ControlNames* entry = namesOf(control);
    if (!entry) entry = &_dicControlToAtlasName.emplace_back(ControlNames{&control, {}, nullptr});
    if (std::find(entry->names.begin(), entry->names.end(), atlasName) == entry->names.end())
        entry->names.push_back(atlasName);

    const engine::core::NodeRef<VJBaseControl> ref(control);
    const int at = positionOf(atlasName);
    if (at < 0) {
        auto item = std::make_shared<AtlasItem>(atlasName);
        item->controls.push_back(ref);
        // Kept decoded: it still waits for its turn in the chain, as pages expect their atlases
        // to come after they asked, but its turn costs no texture read and no decode.
        item->atlas = takeKept(atlasName);
        _vecAtlasItem.push_back(std::move(item));
        return;
    }
    auto& controls = _vecAtlasItem[std::size_t(at)]->controls;
    if (std::find(controls.begin(), controls.end(), ref) == controls.end()) controls.push_back(ref);
}

bool UIAtlasManager::allLoaded(const VJBaseControl& control) {
    const ControlNames* entry = namesOf(control);
    if (!entry || entry->names.empty()) return false;
    return std::all_of(entry->names.begin(), entry->names.end(), [this](const auto& n) { return isLoaded(n); });
}

engine::core::Connection UIAtlasManager::load(VJBaseControl& control) {
    ControlNames* entry = namesOf(control);
    // A repeated load replaces the control's earlier wait.
    if (entry && entry->waiting) entry->waiting->settle();
    // A control that names no atlas (its pictures come from shared atlases) has nothing to
    // wait for: it is completed at once, like one whose atlases are all in.
    if (!entry || entry->names.empty() || allLoaded(control)) {
        if (entry) entry->waiting.reset();
        control.loadAtlasComplete();
        return {};
    }
    // Only an address to compare: the action looks the entry up again, as it may have moved or
    // gone by then.
    const VJBaseControl* key = &control;
    entry->waiting = std::make_shared<engine::core::ActionSlot>([this, key] {
        for (auto& e : _dicControlToAtlasName)
            if (e.control == key) e.waiting.reset();
    });
    engine::core::Connection connection(entry->waiting);
    // While an item is being read, onBytes will reach this control's atlases in turn, so no second
    // chain is started.
    if (!_nowloading) loadNext();
    return connection;
}

std::shared_ptr<const engine::display::TextureAtlas> UIAtlasManager::getAtlas(const VJBaseControl& control,
                                                                              const std::string& atlasName) {
    // A control with no registered names is reported as an error; an atlas unknown or still
    // waiting gives null without one.
    const ControlNames* entry = namesOf(control);
    if (!entry || entry->names.empty()) {
        raise(NOT_ADDED_TEXT + atlasName);
        return nullptr;
    }
    const int at = positionOf(atlasName);
    if (at < 0 || at >= _indexLoaded) return nullptr;
    return _vecAtlasItem[std::size_t(at)]->atlas;
}

void UIAtlasManager::dispose(const VJBaseControl& control) {
    std::erase_if(_dicControlToAtlasName, [&](const ControlNames& e) { return e.control == &control; });
    std::vector<int> freed;
    for (std::size_t i = 0; i < _vecAtlasItem.size(); ++i) {
        AtlasItem& item = *_vecAtlasItem[i];
        std::erase_if(item.controls, [&](const auto& ref) {
            // References to controls that no longer exist go as well, so they cannot hold an
            // atlas.
            VJBaseControl* c = ref.get();
            return !c || c == &control;
        });
        if (item.controls.empty()) {
            // Kept before item.dispose(), while the item still has its atlas. This includes one
            // taken from _kept whose turn had not come.
            if (item.hasLoaded()) keep(item);
            item.dispose();
            freed.push_back(int(i));
        }
    }
    // Last position first, so the earlier positions stay valid; the loading position keeps
    // pointing at the same waiting item.
    for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
        _vecAtlasItem.erase(_vecAtlasItem.begin() + *it);
        // With A, B, C, D, two settled, and A and C freed: removing C leaves the index at 2,
        // removing A makes it 1, which is D, the next to load.
        if (*it < _indexLoaded) --_indexLoaded;
    }
}

bool UIAtlasManager::isKept(const std::string& atlasName) const {
    return std::any_of(_kept.begin(), _kept.end(), [&](const Kept& k) { return k.name == atlasName; });
}

void UIAtlasManager::setRecentLimit(std::size_t atlases) {
    _recentLimit = atlases;
    // The oldest stand at the front: five kept and a limit of 3 remove the first two.
    if (_kept.size() > _recentLimit) _kept.erase(_kept.begin(), _kept.end() - std::ptrdiff_t(_recentLimit));
}

void UIAtlasManager::keep(const AtlasItem& item) {
    const auto& texture = item.atlas->texture();
    const double pixels = texture ? double(texture->width()) * double(texture->height()) : 0;
    std::erase_if(_kept, [&](const Kept& k) { return k.name == item.name; });
    _kept.push_back({item.name, item.atlas, pixels});
    double total = 0;
    for (const Kept& k : _kept) total += k.pixels;
    std::size_t drop = 0;
    // Drops from the oldest until both count and pixel total fit. An atlas larger than
    // RECENT_PIXELS by itself is therefore not kept at all, and neither are the older ones.
    while (drop < _kept.size() && (_kept.size() - drop > _recentLimit || total > RECENT_PIXELS))
        total -= _kept[drop++].pixels;
    _kept.erase(_kept.begin(), _kept.begin() + std::ptrdiff_t(drop));
}

std::shared_ptr<const engine::display::TextureAtlas> UIAtlasManager::takeKept(const std::string& atlasName) {
    const auto found = std::find_if(_kept.begin(), _kept.end(), [&](const Kept& k) { return k.name == atlasName; });
    if (found == _kept.end()) return nullptr;
    // Taken out of the store, so it no longer counts towards the limits until it is kept again.
    auto atlas = std::move(found->atlas);
    _kept.erase(found);
    return atlas;
}

void UIAtlasManager::raise(const std::string& text) {
    engine::core::Trace::write("UIAtlasManager: " + text);
    errorRaised.emit(text);
}

void UIAtlasManager::loadNext() {
    while (_indexLoaded < int(_vecAtlasItem.size())) {
        // False means the item failed at once and no longer heads the waiting ones, so the next is
        // tried. True leaves the rest to onBytes.
        if (startItem(_vecAtlasItem[std::size_t(_indexLoaded)])) return;
    }
    _nowloading = false;
    _loadingItem.reset();
}

// By value: whoever hears an error may register or release atlases, which moves the list.
bool UIAtlasManager::startItem(std::shared_ptr<AtlasItem> item) {
    _nowloading = true;
    _loadingItem = item;
    const std::string base = basePathOf(item->name);
    const std::string texturePath = base + "." + Constants::imageExtension();
    const auto xml = Constants::getSafeFile(base + ".xml");
    // Both files are checked before anything is read, so a missing description costs no texture
    // read.
    if (!xml) {
        raise(base + ".xml" + MISSING_TEXT);
        settleFailed(*item);
        return false;
    }
    const auto texture = Constants::getSafeFile(texturePath);
    if (!texture) {
        raise(texturePath + MISSING_TEXT);
        settleFailed(*item);
        return false;
    }
    if (!byteReader()) {
        raise(READ_ERROR_TEXT + item->name);
        settleFailed(*item);
        return false;
    }
    // The reader must answer after returning, since _read is assigned only then and onBytes takes
    // it over.
    std::weak_ptr<AtlasItem> weak = item;
    // An atlas kept decoded reads only its small description file, for its turn.
    _read = byteReader()(item->hasLoaded() ? *xml : *texture,
                         [this, weak](engine::app::FileResult<Bytes> result) { onBytes(weak, std::move(result)); });
    return true;
}

void UIAtlasManager::settleFailed(AtlasItem& item) {
    item.failed = true;
    item.dispose();
    // By identity: the item may have been released meanwhile and its name registered anew.
    const auto found = std::find_if(_vecAtlasItem.begin(), _vecAtlasItem.end(),
                                    [&](const auto& entry) { return entry.get() == &item; });
    const int at = found == _vecAtlasItem.end() ? -1 : int(found - _vecAtlasItem.begin());
    // The failed item joins the settled head of the list: the chain goes on after it.
    if (at >= 0 && at >= _indexLoaded) {
        // Keeps settled items together at the front: with _indexLoaded 2 and the failed item at 4,
        // they change places and the index becomes 3.
        if (at != _indexLoaded) std::swap(_vecAtlasItem[std::size_t(at)], _vecAtlasItem[std::size_t(_indexLoaded)]);
        ++_indexLoaded;
    }
}

void UIAtlasManager::onBytes(std::weak_ptr<AtlasItem> weak, engine::app::FileResult<Bytes> result) {
    // The reader's callback is done with once we are here; the connection may go.
    auto read = std::move(_read);
    _read.reset();
    std::shared_ptr<AtlasItem> item = weak.lock();
    // The name alone is not enough, as it may have been released and registered again as a new
    // item.
    if (!item || positionOf(item->name) < 0 || _vecAtlasItem[std::size_t(positionOf(item->name))] != item) {
        // Released while it was read: the bytes are dropped.
        if (_indexLoaded < int(_vecAtlasItem.size())) {
            loadNext();
        } else {
            // With nothing left to load, the loading display goes and the next load() may start
            // the chain again.
            Loading::hideLoading();
            _nowloading = false;
            _loadingItem.reset();
        }
        return;
    }
    if (!result.ok()) {
        raise(READ_ERROR_TEXT + item->name);
        settleFailed(*item);
    } else {
        bool built = item->hasLoaded();  // kept decoded since it was freed
        if (!built) {
            item->ba = std::move(result.value);
            built = buildAtlas(*item);
        }
        if (built) {
            // Before notify, because allLoaded counts only positions below this index.
            ++_indexLoaded;
            notify(*item);
        } else {
            settleFailed(*item);
        }
    }
    // _nowloading has stayed true until here, so a load() made from a callback only queued; the
    // chain takes it up now.
    loadNext();
}

bool UIAtlasManager::buildAtlas(AtlasItem& item) {
    const std::string base = basePathOf(item.name);
    std::string error;
    auto texture = textureFrom(item.ba, &error);
    if (!texture) {
        raise(READ_ERROR_TEXT + item.name);
        return false;
    }
    const auto xmlFile = Constants::getSafeFile(base + ".xml");
    if (!xmlFile) {
        raise(base + ".xml" + MISSING_TEXT);
        return false;
    }
    const auto xml = readText(*xmlFile);
    auto atlas = xml ? engine::display::TextureAtlas::fromXml(texture, *xml, &error) : nullptr;
    if (!atlas) {
        raise(READ_ERROR_TEXT + item.name);
        return false;
    }
    // Set only once both picture and description are good, so a failure leaves no half-built
    // atlas.
    item.atlas = std::move(atlas);
    return true;
}

void UIAtlasManager::notify(AtlasItem& item) {
    // A snapshot: a control may register, load or dispose others while it is completed.
    const auto controls = item.controls;
    for (const auto& ref : controls) {
        VJBaseControl* control = ref.get();
        if (!control || control->disposed()) continue;
        ControlNames* entry = namesOf(*control);
        // Skips controls that are not waiting, have cancelled or still lack an atlas; the item
        // that completes the set notifies them.
        if (!entry || !entry->waiting || !entry->waiting->connected || !allLoaded(*control)) continue;
        // The wait is closed before the call, since loadAtlasComplete may call load again and a
        // new wait must not be cleared.
        entry->waiting->settle();
        entry->waiting.reset();
        control->loadAtlasComplete();
    }
}

}  // namespace client::ui::components
