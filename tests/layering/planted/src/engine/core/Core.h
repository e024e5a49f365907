#pragma once
#include <vector>
#include "engine/display/Stage.h"
