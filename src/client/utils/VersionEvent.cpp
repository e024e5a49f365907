#include "client/utils/VersionEvent.h"

#include "engine/core/Event.h"

namespace client::utils {

const VersionEvent::NewPackage* VersionEvent::data(const engine::core::Event& event) {
    return event.dataAs<NewPackage>();
}

}  // namespace client::utils
