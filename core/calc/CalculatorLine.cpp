/*
 * Decides what a key does to the expression line without touching any control, and keeps the
 * history list free of duplicates.
 */
#include "core/calc/CalculatorLine.h"

#include <algorithm>

namespace vordex {

LineKey lineKeyAction(char32_t key, std::string_view line, std::string_view result, bool selectionFromStart)
{
    switch (key) {
    case EscKey:
        return LineKey::Clear;
    case EnterKey:
        // With line "2+3" and result "5", Enter takes the result; with "5" in both, a further
        // Enter is swallowed.
        return !result.empty() && result != line ? LineKey::TakeResult : LineKey::Swallow;
    case U' ':
        return LineKey::Swallow;
    case U'+':
    case U'-':
    case U'*':
    case U'/':
        return selectionFromStart ? LineKey::AppendAtEnd : LineKey::Insert;
    default:
        return LineKey::Insert;
    }
}

void rememberExpression(std::vector<std::string>& history, std::string_view expression)
{
    // The evaluator drops these characters, so such a line is the empty
    // expression: nothing worth recalling.
    const bool blank = std::all_of(expression.begin(), expression.end(),
                                   [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (blank)
        return;
    // The match is exact text, so "1+2" and "1 + 2" stay as two items.
    const auto earlier = std::find(history.begin(), history.end(), expression);
    if (earlier != history.end())
        history.erase(earlier);
    history.insert(history.begin(), std::string(expression));
}

} // namespace vordex
