#pragma once
// The editors' font between its stored record and Qt. The record keeps the
// Windows font terms: a negative height is the character height in pixels,
// the size is in points at 96 dots per inch, and the colour is 0x00BBGGRR
// or, with the top bit set, a system-colour code that means "the default
// text colour".

#include "core/settings/FontRecord.h"

#include <QColor>
#include <QFont>

#include <cstdint>

namespace vordex::gui {

QFont toQFont(const FontRecord& record);
// The colour is kept from `color`: Qt's font dialog has no colour of its own.
FontRecord toFontRecord(const QFont& font, std::uint32_t color);

// Invalid for a system-colour code: use the palette's text colour.
QColor toQColor(std::uint32_t color);
std::uint32_t toColorRef(const QColor& color);

// The editors' font: where its family is not installed, a fixed-pitch one
// stands in, so NC columns stay aligned. The family asked for is kept.
QFont editorFont(const QFont& font);
// The same with the platform theme's fixed font given: the stand-in is that
// family only where Qt finds it fixed-pitch.
QFont editorFont(const QFont& font, const QString& themeFixedFamily);
// An installed family that Qt shows in fixed pitch at the size and style of
// `font`, the theme's one if it is; empty when there is none.
QString fixedPitchFamily(const QFont& font, const QString& themeFixedFamily);

// A font asked for by name and pixel height, as the window's captions are.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

} // namespace vordex::gui
