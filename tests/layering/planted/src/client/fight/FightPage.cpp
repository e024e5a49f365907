#include "client/Game.h"
namespace {
float layoutScale() { return float(Constants::uiScale()); }
}
