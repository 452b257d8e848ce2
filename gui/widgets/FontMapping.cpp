/*
 * Converts fonts and colours between the stored record and Qt, and picks a fixed-pitch substitute
 * for an editor font that is not installed. The record's height and size describe the same font in
 * pixels and points, tied together by 96 dots per inch. The substitute is added behind the
 * requested family, so a font that went through editorFont still gives the requested name to
 * toFontRecord.
 */
#include "gui/widgets/FontMapping.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>
#include <cstdlib>

namespace vordex::gui {
namespace {

constexpr double kDotsPerInch = 96.0;
constexpr std::uint32_t kSystemColorFlag = 0x80000000u;
constexpr std::uint32_t kWindowTextColor = 0x80000008u;

} // namespace

QFont toQFont(const FontRecord& record)
{
    QFont font(QString::fromStdString(record.faceName));
    // The height takes precedence over the size, and its sign is dropped because Qt wants a
    // positive pixel size. With neither given, Qt's default size stays.
    if (record.height != 0)
        font.setPixelSize(std::abs(record.height));
    else if (record.size > 0)
        font.setPointSize(record.size);
    font.setBold(record.style & FontRecord::Bold);
    font.setItalic(record.style & FontRecord::Italic);
    font.setUnderline(record.style & FontRecord::Underline);
    font.setStrikeOut(record.style & FontRecord::StrikeOut);
    return font;
}

FontRecord toFontRecord(const QFont& font, std::uint32_t color)
{
    FontRecord record;
    record.faceName = font.family().toStdString();
    // Qt reports -1 here for a font set in points. A 16 pixel font is stored as height -16 and
    // size 16 * 72 / 96 = 12; a 10 point font as height -13, from 13.33 rounded, and size 10.
    if (font.pixelSize() > 0) {
        record.height = -font.pixelSize();
        record.size = static_cast<std::int32_t>(std::lround(font.pixelSize() * 72.0 / kDotsPerInch));
    } else {
        record.height = -static_cast<std::int32_t>(std::lround(font.pointSizeF() * kDotsPerInch / 72.0));
        record.size = static_cast<std::int32_t>(std::lround(font.pointSizeF()));
    }
    std::uint8_t style = 0;
    if (font.bold())
        style |= FontRecord::Bold;
    if (font.italic())
        style |= FontRecord::Italic;
    if (font.underline())
        style |= FontRecord::Underline;
    if (font.strikeOut())
        style |= FontRecord::StrikeOut;
    record.style = style;
    record.color = color;
    return record;
}

QColor toQColor(std::uint32_t color)
{
    if (color & kSystemColorFlag)
        return {};
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

std::uint32_t toColorRef(const QColor& color)
{
    // An invalid colour becomes a system-colour code, which toQColor turns back into an invalid
    // one, so "default text colour" survives the round trip. Alpha is not stored.
    if (!color.isValid())
        return kWindowTextColor;
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) | (std::uint32_t(color.blue()) << 16);
}

QFont editorFont(const QFont& font)
{
    return editorFont(font, QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

QFont editorFont(const QFont& font, const QString& themeFixedFamily)
{
    QFont shown = font;
    shown.setStyleHint(QFont::TypeWriter);
    const QString family = font.family();
    // An installed family is kept even if it is proportional, since the user asked for it. One
    // that is not installed is also left alone when Qt already replaces it with a fixed-pitch
    // font.
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive) || QFontInfo(shown).fixedPitch())
        return shown;
    const QString standIn = fixedPitchFamily(shown, themeFixedFamily);
    // The requested family stays first, so family() still returns it; if no substitute was found,
    // the font goes back with the style hint alone.
    if (!standIn.isEmpty())
        shown.setFamilies({family, standIn});
    return shown;
}

QString fixedPitchFamily(const QFont& font, const QString& themeFixedFamily)
{
    // The theme's fixed font is only a name: on a desktop with many fonts it
    // may well be proportional. What counts is what Qt finds when it looks
    // the family up. The theme's choice first, then Courier New's metric
    // twin and other common ones, then whatever else is installed.
    QStringList candidates{themeFixedFamily,           QStringLiteral("Liberation Mono"),
                           QStringLiteral("Cousine"),  QStringLiteral("DejaVu Sans Mono"),
                           QStringLiteral("Noto Mono"), QStringLiteral("Nimbus Mono PS"),
                           QStringLiteral("FreeMono"), QStringLiteral("Courier")};
    // Added after the named candidates, so these are reached only when none of those resolves to
    // fixed pitch.
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family) && QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
            candidates << family;
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        // The probe keeps the size and style of the font, because the match Qt finds can depend on
        // them.
        QFont probe = font;
        probe.setFamilies({candidate});
        const QFontInfo found(probe);
        if (found.fixedPitch())
            return found.family();
    }
    return {};
}

QFont pixelFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace vordex::gui
