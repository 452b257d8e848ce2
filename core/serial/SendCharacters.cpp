/*
 * Words the question asked before a program with characters outside Windows-1250 is sent, and
 * converts its lines after a Yes; the "?" itself comes from utf8ToCp1250.
 */
#include "core/serial/SendCharacters.h"

#include "core/textio/Cp1250.h"

namespace vordex {

std::string unencodableSendQuestion(const LineOutsideCp1250& line)
{
    return "Az NC program olyan karaktert tartalmaz, amely a Windows-1250 kódlapban nincs meg, "
           "a gép mást kapna helyette. Az első ilyen:\n" +
           lineNaming(line) + "\n\nElküldjem úgy, hogy ezek helyén \"?\" menjen ki? (Nem: a program nem megy el.)";
}

std::string serialBytesWithQuestionMarks(std::string_view line) { return utf8ToCp1250(line); }

} // namespace vordex
