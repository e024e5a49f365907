/*
 * Reads one file of a request through the given reader and hands its bytes, or an error text
 * naming the file, to done; cancel drops the read instead.
 */
#include "client/fight/asset/URLLoaderExtend.h"

#include "client/common/Debug.h"
#include "client/utils/Constants.h"

namespace client::fight::asset {

using client::utils::Constants;

void URLLoaderExtend::startLoad(const LoadVO& request, const std::string& type, const FileReader& reader, Done done) {
    loadVO = request;
    fileType = type;
    loading = true;
    const std::string relative = request.url + "." + type;
    auto file = Constants::getSafeFile(relative);
    if (!file) {
        common::Debug::fmTrace(std::string(MISSING_TEXT) + relative);
        // Read where it would have been: the read fails on a later turn like any other.
        file = Constants::appDir() / Constants::RESOURCES_PATH / relative;
    }
    if (!reader) {
        loading = false;
        done(*this, std::nullopt, "no file reader for " + relative);
        return;
    }
    _read = reader(*file, [this, relative, done = std::move(done)](engine::app::FileResult<Bytes> result) {
        // Cleared before done runs: the manager reads this flag to see whether the pair is
        // finished, and may give this loader its next request from inside done.
        loading = false;
        if (result.ok())
            done(*this, std::move(result.value), {});
        else
            done(*this, std::nullopt, relative + ": " + result.error);
    });
}

void URLLoaderExtend::cancel() {
    _read.disconnect();
    loading = false;
}

}  // namespace client::fight::asset
