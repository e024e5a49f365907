/*
 * Routes each static read or write to the AppContext of the session current at that moment, so
 * another session brings its own pair of services.
 */
#include "client/utils/AppContext.h"

#include "client/Session.h"

namespace client::utils {

AppContext& AppContext::current() { return Session::current().appContext(); }

engine::app::Application* AppContext::app() { return current()._app; }
engine::net::HttpClient* AppContext::http() { return current()._http; }
void AppContext::setApp(engine::app::Application* app) { current()._app = app; }
void AppContext::setHttp(engine::net::HttpClient* http) { current()._http = http; }

}  // namespace client::utils
