#include "core/textio/TText.h"
#include <string>
