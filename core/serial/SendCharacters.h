#pragma once
// Sending a program with characters the code page lacks: the machine would
// get another character in their place (ø as the byte of "ř"), so the user
// is asked first, naming the first such line.

#include "core/textio/Cp1250Lines.h"

#include <string>
#include <string_view>

namespace vordex {

inline constexpr const char* kUnencodableSendTitle = "Vordex - Figyelem!";

// The question before the first byte: Yes sends "?" in their place, No
// sends nothing.
std::string unencodableSendQuestion(const LineOutsideCp1250& line);

// The bytes of a line once the user agreed: each character as its
// Windows-1250 byte, what the code page lacks as "?".
std::string serialBytesWithQuestionMarks(std::string_view line);

} // namespace vordex
