#pragma once
#include <QWidget>

#include "one_based.h"
#include "ui_FResults.h"

class QLabel;
class QLineEdit;

// The session results window: rebuilt from the session on every activation.
class TFResults : public QWidget {
    Q_OBJECT
public:
    explicit TFResults(QWidget* owner);
    Ui::TFResults ui;

    OneBased<OneBased<QLabel*, 7>, 4> BoatGameLabels;
    OneBased<OneBased<OneBased<QLineEdit*, 4>, 7>, 4> BoatDealEdits;
    OneBased<OneBased<QLineEdit*, 4>, 4> BoatTotalEdits;

    void FormActivate();
    // Shows the window modally and returns once it has been closed.
    void ShowModal();

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();
};
