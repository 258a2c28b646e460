#pragma once
// The main window as a window test builds it, and the way the test reaches its widgets.
//
// WindowFixture<Dialogs> holds, in this order: a settings store of its own when the
// test asks for one (otherwise the test's TemporarySettingsStore is used), the dialog
// runner the test chooses (owned by the window, reachable as `dialogs`), and the window,
// built without opening a command-line image. The window goes first when the fixture
// ends, so that it saves its settings into a store that still exists.
//
// Widgets are found by object name, as the window's code sets it: findNamed<T>(root,
// name) wants exactly one object of type T with that name below root, and otherwise
// stops the test with a message naming the type, the name and how many it found. The
// few widgets whose object name the style sheet shares among several (the control
// buttons, the status bar's labels, the menu buttons, the update button) keep that
// name; WindowWidgets finds each of them through something named near it: the row or
// form that holds it, the page it sits on, the menu it opens.

#include "LuQt.h"
#include "ModelTestSupport.h"
#include "QuietDialogs.h"
#include "TemporarySettingsStore.h"
#include "WizardTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class CustomMenuButton;
class CustomToolButton;
class FormatButton;
class MainModel;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TroubleShootingItem;
class WizardPage;

// Stops the test: no object, or more than one, of className named name below root.
[[noreturn]] void failFindNamed(const QObject* root, const char* className, const QString& name, qsizetype found);

template <typename T> T* findNamed(const QObject* root, const QString& name)
{
    const QList<T*> found = root->findChildren<T*>(name);
    if (found.size() != 1)
        failFindNamed(root, T::staticMetaObject.className(), name, found.size());
    return found.first();
}

// The rows of the Batch Settings page's form, top to bottom.
enum class BatchMenu { Category, Quality, ColorMode, ColorCount, Transparency };

// The widgets of one window, by object name or by their place in a named container.
class WindowWidgets
{
public:
    explicit WindowWidgets(const LuQt* window)
        : window_(window)
    {}

    template <typename T> T* find(const QString& name) const { return findNamed<T>(window_, name); }
    template <typename T> T* find(const char* name) const { return findNamed<T>(window_, QString::fromLatin1(name)); }

    // The page with this id (a real page), and the layout under its choice buttons
    // that holds its own widgets.
    WizardPage* page(WizardPageIdType id) const;
    QVBoxLayout* pageWidgetArea(WizardPageIdType id) const;
    // The page stack's scroll areas and the page in each, in stack order.
    QList<WizardPage*> pages() const;
    QList<QScrollArea*> scrollAreas() const;
    // The side bar around the page stack and the control buttons.
    QFrame* sideFrame() const;
    // The control buttons, left to right.
    CustomToolButton* startOverButton() const;
    CustomToolButton* backButton() const;
    CustomToolButton* nextButton() const;
    // The status bar: the message on the left, then the zoom and the maker's link.
    QLabel* statusMessageLabel() const;
    QLabel* zoomLabel() const;
    QLabel* linkLabel() const;
    // The start page's update button and the button that opens "More Options".
    CustomToolButton* updateButton() const;
    QToolButton* moreOptionsButton() const;
    // The Batch Settings page's settings menus and its export format button.
    CustomMenuButton* batchMenu(BatchMenu row) const;
    FormatButton* batchFormatButton() const;
    // The review page's remedies; an item's place in the list is its id.
    QList<TroubleShootingItem*> troubleShootingItems() const;

private:
    QLabel* statusBarLabel(int place) const;
    CustomToolButton* controlButton(int place) const;

    const LuQt* window_;
};

// Scripted platform services, in place before the window is made when a test's
// fixture derives from this ahead of WindowFixture.
struct ScriptedServicesFirst
{
    ScriptedPlatformServices services;
};

// Whether the fixture makes a settings store of its own, or the test has made one.
enum class SettingsStore { Test, Own };

template <typename Dialogs = QuietDialogs> class WindowFixture : public WindowWidgets
{
public:
    explicit WindowFixture(SettingsStore store = SettingsStore::Test)
        : WindowWidgets(&window)
        , ownStore(store == SettingsStore::Own ? std::make_unique<TemporarySettingsStore>() : nullptr)
    {}

    MainModel& model() const { return *window.model(); }

    std::unique_ptr<TemporarySettingsStore> ownStore;
    Dialogs* const dialogs = new Dialogs;
    LuQt window{nullptr, {}, false, std::unique_ptr<LuQtDialogs>(dialogs)};
};
