/*
 * Builds the about dialog from its designed layout and loads its card picture, then moves the
 * window to the screen's top-left corner each time it is activated.
 */
#include "windows/about_window.h"

#include "base/element.h"
#include "platform/qt_platform.h"

TFabout::TFabout(QWidget* owner) : QWidget(owner, Qt::Dialog)
{
    ui.setupUi(this);
    setObjectName("Fabout");
    ui.Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    try {
        ui.Image1->setPixmap(Platform::LayoutPicture(":/pictures/king_of_hearts.jpg"));
        ui.Image1->setProperty("picture", picture::Design);
    } catch (const std::exception& e) {
        Platform::ShowErrorBox(e.what());  // the window is still created, without its picture
    }
}

void TFabout::FormActivate() { move(0, 0); }

bool TFabout::event(QEvent* e)
{
    // Activation is caught here and still passed on to QWidget.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}
