#pragma once
#include <QWidget>

#include "ui_Fabout.h"

// The about window: name, version, date and a card picture.
class TFabout : public QWidget {
    Q_OBJECT
public:
    explicit TFabout(QWidget* owner);
    Ui::TFabout ui;
    void FormActivate();

protected:
    bool event(QEvent* event) override;
};
