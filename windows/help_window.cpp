#include "windows/help_window.h"

#include <QFile>

TFHelp::TFHelp(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    ui.setupUi(this);
    setObjectName("FHelp");
    QFile text(":/help.txt");
    if (text.open(QIODevice::ReadOnly)) ui.Memo1->setPlainText(QString::fromUtf8(text.readAll()));
}

// The help window keeps its place beside the main window's bidding area.
void TFHelp::FormActivate() { move(460, 0); }

bool TFHelp::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}
