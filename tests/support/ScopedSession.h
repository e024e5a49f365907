#pragma once

#include "client/Eventer.h"
#include "client/FontSize.h"
#include "client/Session.h"
#include "client/utils/Constants.h"

namespace testsupport {

// A fresh session for the scope of one test, current while it lives: the run's and the login's
// state start empty and go with it. The few app-wide tables that stay outside the session (the
// layout and folder constants, the font sizes, the app-wide dispatcher's listeners) start at
// their defaults and are put back to them at the end.
class ScopedSession {
public:
    ScopedSession() {
        resetAppWide();
        _session = std::make_unique<client::Session>();
    }
    ~ScopedSession() {
        _session.reset();
        resetAppWide();
    }
    ScopedSession(const ScopedSession&) = delete;
    ScopedSession& operator=(const ScopedSession&) = delete;

    client::Session& operator*() const { return *_session; }
    client::Session* operator->() const { return _session.get(); }

private:
    static void resetAppWide() {
        client::utils::Constants::reset();
        client::utils::Constants::setFolders({}, {});
        client::FontSize::reset();
        client::Eventer::resetForTests();
    }

    std::unique_ptr<client::Session> _session;
};

}  // namespace testsupport
