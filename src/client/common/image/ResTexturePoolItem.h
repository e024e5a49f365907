#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client::common::image {

class ResTextureImageBase;
class ResTexturePoolNeed;

// One pool: the icon atlases one screen wants, one need per atlas path, loaded one at a
// time in the order the paths were first asked for. okFunc runs whenever the last waiting
// atlas has ended (loaded or failed).
class ResTexturePoolItem {
public:
    using OkFunc = std::function<void()>;

    ResTexturePoolItem(int index, OkFunc okFunc);
    ~ResTexturePoolItem();
    ResTexturePoolItem(const ResTexturePoolItem&) = delete;
    ResTexturePoolItem& operator=(const ResTexturePoolItem&) = delete;

    int index() const { return _index; }
    void setOkFunc(OkFunc okFunc) { _okFunc = std::move(okFunc); }
    bool loading() const { return _loading; }
    bool released() const { return _released; }

    ResTexturePoolNeed* getNeed(const std::string& path) const;
    // Joins the icon to the need for the path; a new need starts loading when the pool is idle.
    ResTexturePoolNeed& addNeed(const std::string& path, ResTextureImageBase& image);
    // The current need's load has ended: starts the next waiting need, or calls okFunc.
    void handlerOneNeedLoadOk();
    // Frees every atlas, last need first, and empties the pool; it runs nothing after this.
    void releaseFromPool();

    const std::vector<std::unique_ptr<ResTexturePoolNeed>>& needs() const { return _vecNeed; }

private:
    int _index;
    OkFunc _okFunc;
    bool _loading = false;
    bool _released = false;
    std::vector<std::unique_ptr<ResTexturePoolNeed>> _vecNeed;
};

}  // namespace client::common::image
