/*
 * Keeps, for each added button, the full text the window set, and refits the row on each text
 * change, resize and show. A fit first puts every button back to its one-line text. Then, while
 * the visible buttons' widths and the gaps exceed the row's content width, it breaks the widest
 * button still on one line, among those whose text has a blank, into two lines with twoLineText.
 * It stops when the row fits or no button can be broken further, leaving the texts as they then
 * stand.
 */
#include "ControlButtonRow.h"

#include "CustomToolButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>

#include <algorithm>

namespace {

// Between two buttons of the row.
constexpr int kButtonSpacing = 10;

} // namespace

ControlButtonRow::ControlButtonRow(QWidget* parent)
    : QWidget(parent)
    , layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(kButtonSpacing);
}

void ControlButtonRow::addButton(CustomToolButton* button)
{
    // The button's current text is taken as its full text, so the text must be set before the
    // button is added.
    entries_.append({button, button->text()});
    layout_->addWidget(button);
}

void ControlButtonRow::setButtonText(CustomToolButton* button, const QString& text)
{
    for (Entry& entry : entries_) {
        if (entry.button == button) {
            entry.text = text;
            fitTexts();
            return;
        }
    }
    // Reached only for a button never added; Q_ASSERT_X stops debug builds here, while release
    // builds leave the row unchanged.
    Q_ASSERT_X(false, "ControlButtonRow::setButtonText", "the button is in the row");
}

QString ControlButtonRow::buttonText(const CustomToolButton* button) const
{
    for (const Entry& entry : entries_)
        if (entry.button == button)
            return entry.text;
    return QString();
}

QString ControlButtonRow::twoLineText(const QString& text, const QFont& font)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const QString lead = text.left(start);
    const QString body = text.mid(start).trimmed();
    const QFontMetrics metrics(font);
    // TextShowMnemonic measures an ampersand mnemonic as the underlined letter it draws, not as a
    // character of its own.
    const auto width = [&metrics](const QString& line) { return metrics.size(Qt::TextShowMnemonic, line).width(); };
    QString best = text;
    int bestWidth = -1;
    // The body is trimmed, so every blank found lies between words and splits there. For "  Start
    // Over Now" the lead is two blanks and the candidates are "  Start" over "  Over Now" and "
    // Start Over" over "  Now"; the pair whose longer line is narrower wins, and on a tie the
    // earlier break stays.
    for (qsizetype i = body.indexOf(QLatin1Char(' ')); i > 0; i = body.indexOf(QLatin1Char(' '), i + 1)) {
        const QString first = lead + body.left(i).trimmed();
        const QString second = lead + body.mid(i + 1).trimmed();
        const int longer = std::max(width(first), width(second));
        if (bestWidth < 0 || longer < bestWidth) {
            bestWidth = longer;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

void ControlButtonRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTexts();
}

void ControlButtonRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitTexts();
}

int ControlButtonRow::neededWidth() const
{
    // Gaps are counted for every entry, hidden or not; widths only for buttons that are not
    // hidden. Three visible buttons cost 2 × 10 pixels plus their three hint widths.
    int needed = kButtonSpacing * std::max(int(entries_.size()) - 1, 0);
    for (const Entry& entry : entries_)
        if (!entry.button->isHidden())
            needed += entry.button->sizeHint().width();
    return needed;
}

void ControlButtonRow::fitTexts()
{
    // Each fit starts from the full one-line texts; comparing first avoids setting a text the
    // button already shows.
    for (const Entry& entry : entries_)
        if (entry.button->text() != entry.text)
            entry.button->setText(entry.text);
    // A hidden row has no width of its own yet; it fits its texts when shown.
    if (!isVisible())
        return;
    const int room = contentsRect().width();
    QList<CustomToolButton*> wrapped;
    // Each pass breaks one button, and the loop relies on that button's sizeHint reflecting its
    // new two-line text at the next check.
    while (neededWidth() > room) {
        // The widest button that still shows one line goes to two.
        CustomToolButton* widest = nullptr;
        QString widestText;
        for (const Entry& entry : entries_) {
            if (wrapped.contains(entry.button))
                continue;
            const QString twoLines = twoLineText(entry.text, entry.button->font());
            // An unchanged result means the text has no break point, so that button cannot help.
            if (twoLines == entry.text)
                continue;
            if (!widest || entry.button->sizeHint().width() > widest->sizeHint().width()) {
                widest = entry.button;
                widestText = twoLines;
            }
        }
        // No button is left to break, so the fit ends even though the row is still too narrow.
        if (!widest)
            return;
        widest->setText(widestText);
        // A button's text is broken at most once, so it is left out of later passes.
        wrapped << widest;
    }
}
