#pragma once
#include "FFFightRound.h"
#include "../../../GameUI.h"
