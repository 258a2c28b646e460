// The help text browser: the mouse's back and forward buttons move through
// its history; their releases are swallowed.
#pragma once

#include <QTextBrowser>

class CustomTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit CustomTextBrowser(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
