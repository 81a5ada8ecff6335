#pragma once
#include <QWidget>

#include "ui_FHelp.h"

// The help window: a fixed, editable help text.
class TFHelp : public QWidget {
    Q_OBJECT
public:
    explicit TFHelp(QWidget* owner);
    Ui::TFHelp ui;
    void FormActivate();

protected:
    bool event(QEvent* event) override;
};
