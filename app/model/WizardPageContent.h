// One wizard page's static content: its id, the stretch below its layout, its
// title, description and help page, and the large choice buttons it offers.
// Records are built once by ContentManager and never change afterwards; the
// page widgets read them to lay themselves out.
#pragma once

#include <QList>
#include <QString>

#include "WizardTypes.h"

struct WizardChoice
{
    QString text; // rich text: a bold heading followed by a bullet list
    QString icon; // resource path under ":/Resources/"
};

struct WizardPageContent
{
    WizardPageIdType pageId = WizardPageIdType::LoadImage;
    // When 0 or more, the page adds a stretch of this factor below its content;
    // -1 adds none.
    int bottomStretch = 0;
    QString title;
    QString description;
    QString helpPage; // file name of the help page; empty where the page has none
    QList<WizardChoice> choices;
};
