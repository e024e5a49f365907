#include "client/utils/AppContext.h"

namespace client::utils {

engine::app::Application* AppContext::app = nullptr;
engine::net::HttpClient* AppContext::http = nullptr;

}  // namespace client::utils
