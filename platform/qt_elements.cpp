#include "platform/qt_elements.h"

#include <algorithm>
#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtMath>

#include "base/cards.h"
#include "platform/qt_platform.h"

namespace Platform {
namespace {

void SetCaption(QWidget* w, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
}

// What a text label keeps from its layout to place each caption.
struct LabelPlace {
    QRect designed;
    int textTop = 0;  // the top of its line of text, below the designed top
    int room = 0;     // the widest its text may be
    bool widthFollowsCaption = false;
};
constexpr char LabelPlaceProperty[] = "labelPlace";
constexpr char CaptionProperty[] = "caption";  // the whole caption, which a label may show cut

// Up to the nearest element that starts right of the label on its row, or
// to the inner edge of what it lies in.
int RoomOf(const QLabel* label)
{
    const QWidget* area = label->parentWidget();
    const QRect row = label->geometry();
    int right = area->contentsRect().right() + 1;
    for (const QWidget* other : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = other->geometry();
        if (r.left() > row.left() && r.top() <= row.bottom() && r.bottom() >= row.top()) right = std::min(right, r.left());
    }
    return right - row.left();
}

// A character that would break the line, or show as a box: a blank instead.
bool BreaksLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The first n characters of a caption (UTF-8, at most four bytes each), with
// a blank for each that would break the line; cut tells whether more follow.
QString OneLinePrefix(std::string_view caption, qsizetype n, bool& cut)
{
    const std::string_view head = caption.substr(0, 4 * static_cast<std::size_t>(n));
    QString text = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
    cut = head.size() < caption.size() || text.size() > n;
    text.truncate(n);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    for (QChar& c : text)
        if (BreaksLine(c)) c = u' ';
    return text;
}

// The label's text stays where the designed label put it. The label starts
// where the first of its designed top and the ink of its glyphs starts, and
// ends where the last of them ends; it is as wide as its text, ink included,
// within its room, or as designed.
void PlaceLabel(QLabel* label, const LabelPlace& place)
{
    const QFontMetrics metrics = label->fontMetrics();
    const int lineTop = place.designed.top() + place.textTop;
    const QRect ink = metrics.boundingRect(label->text()).translated(0, lineTop + metrics.ascent());
    const int top = std::min(place.designed.top(), ink.top());
    const int bottom = std::max(place.designed.bottom(), ink.bottom());
    const int advance = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
    const int width = place.widthFollowsCaption ? std::min(std::max(advance, ink.right() + 1), place.room) : place.designed.width();
    label->setContentsMargins(0, lineTop - top, 0, 0);
    label->setGeometry(place.designed.left(), top, width, bottom - top + 1);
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

void FitLabels(QWidget* window, LabelWidth width)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!IsTextLabel(label)) continue;
        LabelPlace place{label->geometry(), 0, RoomOf(label), width == LabelWidth::FollowsCaption};
        if (!place.widthFollowsCaption) place.room = std::min(place.room, place.designed.width());
        // A label sized to its caption has its text at its top; a label of
        // designed size has it where its alignment puts it.
        if (!place.widthFollowsCaption && (label->alignment() & Qt::AlignVCenter))
            place.textTop = qRound((place.designed.height() - label->fontMetrics().height()) / 2.0);
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        label->setProperty(LabelPlaceProperty, QVariant::fromValue(place));
        ShowCaption(label, label->text().toStdString());
    }
}

void ShowCaption(QLabel* label, std::string_view caption)
{
    const QVariant fitted = label->property(LabelPlaceProperty);
    if (!fitted.isValid()) qFatal("The label %s is not fitted", qPrintable(label->objectName()));
    const LabelPlace place = fitted.value<LabelPlace>();
    label->setProperty(CaptionProperty, QByteArray(caption.data(), static_cast<qsizetype>(caption.size())));
    label->setText(ShownCaption(caption, label->fontMetrics(), place.room));
    PlaceLabel(label, place);
}

QString ShownCaption(std::string_view caption, const QFontMetrics& metrics, int room)
{
    // Only as much of the caption is read and laid out as can show: a prefix
    // twice as long each time until it passes the room, and never more
    // characters than the room has pixels, as nothing that shows is narrower
    // than a pixel.
    const qsizetype most = std::max(room, 1);
    QString text;
    bool cut = false;
    for (qsizetype n = std::min<qsizetype>(32, most);; n = std::min(2 * n, most)) {
        text = OneLinePrefix(caption, n, cut);
        if (!cut || n == most || metrics.horizontalAdvance(text) > room) break;
    }
    if (cut) text += QChar(0x2026);  // "…", which the eliding below keeps or puts back
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QString Caption(const QWidget* w)
{
    if (const QVariant given = w->property(CaptionProperty); given.isValid()) return QString::fromUtf8(given.toByteArray());
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->toPlainText();
    return {};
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
    e.caption = Caption(w).toStdString();
    e.color = ToRgb(w->palette().color(QPalette::Active, QPalette::Window));
    e.fontColor = ToRgb(w->palette().color(QPalette::Active, static_cast<QPalette::ColorRole>(FontRole(w))));
    e.picture = w->property("picture").toInt();
    return e;
}

void ApplyElement(QWidget* w, const Element& now, const Element& before)
{
    if (now.caption != before.caption) {
        if (IsTextLabel(w)) ShowCaption(static_cast<QLabel*>(w), now.caption);
        else SetCaption(w, QString::fromStdString(now.caption));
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
