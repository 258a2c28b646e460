#pragma once
// MostRecentItemList: a most-recently-used list of strings (folders, entry names).
// The owner reads and assigns items and maximum directly (assignments emit nothing,
// and loading settings may assign a list longer than the maximum); addMruItem moves
// an entry to the front or prepends a new one and trims by at most one entry.
// listChanged() follows every addition and every clearing. GUI thread only.

#include <QObject>
#include <QStringList>

class MostRecentItemList : public QObject
{
    Q_OBJECT
public:
    explicit MostRecentItemList(const QStringList& initialItems = QStringList());

    QStringList items; // most recent first
    int maximum = 0;   // the length additions trim towards

signals:
    void listChanged();

public slots:
    void addMruItem(const QString& item);
    void clearAll();
};
