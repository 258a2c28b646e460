/*
 * Turns two fixed tables of extension and description into translated format lists, and builds the
 * vector save-dialog filters from the translated vector list.
 */
#include "ExportFormats.h"

#include <QCoreApplication>

namespace {

// Descriptions are only marked for extraction under the ExportFormats context; toList translates
// them each time a list is built.
struct FormatRow
{
    const char* extension;
    const char* description;
};

// Vector formats first, then bitmap formats.
constexpr FormatRow kVectorRows[] = {
    {"ai", QT_TRANSLATE_NOOP("ExportFormats", "Adobe Illustrator")},
    {"dxf", QT_TRANSLATE_NOOP("ExportFormats", "Drawing Exchange Format")},
    {"emf", QT_TRANSLATE_NOOP("ExportFormats", "Enhanced Meta Format")},
    {"eps", QT_TRANSLATE_NOOP("ExportFormats", "Encapsulated PostScript")},
    {"pdf", QT_TRANSLATE_NOOP("ExportFormats", "Portable Document Format")},
    {"svg", QT_TRANSLATE_NOOP("ExportFormats", "Scalable Vector Graphics")},
};
constexpr FormatRow kBitmapRows[] = {
    {"bmp", QT_TRANSLATE_NOOP("ExportFormats", "Bitmap")},
    {"jpg", QT_TRANSLATE_NOOP("ExportFormats", "Joint Photographic Experts Group")},
    {"png", QT_TRANSLATE_NOOP("ExportFormats", "Portable Network Graphics")},
    {"tif", QT_TRANSLATE_NOOP("ExportFormats", "Tagged Image Format")},
};

// N is deduced from the array, so adding a row to either table needs no other change.
template <std::size_t N> ExportFormatList toList(const FormatRow (&rows)[N])
{
    ExportFormatList list;
    for (const FormatRow& row : rows)
        list.append(
            {QString::fromLatin1(row.extension), QCoreApplication::translate("ExportFormats", row.description)});
    return list;
}

} // namespace

ExportFormatList vectorExportFormats()
{
    return toList(kVectorRows);
}

ExportFormatList bitmapExportFormats()
{
    return toList(kBitmapRows);
}

QStringList vectorSaveFileFilters()
{
    QStringList filters;
    // Example: the svg row gives "Scalable Vector Graphics (*.svg)", with the description part
    // already translated.
    for (const auto& [extension, description] : vectorExportFormats())
        filters << description + QStringLiteral(" (*.") + extension + QLatin1Char(')');
    return filters;
}
