#include "core/codegen/TForr.h"
#include "core/textio/TText.h"
