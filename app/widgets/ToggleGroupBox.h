// A collapsible box: a title button above a content frame. Clicking the title
// shows or hides the content; the open state is stored per box name in the
// settings store (group "LuQt::MainModel::ToggleGroupBox:" + name, key "expanded",
// both in SettingsKeysBoxes.h) and every box starts collapsed. The title button carries the
// dynamic property "expanded" and its own corner rule (titleStyleSheet), so
// that its corners match the open state. Subclasses put their widgets into
// contentLayout().
#pragma once

#include <QFrame>
#include <QIcon>

class QVBoxLayout;
class CustomToolButton;

class QSettings;

class ToggleGroupBox : public QFrame
{
    Q_OBJECT
public:
    ToggleGroupBox(const QString& title, QWidget* parent);

    bool isExpanded() const { return expanded_; }
    QFrame* contentFrame() const { return contentFrame_; }
    QVBoxLayout* contentLayout() const { return contentLayout_; }
    CustomToolButton* titleButton() const { return titleButton_; }

    void resetToDefaults();
    // Whether the box is open, in the given store under the box's own name.
    void saveSettings(QSettings& store, const QString& name) const;
    void loadSettings(QSettings& store, const QString& name);

    static QString settingsGroup(const QString& name);
    // The title button's corners: square at the bottom while the box is open, so the
    // title joins the content frame; rounded all round while it is closed.
    static QString titleStyleSheet();

public slots:
    void setTitleButtonWidth(int width);
    void setToggleTitle(const QString& title);
    void toggleState();
    void setToggleState(bool expanded);

protected:
    QFrame* contentFrame_;
    QVBoxLayout* contentLayout_;
    CustomToolButton* titleButton_;
    QVBoxLayout* outerLayout_;

private:
    bool expanded_ = false;
    QIcon collapsedIcon_;
    QIcon expandedIcon_;
};
