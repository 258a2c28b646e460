/*
 * Finds one window's widgets for tests, stopping the test process with qFatal when the window's
 * structure differs from what a lookup expects. Uniquely named widgets go through findNamed;
 * widgets that share a style-sheet name are reached through a named neighbour: the control buttons
 * by place in the controlButtons row, the status labels by place among the status bar's direct
 * children, the batch menus by form row, and the More Options button by the menu it opens. Every
 * lookup searches afresh, so nothing is cached between calls.
 */
#include "WindowFixture.h"

#include "CustomMenuButton.h"
#include "CustomToolButton.h"
#include "FormatButton.h"
#include "TroubleShootingItem.h"
#include "WizardPage.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

// Reports how many were found, zero or more than one, with the root's class and object name;
// qFatal does not return, as the noreturn declaration requires.
void failFindNamed(const QObject* root, const char* className, const QString& name, qsizetype found)
{
    qFatal("%lld objects of type %s named \"%s\" below %s \"%s\", wanted exactly one", static_cast<long long>(found),
           className, qPrintable(name), root->metaObject()->className(), qPrintable(root->objectName()));
}

namespace {

// The widget at place in the layout, which must be a T.
template <typename T> T* widgetAt(QLayout* layout, int place)
{
    // itemAt gives null past the end, and a spacer or nested layout has no widget, so both reach
    // the qFatal below.
    QLayoutItem* item = layout->itemAt(place);
    auto* widget = item ? qobject_cast<T*>(item->widget()) : nullptr;
    if (!widget)
        qFatal("no %s at place %d of layout \"%s\"", T::staticMetaObject.className(), place,
               qPrintable(layout->objectName()));
    return widget;
}

} // namespace

WizardPage* WindowWidgets::page(WizardPageIdType id) const
{
    // Searches all descendants, not only the stack's pages, and requires the id to be unique.
    const QList<WizardPage*> all = window_->findChildren<WizardPage*>();
    WizardPage* found = nullptr;
    for (WizardPage* page : all) {
        if (page->pageId() != id)
            continue;
        if (found)
            qFatal("two pages with id %d", int(id));
        found = page;
    }
    if (!found)
        qFatal("no page with id %d", int(id));
    return found;
}

QVBoxLayout* WindowWidgets::pageWidgetArea(WizardPageIdType id) const
{
    return findNamed<QVBoxLayout>(page(id), QStringLiteral("pageWidgetArea"));
}

QList<WizardPage*> WindowWidgets::pages() const
{
    QList<WizardPage*> pages;
    for (QScrollArea* area : scrollAreas()) {
        auto* page = qobject_cast<WizardPage*>(area->widget());
        if (!page)
            qFatal("a scroll area of the page stack holds no page");
        pages.append(page);
    }
    return pages;
}

QList<QScrollArea*> WindowWidgets::scrollAreas() const
{
    const QStackedWidget* stack = find<QStackedWidget>("stack");
    QList<QScrollArea*> areas;
    // pages() takes the page from each of these areas, so both lists share the stack's order.
    for (int i = 0; i < stack->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(stack->widget(i));
        if (!area)
            qFatal("widget %d of the page stack is not a scroll area", i);
        areas.append(area);
    }
    return areas;
}

QFrame* WindowWidgets::sideFrame() const
{
    // The frame must be the stack's direct parent; a wrapper widget between them stops the test.
    auto* frame = qobject_cast<QFrame*>(find<QStackedWidget>("stack")->parentWidget());
    if (!frame)
        qFatal("the page stack is not in a frame");
    return frame;
}

// The buttons keep the style sheet's control-button name; their row holds them in order.
CustomToolButton* WindowWidgets::controlButton(int place) const
{
    return widgetAt<CustomToolButton>(find<QWidget>("controlButtons")->layout(), place);
}

CustomToolButton* WindowWidgets::startOverButton() const
{
    return controlButton(0);
}

CustomToolButton* WindowWidgets::backButton() const
{
    return controlButton(1);
}

CustomToolButton* WindowWidgets::nextButton() const
{
    return controlButton(2);
}

// The labels keep the style sheet's padded-label name; the window makes them in the
// order version, zoom, message, link.
QLabel* WindowWidgets::statusBarLabel(int place) const
{
    // FindDirectChildrenOnly skips deeper labels; exactly four are required so the fixed places
    // hold: 1 zoom, 2 message, 3 link, while place 0, the version, has no accessor.
    const QList<QLabel*> labels =
        find<QStatusBar>("status_bar")
            ->findChildren<QLabel*>(QStringLiteral("padded_label"), Qt::FindDirectChildrenOnly);
    if (labels.size() != 4)
        qFatal("%lld padded labels in the status bar, wanted 4", static_cast<long long>(labels.size()));
    return labels[place];
}

QLabel* WindowWidgets::zoomLabel() const
{
    return statusBarLabel(1);
}

QLabel* WindowWidgets::statusMessageLabel() const
{
    return statusBarLabel(2);
}

QLabel* WindowWidgets::linkLabel() const
{
    return statusBarLabel(3);
}

CustomToolButton* WindowWidgets::updateButton() const
{
    return findNamed<CustomToolButton>(page(WizardPageIdType::LoadImage), QStringLiteral("center_text"));
}

QToolButton* WindowWidgets::moreOptionsButton() const
{
    const QMenu* menu = find<QMenu>("moreOptionsMenu");
    QToolButton* found = nullptr;
    // A button counts only when its menu is that very object; two or none stop the test.
    for (QToolButton* button : window_->findChildren<QToolButton*>()) {
        if (button->menu() != menu)
            continue;
        if (found)
            qFatal("two buttons open the More Options menu");
        found = button;
    }
    if (!found)
        qFatal("no button opens the More Options menu");
    return found;
}

CustomMenuButton* WindowWidgets::batchMenu(BatchMenu row) const
{
    auto* form = find<QFormLayout>("batchSettingsForm");
    // int(row) relies on BatchMenu's order matching the form's rows, Category 0 through
    // Transparency 4.
    QLayoutItem* item = form->itemAt(int(row), QFormLayout::FieldRole);
    auto* menu = item ? qobject_cast<CustomMenuButton*>(item->widget()) : nullptr;
    if (!menu)
        qFatal("no menu in row %d of the batch settings form", int(row));
    return menu;
}

FormatButton* WindowWidgets::batchFormatButton() const
{
    return findNamed<FormatButton>(page(WizardPageIdType::BatchSettings), QStringLiteral("menu_tool_button"));
}

QList<TroubleShootingItem*> WindowWidgets::troubleShootingItems() const
{
    QList<TroubleShootingItem*> items;
    // Only the count comes from the type search; each item is then found by the names
    // troubleShootingItem0, troubleShootingItem1 and so on, so a gap in the numbering stops the
    // test and the list follows the names' order.
    const int count = int(window_->findChildren<TroubleShootingItem*>().size());
    for (int i = 0; i < count; ++i)
        items.append(find<TroubleShootingItem>(QStringLiteral("troubleShootingItem%1").arg(i)));
    return items;
}
