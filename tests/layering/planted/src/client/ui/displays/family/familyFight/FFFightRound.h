#pragma once
#include "engine/display/Stage.h"
