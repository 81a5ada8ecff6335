/*
 * Declares the results dialog, whose typed widget pointers sit in one-based arrays indexed boat,
 * row, column, filled once at construction and given values on each activation. The viewer is held
 * by const reference and must outlive the dialog.
 */
#pragma once
#include <QDialog>

#include "base/one_based.h"
#include "ui_FResults.h"

class QLabel;
class QLineEdit;

struct Viewer;

// The session results window: rebuilt from the session on every activation.
class TFResults : public QDialog {
    Q_OBJECT
public:
    TFResults(QWidget* owner, const Viewer& viewer);
    Ui::TFResults ui;

    OneBased<OneBased<QLabel*, 7>, 4> BoatGameLabels;
    OneBased<OneBased<OneBased<QLineEdit*, 4>, 7>, 4> BoatDealEdits;
    OneBased<OneBased<QLineEdit*, 4>, 4> BoatTotalEdits;
    OneBased<QLabel*, 4> BoatCaptionLabels;
    OneBased<QLineEdit*, 4> SessionTotalEdits;

    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const Viewer& viewer_;
    void FormCreate();
};
