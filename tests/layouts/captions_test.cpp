// Captions as the windows show them, offscreen: one line each, cut with "…"
// where they would pass the next element on their row or their area's edge.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <QFontMetrics>
#include <QLabel>

#include "model/viewer.h"
#include "platform/qt_elements.h"
#include "platform/qt_platform.h"
#include "windows/main_window.h"
#include "windows/results_window.h"

namespace {

const QString Ellipsis(QChar(0x2026));

QFont SeatCaptionFont()
{
    Platform::LoadTahoma();
    QFont font("Tahoma", 12);
    font.setBold(true);
    return font;
}

// Every caption shows on one line: whatever breaks a line or would show as a
// box becomes a blank, and nothing else changes.
TEST(ShownCaption, ShowsEveryCaptionOnOneLine)
{
    const struct {
        std::string caption;
        QString shown;
    } cases[] = {
        {"ANNA LIND", "ANNA LIND"},
        {"", ""},
        {"ANNA\nLIND", "ANNA LIND"},
        {"ANNA\r\nLIND\tX", "ANNA  LIND X"},
        {std::string("ANNA\0LIND", 9), "ANNA LIND"},
        {"ANNA\x7F\x1B" "LIND", "ANNA  LIND"},
        {"ANNA\xC2\x85LIND", "ANNA LIND"},                // NEXT LINE
        {"ANNA\xE2\x80\xA8LIND\xE2\x80\xA9", "ANNA LIND "},  // line and paragraph separators
        {"\xC3\x89MILE \xC3\x96LUND", QString::fromUtf8("\xC3\x89MILE \xC3\x96LUND")},
        // A right-to-left control is no break: it stays, for the isolates around it.
        {"\xE2\x80\xAEKATJA", QString::fromUtf8("\xE2\x80\xAEKATJA")},
    };
    const QFontMetrics metrics(SeatCaptionFont());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(Platform::ShownCaption(c.caption, metrics, 500), c.shown);
    }
}

// A caption wider than its room ends in "…" within the room, after a
// prefix of the caption; one of any length is read only as far as it can show.
TEST(ShownCaption, CutsWhatPassesTheRoomWithAnEllipsis)
{
    const std::string longName = "Maximilian Alexander von Hohenzollern-Sigmaringen";
    const struct {
        const char* what;
        std::string caption;
        int room;
    } cases[] = {
        {"a long name", longName, 300},
        {"a long name, two lines", longName + "\n" + longName, 348},
        {"64 Ki capitals", std::string(65536, 'W'), 536},
        {"64 Ki thin letters", std::string(65536, 'i'), 348},
        {"64 Ki euro signs", [] { std::string s; for (int i = 0; i < 65536; ++i) s += "\xE2\x82\xAC"; return s; }(), 348},
        {"64 Ki characters beyond 16 bits", [] { std::string s; for (int i = 0; i < 65536; ++i) s += "\xF0\x9D\x84\x9E"; return s; }(), 200},
        {"64 Ki zero-width spaces before a name",
         [] { std::string s; for (int i = 0; i < 65536; ++i) s += "\xE2\x80\x8B"; return s + "ANNA"; }(), 348},
    };
    const QFontMetrics metrics(SeatCaptionFont());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = Platform::ShownCaption(c.caption, metrics, c.room);
        EXPECT_TRUE(shown.endsWith(Ellipsis)) << shown.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(shown), c.room);
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(QString::fromUtf8(c.caption.substr(0, 4 * 1024)).replace('\n', ' ').startsWith(kept)) << kept.toStdString();
        EXPECT_FALSE(!kept.isEmpty() && kept.back().isHighSurrogate());
    }
}

// The real windows with every text label given a long caption of two lines.
class LongCaptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        char home[] = "/tmp/rzt_home_XXXXXX";
        ASSERT_NE(mkdtemp(home), nullptr);
        setenv("HOME", home, 1);  // no alias workbook: its message goes to the hook below
        Platform::hooks().errorBox = [](const std::string&) {};
        form = CreateWindows(viewer);
        Platform::hooks() = {};
        std::filesystem::remove_all(home);
    }

    static std::string LongText(const std::string& start)
    {
        std::string text = start + " Maximilian Alexander von Hohenzollern-Sigmaringen\nand more";
        while (text.size() < 2000) text += " and more";
        return text;
    }

    Viewer viewer;
    std::unique_ptr<TForm1> form;
};

// No label's text passes the next element to its right on its row or the
// edge of what it lies in, and each is one line high.
TEST_F(LongCaptions, StayOnOneLineClearOfTheElementsBesideThem)
{
    viewer.Form1.forEach([&](const std::string& name, Element& element) {
        if (Platform::IsTextLabel(form->findChild<QWidget*>(QString::fromStdString(name)))) element.caption = LongText(name);
    });
    form->render();
    int labels = 0;
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (!Platform::IsTextLabel(label) || label->window() != form.get()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        ++labels;
        const QString shown = label->text();
        EXPECT_FALSE(shown.contains('\n'));
        EXPECT_LT(label->height(), 2 * label->fontMetrics().height());
        const QRect drawn = label->geometry();
        EXPECT_LE(drawn.right(), label->parentWidget()->contentsRect().right());
        for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other->x() <= label->x()) continue;
            EXPECT_FALSE(drawn.intersects(other->geometry())) << "crosses " << other->objectName().toStdString();
        }
    }
    EXPECT_GT(labels, 50);
    for (const QLabel* seat : {form->ui.LSouth, form->ui.LWest, form->ui.LNorth, form->ui.LEast})
        EXPECT_TRUE(seat->text().endsWith(Ellipsis)) << seat->objectName().toStdString();
    // The caption itself is kept as given.
    EXPECT_EQ(Platform::Caption(form->ui.LSouth).toStdString(), LongText("LSouth"));
}

// The results window's boat captions end within their cells, cut the same way.
TEST_F(LongCaptions, EndWithinTheResultsWindowsCells)
{
    for (Element* seat : {&viewer.Form1.LSouth, &viewer.Form1.LWest, &viewer.Form1.LNorth, &viewer.Form1.LEast})
        seat->caption = LongText("SEAT");
    form->render();
    form->FResults->FormActivate();
    for (int boat = 1; boat <= 4; ++boat) {
        const QLabel* caption = form->FResults->BoatCaptionLabels[boat];
        SCOPED_TRACE(caption->objectName().toStdString());
        EXPECT_TRUE(caption->text().endsWith(Ellipsis));
        EXPECT_FALSE(caption->text().contains('\n'));
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width());
        EXPECT_LE(caption->geometry().right(), caption->parentWidget()->contentsRect().right());
    }
}

}  // namespace
