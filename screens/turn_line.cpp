// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/turn_line.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace screens {

namespace {

// Both lines share this design and start hidden, so a game of one never shows them.
tk::Label* makeLine(const tk::Form& form, const char* name, tk::TwipsRect at)
{
    tk::Label* line = tk::makeLabel(form.client(), {.name = name,
                                                    .caption = {},
                                                    .at = at,
                                                    .font = {"MS Sans Serif", 9.75},
                                                    .text = tk::Colour::rgb(0, 0, 128),
                                                    .align = Qt::AlignHCenter,
                                                    .wraps = true});
    line->hide();
    return line;
}

} // namespace

// Keeps the caption the form has now, for hide() to restore. It must therefore be made after the
// form's design is applied and before show() first replaces the caption.
TurnLine::TurnLine(tk::Form& form, tk::TwipsRect at, tk::TwipsRect newsAt)
    : form_(form)
    , line_(makeLine(form, "turnLine", at))
    , news_(makeLine(form, "turnNews", newsAt))
    , designCaption_(form.windowTitle())
{
}

void TurnLine::show(const QString& caption, const QString& text)
{
    form_.setWindowTitle(caption);
    line_->show();
    // An unchanged text stops here, so repeated calls for the same turn do not have it spoken
    // again.
    if (line_->text() == text)
        return;
    line_->setText(text);
    tk::setSpokenName(line_, text);
}

// Unlike show(), does not compare with the old text: a computer that does the same thing twice is
// reported twice.
void TurnLine::showNews(const QString& news)
{
    news_->setText(news);
    news_->setVisible(!news.isEmpty());
    if (!news.isEmpty())
        tk::setSpokenName(news_, news);
}

// Clears the texts as well as hiding them, so that the next show() sees a change and speaks even
// the same words.
void TurnLine::hide()
{
    form_.setWindowTitle(designCaption_);
    for (tk::Label* line : {line_, news_}) {
        line->clear();
        line->hide();
    }
}

} // namespace screens

namespace screens {

QString TurnLine::spoken() const
{
    // isHidden() asks about the line itself, not the window around it, so the text is given even
    // before the window is on the screen.
    return line_->isHidden() ? QString() : line_->text();
}

} // namespace screens
