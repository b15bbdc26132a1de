// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/about.h"

#include "screens/forms.h"
#include "screens/title.h"
#include "toolkit/accessibility.h"

namespace screens {

using tk::Colour;

namespace {

// Builds a small fixed dialog from constant tables. The constructor turns each row of the label
// table into a label, gathers the labels' texts into one announcement for a screen reader, then
// adds the button and gives it the focus. The button, the close box and Escape all end in hide(),
// which leaves the object alive.
const tk::FormDesign design{
    .name = "about",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "About...")),
    .border = tk::Border::FixedDialog,
    .normal = {1470, 510, 5790, 5640},
    .background = Colour::rgb(0, 0, 64),
    .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "About Pentaro")),
};

// The order of the rows is also the order of speech, so "Created By:" must stay directly before
// the author's name.
const tk::LabelSpec labels[] = {
    {.name = "Label1",
     .caption = QStringLiteral("Pentaro"),
     .at = {1320, 120, 3132, 972},
     .font = {"Times New Roman", 43.5},
     .text = Colour::rgb(0, 192, 0)},
    {.name = "Label2",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Created By:")),
     .at = {1320, 1080, 1452, 372},
     .font = {"MS Sans Serif", 12},
     .text = Colour::rgb(0, 255, 255)},
    {.name = "Label3",
     .caption = authorName,
     .at = {2760, 1080, 1692, 372},
     .font = {"Script", 18},
     .text = Colour::rgb(255, 255, 255)},
    {.name = "Label4",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Ver. 3.0 ")),
     .at = {1800, 1440, 2172, 252},
     .text = Colour::rgb(255, 0, 0),
     .align = Qt::AlignHCenter},
    {.name = "Label8",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Created: April 12, 1997")),
     .at = {1920, 1680, 2055, 255},
     .text = Colour::rgb(255, 0, 255)},
};

} // namespace

AboutBox::AboutBox(Forms& forms)
    : tk::Form(forms.program, design)
{
    // The box's text, read out as it opens: "Pentaro. Created By: ...".
    QString spoken;
    for (const tk::LabelSpec& row : labels) {
        // Read back from the label, so that what is spoken is what is shown; trimming keeps the
        // caption "Ver. 3.0 " from being spoken with a gap before its full stop.
        const QString text = tk::makeLabel(client(), row)->text().trimmed();
        spoken += text;
        // A text ending in a colon runs on into the next row; any other ends as a sentence.
        spoken += text.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(". ");
    }
    tk::setWindowNews(this, spoken.trimmed());
    Command1 = tk::makeButton(client(), {"Command1",
                                         QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Ok")),
                                         {2280, 5040, 1455, 495}});
    Command1->setFocus();
    on(Command1, &QPushButton::clicked, [this] { hide(); });
}

void AboutBox::closeBox()
{
    hide();
}

bool AboutBox::keyPress(QChar key)
{
    if (key.unicode() != 0x1b)
        return false;
    hide();
    return true;
}

} // namespace screens
