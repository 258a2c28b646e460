/*
 * Keeps one copy of each item, and emits listChanged after every addition and every clearing.
 */
#include "MostRecentItemList.h"

MostRecentItemList::MostRecentItemList(const QStringList& initialItems)
    : items(initialItems)
{}

void MostRecentItemList::addMruItem(const QString& item)
{
    const qsizetype found = items.indexOf(item);
    if (found >= 0) {
        items.move(found, 0);
    } else {
        items.prepend(item);
        // With maximum 3, the list a,b,c plus d gives d,a,b; with maximum 0, an empty list stays
        // empty.
        if (items.size() > maximum)
            items.removeLast();
    }
    emit listChanged();
}

void MostRecentItemList::clearAll()
{
    items.clear();
    emit listChanged();
}
