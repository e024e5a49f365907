#pragma once
#include "client/net/client/Processor.h"
