#pragma once
// A feature folder includes another one.
#include "gui/codegen/TPar.h"
