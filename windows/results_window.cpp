/*
 * Looks up the results dialog's edit boxes and labels by name once, at construction, then on each
 * activation computes the session's results from the viewer and writes them into those widgets.
 * The widget arrays are one-based (boats 1..4, rows 1..7, columns 1..4) while the layout tables
 * are zero-based, so each index is shifted down by one to find a name. showEvent activates the
 * window, so opening it triggers the rebuild through event.
 */
#include "windows/results_window.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/qt_elements.h"
#include "model/results_model.h"
#include "model/viewer.h"
#include "windows/results_layout.h"

namespace {

// qobject_cast yields null both for an absent name and for a widget of another class; either case
// ends the program through qFatal, so later code never meets a null cell.
template <typename T>
T* WidgetNamed(const QHash<QString, QWidget*>& widgets, std::string_view name)
{
    auto* found = qobject_cast<T*>(widgets.value(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
    if (!found) qFatal("The results window's layout has no element %.*s", static_cast<int>(name.size()), name.data());
    return found;
}

}  // namespace

TFResults::TFResults(QWidget* owner, const Viewer& viewer) : QDialog(owner), viewer_(viewer)
{
    ui.setupUi(this);
    setObjectName("FResults");
    Platform::FitLabels(this, Platform::LabelWidth::Designed);
    // Placed once at the screen's top-left corner; after that it stays where the user leaves it.
    move(0, 0);
    FormCreate();
}

void TFResults::FormCreate()
{
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(this);
    auto edit = [&](std::string_view name) { return WidgetNamed<QLineEdit>(widgets, name); };
    auto label = [&](std::string_view name) { return WidgetNamed<QLabel>(widgets, name); };
    // Example: boat 2, row 3, column 1 takes its name from results_layout::BoatDealEdits[1][2][0].
    for (int boat = 1; boat <= 4; ++boat) {
        for (int row = 1; row <= 7; ++row) {
            const auto& edits = results_layout::BoatDealEdits[boat - 1][row - 1];
            for (int c = 1; c <= 4; ++c) BoatDealEdits[boat][row][c] = edit(edits[c - 1]);
            BoatGameLabels[boat][row] = label(results_layout::BoatGameLabels[boat - 1][row - 1]);
        }
        for (int c = 1; c <= 4; ++c) BoatTotalEdits[boat][c] = edit(results_layout::BoatTotalEdits[boat - 1][c - 1]);
        BoatCaptionLabels[boat] = label(results_layout::BoatCaptionLabels[boat - 1]);
    }
    for (int c = 1; c <= 4; ++c) SessionTotalEdits[c] = edit(results_layout::SessionTotalEdits[c - 1]);
}

void TFResults::FormActivate()
{
    const Viewer& v = viewer_;
    OneBased<std::string, 4> seats;
    // The seat names come from the main window's seat labels as the viewer holds them, in the
    // order South, West, North, East, so the results use the names shown there.
    seats[1] = v.Form1.LSouth.caption;
    seats[2] = v.Form1.LWest.caption;
    seats[3] = v.Form1.LNorth.caption;
    seats[4] = v.Form1.LEast.caption;
    const ResultsTexts r = ComputeResults(v.ScoreTable, v.Deals, seats, v.SessionEncoding);

    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // Like the platform's edit boxes, a cell shows the start of its text.
    auto setCell = [&](QLineEdit* cell, const std::string& s) {
        cell->setText(text(s));
        cell->setCursorPosition(0);
    };
    for (int boat = 1; boat <= 4; ++boat) {
        for (int row = 1; row <= 7; ++row) {
            for (int c = 1; c <= 4; ++c) setCell(BoatDealEdits[boat][row][c], r.BoatDeals[boat][row][c]);
            Platform::ShowCaption(BoatGameLabels[boat][row], r.BoatGames[boat][row]);
        }
        for (int c = 1; c <= 4; ++c) setCell(BoatTotalEdits[boat][c], r.BoatTotals[boat][c]);
    }
    for (int c = 1; c <= 4; ++c) setCell(SessionTotalEdits[c], r.SessionTotalTexts[c]);
    for (int boat = 1; boat <= 4; ++boat) Platform::ShowCaption(BoatCaptionLabels[boat], r.BoatCaptions[boat]);
}

// Opening the window activates it, so that every opening rebuilds its values.
void TFResults::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    activateWindow();
}

bool TFResults::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}
