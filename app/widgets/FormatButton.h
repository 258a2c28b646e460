// A small drop-down button that picks one file format from a list of
// (extension, description) pairs. The menu lists each format as
// ".EXT (description)"; the button shows the chosen extension with a leading
// dot. formatChanged() carries the new extension in lower case. The NoSignal
// setter, used when a model feeds its format back, emits nothing; an extension
// that the list lacks changes nothing. A new button starts on the first format.
#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QToolButton>

class QAction;
class QActionGroup;
class QMenu;

class FormatButton : public QToolButton
{
    Q_OBJECT
public:
    using Format = QPair<QString, QString>; // extension, description

    FormatButton(QWidget* parent, const QList<Format>& formats);

    QString currentExtension() const { return currentExtension_; }
    int currentIndex() const { return currentIndex_; }
    const QStringList& extensions() const { return extensions_; }
    const QStringList& descriptions() const { return descriptions_; }
    QMenu* formatMenu() const { return menu_; }
    const QList<QAction*>& formatActions() const { return actions_; }

signals:
    void formatChanged(const QString& format);

public slots:
    void resetToDefaults();
    void trySetExtension(const QString& extension, bool emitSignals);
    void trySetExtension(const QString& extension);
    void trySetExtensionNoSignal(const QString& extension);

private slots:
    void setFormatFromMenu(QAction* action);
    void setCurrentFormat(const QString& format, bool emitSignals);
    void setCurrentIndex(int index, bool emitSignals);

private:
    QMenu* menu_;
    QString currentExtension_;
    QStringList extensions_;
    QStringList descriptions_;
    QList<QAction*> actions_;
    QActionGroup* group_;
    int currentIndex_ = -1;
};
