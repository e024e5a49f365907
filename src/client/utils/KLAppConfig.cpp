#include "client/utils/KLAppConfig.h"

#include <fstream>
#include <sstream>

#include "client/Session.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"

namespace client::utils {

namespace {

std::unique_ptr<KLAppConfig>& slot() { return Session::current().instances().klAppConfig; }

}  // namespace

KLAppConfig& KLAppConfig::getInstance() {
    if (!slot()) slot().reset(new KLAppConfig());
    return *slot();
}

void KLAppConfig::resetInstance() { slot().reset(); }

std::optional<std::string> KLAppConfig::cid() {
    if (!_loaded) load();
    return _cid;
}

void KLAppConfig::load() {
    _loaded = true;
    std::ifstream in(Constants::appDir() / "appConfig.json", std::ios::binary);
    if (!in) return;  // a missing file counts as an empty object
    std::stringstream text;
    text << in.rdbuf();
    // A file that is not valid JSON counts as empty too, so a damaged package still starts.
    engine::codec::JsonResult config = engine::codec::parseJson(text.str());
    if (!config || !config.value->is_object()) {
        engine::core::Trace::write("appConfig.json is not a JSON object; using no channel code");
        return;
    }
    auto it = config.value->find("cid");
    if (it != config.value->end() && it->is_string()) _cid = it->get<std::string>();
}

}  // namespace client::utils
