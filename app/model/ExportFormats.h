#pragma once
// The export format table: one (extension, description) pair per format the program
// writes, the six vector formats first (ai, dxf, emf, eps, pdf, svg), then the four
// bitmap formats (bmp, jpg, png, tif). Extensions are lower case and carry no dot.
// The format buttons, the save dialog's filters and the batch output all take their
// lists from here, so they always agree on the order and the names.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

using ExportFormatList = QList<QPair<QString, QString>>;

// The six vector rows, in table order.
ExportFormatList vectorExportFormats();
// The four bitmap rows, in table order.
ExportFormatList bitmapExportFormats();
// One file-dialog filter per vector row: description + " (*." + extension + ")".
QStringList vectorSaveFileFilters();
