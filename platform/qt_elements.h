#pragma once
// Moving an Element's state into its widget and back. Kinds follow the
// layouts: panels are QFrames (captioned ones QLabels with the "panel"
// property), labels and picture elements QLabels, buttons QPushButtons,
// edit boxes QLineEdits.
#include <string_view>

#include <QHash>
#include <QPixmap>
#include <QString>

#include "base/element.h"

class QFontMetrics;
class QLabel;
class QWidget;

namespace Platform {

// The state a widget shows; the layout tests check a new window against the
// designed state the model starts from.
Element ReadElement(const QWidget* widget);
// The caption a widget was given: a label may show it cut (ShownCaption).
QString Caption(const QWidget* widget);
// Changes the widget where now differs from before.
void ApplyElement(QWidget* widget, const Element& now, const Element& before);

// The decoded picture of a card face 1..52, the back, or nothing.
const QPixmap& CardPixmap(int picture);

bool IsPanel(const QWidget* widget);
bool IsTextLabel(const QWidget* widget);
// Every label of the window and of the windows it owns shows its text as
// written: nothing RZT shows is markup, and a file's text that looks like it
// must neither load pictures nor lay out tables.
void ShowTextsAsWritten(QWidget* window);
// Text labels keep their text where their designed place puts it and cover
// at least that place, reaching further up or down where their font draws
// the caption beyond it: accents above capitals rise above the font's line
// and its designed top. Each label's room is found once, from the layout: up
// to the nearest element that starts right of it on its row, or the inner
// edge of what it lies in. The main window's labels are as wide as their
// caption within that room; the results window's keep their designed width.
enum class LabelWidth { FollowsCaption, Designed };
void FitLabels(QWidget* window, LabelWidth width);
// Shows a caption on a label that FitLabels fitted, as ShownCaption gives it
// for the label's room. The caption itself is left as it is.
void ShowCaption(QLabel* label, std::string_view caption);
// A caption (UTF-8) as one line of at most room pixels: control characters
// and line or paragraph separators show as blanks, and a caption that does
// not fit ends in "…". Only a prefix of the caption is read and laid out:
// about as much as fills the room, at most as many characters as it has
// pixels.
QString ShownCaption(std::string_view caption, const QFontMetrics& metrics, int room);
bool IsPictureElement(const QWidget* widget);
// The font colour's role for this kind of widget.
int FontRole(const QWidget* widget);
// The widgets of a window by name, gathered in one pass: looking each name up
// on its own would scan every widget of the window each time.
QHash<QString, QWidget*> WidgetsByName(const QWidget* window);

}  // namespace Platform
