/*
 * Gathers the converted lines in one string.
 */
#include "core/codegen/NcMemorySink.h"

#include "core/textio/Cp1250.h"

namespace vordex {

bool NcMemorySink::open(const std::string& name)
{
    name_ = name;
    // Otherwise a second run would append to the first.
    bytes_.clear();
    return true;
}

bool NcMemorySink::write(std::string_view line)
{
    bytes_ += utf8ToCp1250(line);
    bytes_ += "\r\n";
    return true;
}

} // namespace vordex
