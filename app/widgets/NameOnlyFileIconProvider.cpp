/*
 * Answers icons and type texts from whether an entry is a folder and from its suffix, using two
 * icons taken once from the base provider.
 */
#include "NameOnlyFileIconProvider.h"

#include <QCoreApplication>
#include <QFileInfo>

NameOnlyFileIconProvider* NameOnlyFileIconProvider::instance()
{
    // The function-local static is initialised once, thread-safely, and never deleted.
    static NameOnlyFileIconProvider* const provider = new NameOnlyFileIconProvider;
    return provider;
}

NameOnlyFileIconProvider::NameOnlyFileIconProvider()
    : folderIcon_(QFileIconProvider::icon(Folder))
    , fileIcon_(QFileIconProvider::icon(File))
{
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon NameOnlyFileIconProvider::icon(IconType type) const
{
    if (type == Folder)
        return folderIcon_;
    if (type == File)
        return fileIcon_;
    // Other icon kinds, such as drives or the desktop, still come from the base provider.
    return QFileIconProvider::icon(type);
}

QIcon NameOnlyFileIconProvider::icon(const QFileInfo& info) const
{
    return info.isDir() ? folderIcon_ : fileIcon_;
}

QString NameOnlyFileIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QCoreApplication::translate("NameOnlyFileIconProvider", "Folder");
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return QCoreApplication::translate("NameOnlyFileIconProvider", "File");
    // For example, "photo.png" gives "PNG File", and "README" with no suffix gives "File".
    return QCoreApplication::translate("NameOnlyFileIconProvider", "%1 File").arg(suffix.toUpper());
}
