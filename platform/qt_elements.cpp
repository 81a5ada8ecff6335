#include "platform/qt_elements.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/cards.h"
#include "platform/qt_platform.h"

namespace Platform {
namespace {

QString CaptionOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->toPlainText();
    return {};
}

void SetCaption(QWidget* w, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
}

Rgb ToRgb(const QColor& c) { return static_cast<Rgb>(c.rgb() & 0xFFFFFF); }
QColor ToColor(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

bool IsPanel(const QWidget* w)
{
    if (w->property("panel").toBool()) return true;
    return w->metaObject() == &QFrame::staticMetaObject;
}

bool IsTextLabel(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && !IsPanel(w) && !IsPictureElement(w);
}

void ShowTextsAsWritten(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void SizeLabelsToCaptions(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (IsTextLabel(label)) label->adjustSize();
}

bool IsPictureElement(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && w->objectName().startsWith("Image");
}

int FontRole(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w)) return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return QPalette::Text;
    return QPalette::WindowText;
}

QHash<QString, QWidget*> WidgetsByName(const QWidget* window)
{
    QHash<QString, QWidget*> widgets;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!widgets.contains(w->objectName())) widgets.insert(w->objectName(), w);
    return widgets;
}

Element ReadElement(const QWidget* w)
{
    Element e;
    e.visible = !w->isHidden();
    e.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
    e.caption = CaptionOf(w).toStdString();
    e.color = ToRgb(w->palette().color(QPalette::Active, QPalette::Window));
    e.fontColor = ToRgb(w->palette().color(QPalette::Active, static_cast<QPalette::ColorRole>(FontRole(w))));
    e.picture = w->property("picture").toInt();
    return e;
}

void ApplyElement(QWidget* w, const Element& now, const Element& before)
{
    if (now.caption != before.caption) {
        SetCaption(w, QString::fromStdString(now.caption));
        if (IsTextLabel(w)) w->adjustSize();  // labels size themselves to their caption
    }
    if (now.color != before.color || now.fontColor != before.fontColor) {
        QPalette palette = w->palette();
        // Active and inactive only: a disabled element keeps the platform's greyed look.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Window, ToColor(now.color));
            palette.setColor(group, static_cast<QPalette::ColorRole>(FontRole(w)), ToColor(now.fontColor));
        }
        w->setPalette(palette);
    }
    if (now.picture != before.picture) {
        if (auto* label = qobject_cast<QLabel*>(w)) label->setPixmap(CardPixmap(now.picture));
        w->setProperty("picture", now.picture);
    }
    if (now.enabled != before.enabled) w->setEnabled(now.enabled);
    if (now.visible != before.visible) w->setHidden(!now.visible);
}

const QPixmap& CardPixmap(int picture)
{
    static const std::array<QPixmap, picture::Back + 1> pixmaps = [] {
        std::array<QPixmap, picture::Back + 1> all;
        for (int c = 1; c <= CardCount; ++c) all[c] = LayoutPicture(QString(":/pictures/card%1.jpg").arg(c, 2, 10, QChar('0')));
        all[picture::Back] = LayoutPicture(":/pictures/back.jpg");
        return all;
    }();
    static const QPixmap none;
    return picture >= 1 && picture <= picture::Back ? pixmaps[picture] : none;
}

}  // namespace Platform
