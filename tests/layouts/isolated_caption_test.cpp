// A composed caption drawn by a label, offscreen: a right-to-left control
// inside a nickname turns the nickname alone, never the rest of the caption.
#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QLabel>

#include "model/aliases.h"

namespace {

const std::string Rlo = "\u202E";

// The caption as a plain-text label draws it.
QImage Drawn(const std::string& caption)
{
    QLabel label(QString::fromStdString(caption));
    label.setTextFormat(Qt::PlainText);
    label.adjustSize();
    return label.grab().toImage();
}

// Bob's caption with this nickname.
std::string CaptionOfBob(const std::string& nickname)
{
    Aliases aliases;
    LoadAliases(aliases, AliasTable{1, 2, 1, {"Bob", nickname}, {{1, {AliasCell::Text, 0, 0}, {AliasCell::Text, 1, 0}}}});
    return AliasOf(aliases, "BOB");
}

}  // namespace

// U+202E then "ybbob" shows as "bobby": with each inserted text isolated, the whole
// caption draws as the one whose nickname is written "bobby".
TEST(IsolatedCaption, ARightToLeftNicknameTurnsOnlyItself)
{
    EXPECT_EQ(Drawn(CaptionOfBob(Rlo + "ybbob")), Drawn(CaptionOfBob("bobby")));
    // An isolate end of the nickname's own cannot end the isolate early.
    EXPECT_EQ(Drawn(CaptionOfBob("\u2069" + Rlo + "ybbob")), Drawn(CaptionOfBob("bobby")));
    // Without the isolates the control turns " (BOB)" too: the pixels tell.
    EXPECT_NE(Drawn(Rlo + "ybbob (BOB)"), Drawn("bobby (BOB)"));
}
