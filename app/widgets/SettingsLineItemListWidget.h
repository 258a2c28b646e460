// A column of SettingsLineItemWidget rows over the saved advanced-settings names
// (a MostRecentItemList kept by the model, not owned), one row per name up to the
// rows-shown limit (the list's maximum when none is given). All rows share the row
// kind given at construction. Row buttons become requests (the window connects them
// to the model): rename,
// delete, fast-forward (apply and run all steps) and play (apply and continue step
// by step), each with the row's name. Rows are made on demand and then only hidden,
// so each position keeps its stripe. The rows follow the list on its listChanged(),
// on updateView() (the window calls it on the model's mruAdvSettingsChanged()), on
// resize and when shown; a "No items in
// list" note shows exactly when the list is empty. GUI thread only.
#pragma once

#include "SettingsLineItemWidget.h"

#include <QFrame>
#include <QList>

#include <optional>

class MostRecentItemList;
class QLabel;
class QVBoxLayout;

class SettingsLineItemListWidget : public QFrame
{
    Q_OBJECT
public:
    SettingsLineItemListWidget(QWidget* parent, MostRecentItemList* names, SettingsRowKind rowKind,
                               std::optional<int> rowsShown = std::nullopt);

    const QList<SettingsLineItemWidget*>& rows() const { return rows_; }
    QLabel* noItemsLabel() const { return noItemsLabel_; }
    SettingsRowKind rowKind() const { return rowKind_; }
    int rowsShown() const { return rowsShown_; }

signals:
    void renameMruAdvSettings(QString name);
    void deleteMruAdvSettings(QString name);
    void fastForwardMruAdvSettings(QString name);
    void playMruAdvSettings(QString name);

public slots:
    void buttonClickedWithIds(const QString& name, int button_code);
    void updateView();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* mainLayout_;
    QList<SettingsLineItemWidget*> rows_;
    MostRecentItemList* names_;
    SettingsRowKind rowKind_;
    int rowsShown_;
    QLabel* noItemsLabel_;
};
