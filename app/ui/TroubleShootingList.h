#pragma once
// The review page's "Improve Result" box: the troubleshooting items, built from one
// table of titles, advice and remedies, in TroubleShootingItemId order. The list shows
// the items that fit the basic settings it is given (showRemediesFor); "Small errors?"
// is always shown. A remedy's click goes out as remedyChosen(item, remedy); what it does
// is the model's decision. GUI thread only; the items are the box's children.

#include "CustomGroupBox.h"
#include "WizardTypes.h"

#include <QList>

class TroubleShootingItem;
class VectorizationSettings;

class TroubleShootingList : public CustomGroupBox
{
    Q_OBJECT
public:
    explicit TroubleShootingList(QWidget* parent);

    // Every item, in id order (an item's place in the list is its id).
    const QList<TroubleShootingItem*>& items() const { return items_; }
    TroubleShootingItem* item(TroubleShootingItemId id) const { return items_.at(int(id)); }

    // The remedies that fit the basic settings: a logo kind that differs from the one
    // recommended, a quality that can go up or down, a palette with too few or too many
    // colours. Advanced settings leave the items as they are.
    void showRemediesFor(const VectorizationSettings& settings);

signals:
    void remedyChosen(TroubleShootingItemId item, TroubleShootingRemedy remedy);

private:
    void setRemedyVisible(TroubleShootingItemId id, TroubleShootingRemedy remedy, bool visible);

    QList<TroubleShootingItem*> items_;
};
