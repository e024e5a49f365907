#pragma once

namespace engine::app {

// The app's version number ("0.1.0"), taken from the build's project version.
const char* appVersion();

}  // namespace engine::app
