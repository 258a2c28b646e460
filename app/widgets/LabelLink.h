// A label that behaves like a link: it shows either a pixmap in a frame (icon mode)
// or an underlined text (text mode), elided in the middle or, for a link that wraps,
// whole on as many lines as its width needs; it highlights while the mouse
// is over it, and reports a click inside it with its id. Rows that highlight as a
// whole switch the hover highlight off and drive setHighlighted/unsetHighlighted
// themselves. The look comes from the dynamic properties "is_icon" and
// "is_highlighted"; every change of the highlight sets the link style sheet on the
// label again so that the property selectors are evaluated anew. Owners assign
// fullText and then call updateText(). GUI thread only.
#pragma once

#include <QLabel>

enum class LabelLinkMode { Icon = 0, Text = 1 };

class LabelLink : public QLabel
{
    Q_OBJECT
public:
    LabelLink(QWidget* parent, int id, LabelLinkMode mode);

    // The four rules of the link look, by "is_icon" and "is_highlighted".
    static QString linkStyleSheet();

    // Elides the text to the label's width less 20 pixels and shows it underlined; the
    // tool tip holds the full text only when it had to be shortened. A link that wraps
    // shows the whole text, broken into lines at blanks. An empty text leaves the label
    // as it is.
    void updateText();
    // The text wraps instead of being elided, for texts that read as a whole (a summary
    // of settings) rather than paths whose two ends matter most: the link is
    // shortestHeight high on one line and as high as its lines need otherwise.
    void setWrapping(int shortestHeight);
    bool wrapsText() const { return shortestHeight_ > 0; }

    LabelLinkMode mode() const { return mode_; }
    bool isHighlighted() const { return property("is_highlighted").toBool(); }

    // A release counts as a click only strictly inside the widget: the left and top
    // pixel lines and everything outside do not.
    static bool isInside(const QPointF& position, const QSize& size);

    bool highlightOnHover = true;
    // The whole text of a text link, shown by updateText().
    QString fullText;
    int id = 0;

signals:
    void clickedWithId(int id);
    void highlighted();
    void unhighlighted();

public slots:
    void repeatClickWithId();
    void setHighlighted();
    void unsetHighlighted();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHighlightProperty(bool on);
    void showWrapped();

    LabelLinkMode mode_;
    int shortestHeight_ = 0;
};
