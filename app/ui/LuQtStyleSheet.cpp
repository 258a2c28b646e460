// The application's style sheet, set on the window: it reaches every child widget and
// every dialog whose parent is the window, and selects widgets by class, object name
// and dynamic property.
#include "LuQt.h"

#include "LabelLink.h"
#include "WizardButton.h"

// Alpha is written as the 0–255 integer. QColor(255,128,0,200) gives "rgba(255,128,0,200)".
QString LuQt::colorToRgbaText(const QColor& color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

namespace {

QString greyGradient(int a, int b)
{
    // A vertical gradient from grey a at the top to grey b at the bottom. Each %n appears three
    // times, once per channel, so (245,200) gives stop 0 rgb(245,245,245) and stop 1
    // rgb(200,200,200).
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(%1,%1,%1), "
                          "stop: 1 rgb(%2,%2,%2));")
        .arg(a)
        .arg(b);
}

// Push buttons, the side bar's small buttons, the choice buttons and the control
// buttons: one pattern of six rules per selector. The later selectors are the more
// particular ones, so their values win over CustomToolButton's.
QString buttonFamilyStyleSheet()
{
    // One row of the table: the selector, followed by the corner radius, text alignment and
    // minimum width that this selector's base rule uses.
    struct Family
    {
        const char* selector;
        const char* radius;
        const char* align;
        const char* minWidth;
    };
    // Rules of equal specificity that come later win. Keeping the object-name selectors after
    // plain CustomToolButton lets their alignment and minimum width replace the generic ones.
    const Family families[] = {
        {"QPushButton", "4px", "center", "80px"},
        {"CustomToolButton", "4px", "left", "0px"},
        {"CustomToolButton#center_text", "4px", "center", "52px"},
        {"CustomToolButton#wide_button_99", "4px", "center", "90px"},
        {"WizardButton", "10px", "left", "0px"},
        {"CustomToolButton#control_flow_button", "10px", "left", "0px"},
    };
    QString sheet;
    for (const Family& f : families) {
        const QString s = QString::fromLatin1(f.selector);
        // Base rule. A 1px border plus 3px padding puts the content 4 pixels in from each edge.
        // The hover and focus rules below keep that total, so the text does not jump when the
        // border thickens.
        sheet += s
                 + QStringLiteral(" { border: 1px solid rgb(140,140,140); border-radius: %1; ")
                       .arg(QString::fromLatin1(f.radius))
                 + greyGradient(245, 200)
                 + QStringLiteral(" text-align: %1; padding: 3px; margin: 0px; min-width: %2; }")
                       .arg(QString::fromLatin1(f.align), QString::fromLatin1(f.minWidth));
        // Pressed while checked: a 2px border with padding 3 1 1 3 gives 5 pixels at the top and
        // left and 3 at the bottom and right. The content moves one pixel down and right while the
        // button keeps its size.
        sheet += s
                 + QStringLiteral(":hover:pressed:checked { border-color: rgb(140,140,140); border-width: 2px; "
                                  "background-color: orange; padding: 3px 1px 1px 3px; }");
        // Pressed while unchecked, by mouse or with focus: the gradient is reversed (200 to 245)
        // to look sunken, with the same one-pixel shift as above.
        sheet += s + QStringLiteral(":hover:pressed:!checked, ") + s
                 + QStringLiteral(":focus:pressed:!checked { border-color: rgb(140,140,140); border-width: 2px; ")
                 + greyGradient(200, 245) + QStringLiteral(" padding: 3px 1px 1px 3px; }");
        // Checked at rest: the orange fill with the base rule's 1px border and 3px padding.
        sheet += s + QStringLiteral(":checked { padding: 3px; border-width: 1px; background-color: orange; }");
        // Focused: a 2px green border plus 2px padding equals the base rule's 1 + 3 = 4 pixels, so
        // the text stays put.
        sheet += s + QStringLiteral(":focus:!checked { border-width: 2px; border-color: green; ")
                 + greyGradient(255, 190) + QStringLiteral(" padding: 2px; }");
        // Hover uses the same 2 + 2 arithmetic as focus, with an orange border. Because it comes
        // later than the focus rule, a focused button under the mouse shows orange.
        sheet += s + QStringLiteral(":hover:!checked { border-width: 2px; border-color: orange; ")
                 + greyGradient(255, 190) + QStringLiteral(" padding: 2px; }");
    }
    return sheet;
}

// The framed group boxes with their title tab on the top border, and the content
// frame of the collapsible boxes, square at the top left where the title button sits.
QString boxStyleSheet()
{
    // The 10px top margin leaves room for the title tab. The tab is placed in the margin
    // subcontrol at the top left and overlaps the border line.
    return QStringLiteral("CustomGroupBox { ") + greyGradient(240, 210)
           + QStringLiteral(" border: 1px solid rgb(140,140,140); border-radius: 10px; margin-top: 10px; }"
                            "CustomGroupBox::title { subcontrol-origin: margin; color: black; "
                            "subcontrol-position: top left; left: 11px; padding: 2px 7px; border-radius: 5px; "
                            "border: 1px solid rgb(140,140,140); background-color: rgb(240,240,240); }"
                            "CustomGroupBox::title:disabled { color: gray; }"
                            ".QFrame#toggle_groupbox { ")
           + greyGradient(240, 210)
           + QStringLiteral(" border: 1px solid rgb(140,140,140); border-top-left-radius: 0px; "
                            "border-top-right-radius: 10px; border-bottom-right-radius: 10px; "
                            "border-bottom-left-radius: 10px; }");
}

// The spinner's edit and unit label drawn as one field, the folder label's frame and
// the view's vertical zoom slider.
QString fieldStyleSheet()
{
    // The edit drops its right border and the unit label its left one, so the two widgets read as
    // one framed field; the label gets the white background of an edit.
    return QStringLiteral(
        "QLineEdit#units_textfield { border: 1px solid rgb(140,140,140); border-right-width: 0px; }"
        "QLabel#units_textfield_label { background: white; border: 1px solid rgb(140,140,140); "
        "border-left-width: 0px; }"
        "QLabel#directory_browse_label { border: 1px solid rgb(140,140,140); }"
        "QSlider#zoom_slider { margin: 4px; }"
        "QSlider#zoom_slider::groove:vertical { width: 3px; border: 1px solid #999999; background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #B1B1B1, stop: 1 #c4c4c4); margin: 3px 12px; }"
        "QSlider#zoom_slider::handle:vertical { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
        "stop: 0 #b4b4b4, stop: 1 #8f8f8f); border: 1px solid #5c5c5c; height: 14px; margin: -2px -8px; "
        "border-radius: 6px; }"
        "QSlider#zoom_slider::handle:vertical:hover { border: 2px solid orange; height: 12px; }"
        "QSlider#zoom_slider::handle:vertical:hover:pressed { border: 1px solid #5c5c5c; height: 14px; }");
}

// Tool buttons that open a menu (the settings menus, "More Options", the folder and
// format choices). The right padding keeps the text clear of the arrow in the corner.
QString menuButtonStyleSheet()
{
    // The right padding is 8px against 3px on the other sides. On hover, a 2px border with padding
    // 2 7 2 2 keeps the same totals (4 on the top, bottom and left, 9 on the right). Pressed, the
    // padding 3 6 1 3 moves the content one pixel down and right.
    return QStringLiteral("QToolButton#menu_tool_button { border: 1px solid rgb(140,140,140); border-radius: 4px; ")
           + greyGradient(245, 200)
           + QStringLiteral(" padding-left: 3px; padding-top: 3px; padding-right: 8px; padding-bottom: 3px; }"
                            "QToolButton#menu_tool_button:hover:pressed { border: 2px solid #8f8f91; ")
           + greyGradient(200, 245)
           + QStringLiteral(" padding: 3px 6px 1px 3px; }"
                            "QToolButton#menu_tool_button:hover { border: 2px solid orange; ")
           + greyGradient(255, 190)
           + QStringLiteral(" padding: 2px 7px 2px 2px; }"
                            "QToolButton#menu_tool_button::menu-indicator:pressed { position: relative; top: 1px; "
                            "left: 1px; }");
}

} // namespace

// The pieces are appended in a fixed order, and for rules of equal specificity the later one wins.
QString LuQt::buildStyleSheet() const
{
    QString sheet;
    // The universal selector sets 11px as the base size. The page title label's rule sets 17px for
    // that label only.
    sheet += QStringLiteral("* { font-size: 11px; }");
    sheet += QStringLiteral("QStatusBar { background: rgb(240,240,240); border-top: 1px solid rgb(140,140,140)}"
                            "QStatusBar::item { border-style: none; }");
    sheet += QStringLiteral("*#floating_toolbar, *#navigation_panel { background: rgb(180,180,180); border: 1px solid "
                            "rgb(140,140,140); border-radius: 6px; }");
    sheet += QStringLiteral("*#sidebar { background: rgb(180,180,180); border: 1px solid rgb(140,140,140); "
                            "border-right-width: 0px; border-top-width: 0px; border-bottom-width: 0px; }");
    sheet += buttonFamilyStyleSheet();
    sheet += QStringLiteral(".QLabel#wizard_page_title_label { background: #babbd9; font-size: 17px; padding: 3px; "
                            "border: 1px solid #babbd9; border-radius: 5px; }");
    // These backgrounds reach message boxes and dialogs only when their parent is the window,
    // since that is where the sheet is set.
    sheet += QStringLiteral(".WizardPage, .QMessageBox, .LanguageDialog, .QInputDialog { ") + greyGradient(246, 215)
             + QStringLiteral(" }");
    sheet += QStringLiteral("QScrollArea#scroll_area { border: 1px solid rgb(140,140,140);}");
    sheet += boxStyleSheet();
    // Striped rows of the recent folders and saved settings, then the recent-items links.
    sheet += QStringLiteral("CustomElidedLabel[is_even=\"true\"], SettingsLineItemWidget[is_even=\"true\"] { "
                            "padding-left: 4px; border-style: none; background: rgb(226,226,226); }"
                            "CustomElidedLabel[is_even=\"false\"], SettingsLineItemWidget[is_even=\"false\"] { "
                            "padding-left: 4px; border-style: none; background: rgb(214,214,214); }");
    // Appended as given by LabelLink and WizardButton.
    sheet += LabelLink::linkStyleSheet();
    sheet += WizardButton::markStyle();
    sheet += fieldStyleSheet();
    sheet += QStringLiteral("QProgressBar {border: 1px solid rgb(140,140,140);border-radius: 3px;text-align: center;}"
                            "QProgressBar::chunk { width: 10px; margin: 1px; background-color: qlineargradient(x1: 0, "
                            "y1: 0, x2: 0, y2: 1, stop: 0 rgb(171,237,172), stop: 0.3 rgb(40,210,43), stop: 0.7 "
                            "rgb(40,210,43), stop: 1 rgb(171,237,172)); }");
    sheet += menuButtonStyleSheet();
    // Qt matches property selectors when a widget's style is applied. A widget whose is_alert
    // value changes afterwards needs to be polished again to pick up the other rule.
    sheet += QStringLiteral("TroubleShootingItem[is_alert=\"true\"] { border-radius: 5px; border-width: 3px; "
                            "padding: 4px; border-style: outset; border-color: #660000; background-color: #ffffcc; }"
                            "TroubleShootingItem[is_alert=\"false\"] { border-style: none; background: transparent; }");
    // An alpha of 0 makes the edit page's instructions editor see-through, so the page's gradient
    // shows behind its text.
    sheet += QStringLiteral(".QTextEdit#segedit_instructions {background: rgba(255,255,255,0); border-style: none; }");
    // Five pixels of margin on each side of labels named padded_label.
    sheet += QStringLiteral("QLabel#padded_label { margin-left: 5px; margin-right: 5px; }");
    return sheet;
}
