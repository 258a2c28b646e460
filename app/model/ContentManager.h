// The static content of the 21 wizard pages, one WizardPageContent per page,
// indexed by page id (0 Load Image ... 20 Working). Every title, description,
// help page name, choice heading and bullet passes through the translator
// (context "ContentManager") once, when the manager is constructed; the
// markup around them does not. The records live as long as the manager.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "WizardPageContent.h"

class ContentManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 21;

    explicit ContentManager(QObject* parent = nullptr);
    ~ContentManager() override;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The record of page `id`; null for a pseudo-page or a value outside the pages.
    const WizardPageContent* page(WizardPageIdType id) const;

    // The rich text of one choice button: the heading in a bold div, then the
    // bullets as an unclosed-item list.
    static QString choiceText(const QString& heading, const QStringList& bullets);
    // A bullet shown in dark red italics.
    static QString emphasised(const QString& text);
    // The "Shortcut: <key>." bullet, naming the key this platform gives the action.
    static QString shortcut(QKeySequence::StandardKey key);

private:
    void buildPages();
    WizardPageContent& at(WizardPageIdType id) { return *pages_[static_cast<size_t>(id)]; }

    std::vector<std::unique_ptr<WizardPageContent>> pages_;
};
