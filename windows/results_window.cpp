#include "windows/results_window.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/qt_elements.h"
#include "model/results_model.h"
#include "model/viewer.h"

namespace {

template <typename T>
T* element(const QHash<QString, QWidget*>& widgets, const QString& name)
{
    auto* found = qobject_cast<T*>(widgets.value(name));
    if (!found) qFatal("The results window's layout has no element %s", qPrintable(name));
    return found;
}

}  // namespace

TFResults::TFResults(QWidget* owner, const Viewer& viewer) : QDialog(owner), viewer_(viewer)
{
    ui.setupUi(this);
    setObjectName("FResults");
    // Placed once at the screen's top-left corner; after that it stays where the user leaves it.
    move(0, 0);
    FormCreate();
}

void TFResults::FormCreate()
{
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(this);
    auto edit = [&](int n) { return element<QLineEdit>(widgets, QString("Edit%1").arg(n)); };
    for (int boat = 1; boat <= 4; ++boat)
        for (int row = 1; row <= 7; ++row)
            for (int c = 1; c <= 4; ++c)
                // Boat 1 is numbered right to left, the others left to right.
                BoatDealEdits[boat][row][c] = edit(boat == 1 ? 4 * row + 1 - c : 28 * (boat - 1) + 4 * (row - 1) + c);

    const int firstGameLabel[] = {122, 129, 136, 144};
    for (int boat = 1; boat <= 4; ++boat)
        for (int row = 1; row <= 7; ++row) {
            const int number = boat == 2 ? (row == 1 ? 25 : 129 + row - 2) : firstGameLabel[boat - 1] + row - 1;
            BoatGameLabels[boat][row] = element<QLabel>(widgets, QString("Label%1").arg(number));
        }

    for (int boat = 1; boat <= 4; ++boat)
        for (int c = 1; c <= 4; ++c) BoatTotalEdits[boat][c] = edit(112 + 4 * (boat - 1) + c);
}

void TFResults::FormActivate()
{
    const Viewer& v = viewer_;
    OneBased<std::string, 4> seats;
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
            BoatGameLabels[boat][row]->setText(text(r.BoatGames[boat][row]));
        }
        for (int c = 1; c <= 4; ++c) setCell(BoatTotalEdits[boat][c], r.BoatTotals[boat][c]);
    }
    QLineEdit* totals[] = {ui.Edit129, ui.Edit130, ui.Edit131, ui.Edit132};
    for (int c = 1; c <= 4; ++c) setCell(totals[c - 1], r.SessionTotalTexts[c]);
    QLabel* captions[] = {ui.Label31, ui.Label135, ui.Label143, ui.Label151};
    for (int boat = 1; boat <= 4; ++boat) captions[boat - 1]->setText(text(r.BoatCaptions[boat]));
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
