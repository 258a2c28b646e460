// The widget layer knows the model's parts but not the model itself, nor the window:
// no widget source includes MainModel.h or a header of the window's layer.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

class WidgetLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void widgetsIncludeNeitherTheModelNorTheWindow()
    {
        // LUAR_APP_SOURCE_DIR comes from the build as the application's source root.
        const QDir app(QStringLiteral(LUAR_APP_SOURCE_DIR));
        // The forbidden names are MainModel.h plus every header file in the ui folder.
        QStringList forbidden{QStringLiteral("MainModel.h")};
        forbidden += QDir(app.filePath(QStringLiteral("ui"))).entryList({QStringLiteral("*.h")}, QDir::Files);
        // If the ui folder were not found, the list would miss LuQt.h and the test would pass
        // without checking anything.
        QVERIFY(forbidden.contains(QStringLiteral("LuQt.h")));

        const QDir widgets(app.filePath(QStringLiteral("widgets")));
        const QStringList sources = widgets.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        // This guards against a wrong widgets path, which would leave nothing to scan.
        QVERIFY(sources.size() > 10);
        // The pattern matches include lines with quotes or angle brackets and captures the path.
        // Multiline mode lets ^ match at the start of every line.
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                         QRegularExpression::MultilineOption);
        QStringList found;
        for (const QString& name : sources) {
            QFile file(widgets.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = include.globalMatch(text); it.hasNext();) {
                const QString header = it.next().captured(1);
                // Only the file name is compared, so ui/LuQt.h or ../MainModel.h are caught too.
                if (forbidden.contains(QFileInfo(header).fileName()))
                    found << name + QStringLiteral(": ") + header;
            }
        }
        // The failure message lists each offending source with the header it includes.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(WidgetLayerTest)
#include "WidgetLayerTest.moc"
