// luar-drop-target: a small window that accepts drops of file URLs (text/uri-list),
// as file managers and editors do, and prints the local path of each dropped file
// on its own line of standard output. Used to check by hand or from a script under
// a virtual display that a result dragged out of the program arrives as a readable
// file. With --once it quits after the first drop.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <cstdio>

namespace {

class DropTarget : public QLabel
{
public:
    explicit DropTarget(bool once)
        : QLabel(QStringLiteral("Drop a file here"))
        , once_(once)
    {
        setAlignment(Qt::AlignCenter);
        setAcceptDrops(true);
        setWindowTitle(QStringLiteral("luar-drop-target"));
        resize(320, 240);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const QList<QUrl> urls = event->mimeData()->urls();
        for (const QUrl& url : urls) {
            const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
            std::printf("%s\n", path.toLocal8Bit().constData());
        }
        std::fflush(stdout);
        event->acceptProposedAction();
        setText(QStringLiteral("Dropped %1 file(s)").arg(urls.size()));
        if (once_)
            QApplication::quit();
    }

private:
    bool once_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DropTarget target(app.arguments().contains(QStringLiteral("--once")));
    target.show();
    return app.exec();
}
