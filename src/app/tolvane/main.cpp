// The own channel's executable.
#include "app/Launch.h"

namespace {

// The own channel's build: its channel id (0 unless the build setting names another).
class Tolvane : public client::Main {
public:
    explicit Tolvane(engine::app::Application& app) : client::Main(app, settings()) {}

private:
    static client::BuildSettings settings() {
        client::BuildSettings s;
        s.platformFlag = TOLVANE_PLATFORM_FLAG;
        s.isDebug = false;
        s.unZipMode = false;
        s.mirrors = app::entranceMirrors(TOLVANE_ENTRANCE_MIRRORS);
        return s;
    }
};

}  // namespace

int main(int argc, char** argv) { return app::launch<Tolvane>("tolvane", argc, argv); }
