// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/controls.h"

#include "toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>

namespace tk {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

// Replaces the margins outright, so whatever adds to them (clearTheBorder and the indent in
// makeLabel) has to come after this call. The caption moves in 2 pixels on the left and 1 on the
// right; top and bottom stay at 0.
void Label::setBorder(bool border)
{
    border_ = border;
    setContentsMargins(border ? QMargins(2, 0, 1, 0) : QMargins());
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the stroke inside
    // the widget: in a box 20 wide the path runs from 0.5 to 19.5 and covers columns 0 and 19.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left one is held sets this to false and so cancels the
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // The click is decided before the press is forgotten, and the signal goes out last, so its
    // receivers find the label ready for the next press.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

Shape::Shape(Kind kind, Colour outline, Colour fill, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , outline_(outline)
    , fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One pixel wide, inside the box, on whole pixels: crisp at any scale.
    QPen pen(outline_.resolve(palette()), 1);
    // Qt's default bevel join would cut the rectangle's corners.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(fill_.isTransparent() ? QBrush(Qt::NoBrush)
                                           : QBrush(fill_.resolve(palette())));
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(box);
    } else {
        painter.drawRect(box);
    }
}

Line::Line(Colour colour, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_.resolve(palette()));
}

ChoiceBox::ChoiceBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // Left to QComboBox are arrows with a modifier (Alt+Down, or the keypad's arrows, which carry
    // KeypadModifier), an empty list and a list that is already open.
    if (!arrow || event->modifiers() != Qt::NoModifier || count() == 0 || view()->isVisible()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    showPopup();
    // Once the list has the keyboard, so that the screen reader follows
    // its current item.
    QTimer::singleShot(0, this, [this] { placeListAtChoice(); });
}

void ChoiceBox::placeListAtChoice()
{
    // The list may have closed again between the key press and the timer.
    if (!view()->isVisible())
        return;
    const int typed = findText(currentText(), Qt::MatchExactly);
    // Clearing the current item first makes the next call a real change. Were the wanted item
    // current already, the view would report nothing and the screen reader would stay silent.
    view()->setCurrentIndex({});
    // findText gives -1 for text that is not listed, which becomes row 0; with duplicates the
    // first match counts.
    view()->setCurrentIndex(model()->index(typed < 0 ? 0 : typed, modelColumn(), rootModelIndex()));
}

namespace {

// Replaces the focus rectangle while the window shows keyboard focus, the attribute
// Form::mapWindow sets on showing; every other element goes to the base style.
class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect || !(option->state & State_KeyboardFocusChange)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor background = option->palette.color(QPalette::Window);
        // darker(125) divides the colour's brightness by 1.25 (250 becomes 200); readableOn then
        // moves it further if that still falls short of 3:1.
        const QColor mark = readableOn(option->palette.color(QPalette::Highlight).darker(125),
                                       background, markContrast);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(mark, 1));
        painter->setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one column and row more than its size, so a
        // rectangle 20 wide is drawn as 19 to stay inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void installFocusMark()
{
    if (dynamic_cast<FocusMarkStyle*>(QApplication::style()))
        return;
    // The base is made afresh from the current style's name, not wrapped by pointer, because
    // setStyle deletes the application's previous style.
    QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

QString translated(const QString& caption)
{
    if (caption.isEmpty())
        return caption;
    // Where no translation is found, translate returns its source text, so the caption appears in
    // the program's own language.
    return QCoreApplication::translate(captionContext, caption.toUtf8().constData());
}

namespace {

void place(QWidget* widget, const char* name, const QString& caption, TwipsRect at,
           const FontSpec& font)
{
    widget->setObjectName(QString::fromLatin1(name));
    // The & that marks a shortcut letter is for the eye: "&OK" is spoken as "OK". The removal
    // works on a copy, as the caption itself is still shown with it.
    widget->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    widget->setFont(font.toFont());
    widget->setGeometry(at.toPixels());
}

void setRole(QWidget* widget, QPalette::ColorRole role, const Colour& colour)
{
    // Starts from the widget's present palette, so that setting the background keeps the text
    // colour set before it.
    QPalette palette = widget->palette();
    palette.setColor(role, colour.resolve(palette));
    widget->setPalette(palette);
}

// A caption whose glyphs reach the box's top row (the accents of "TOTAL
// GÉNÉRAL") would be crossed by the border there: it starts lower, leaving
// the row of space below the border that unaccented capitals have.
void clearTheBorder(QLabel* label)
{
    constexpr int clearance = 2; // the border's row and one row of space
    const QFontMetrics metrics = label->fontMetrics();
    // The bounding rectangle is measured from the baseline, upwards negative. With an ascent of 10
    // and a top of -10 the glyphs start at row 0 and the margin grows by 2; with a top of -9 it
    // grows by 1.
    const int glyphTop = metrics.ascent() + metrics.tightBoundingRect(label->text()).top();
    if (label->text().isEmpty() || glyphTop >= clearance)
        return;
    QMargins margins = label->contentsMargins();
    margins.setTop(margins.top() + clearance - glyphTop);
    label->setContentsMargins(margins);
}

// Widens a box that is too narrow for its one-line caption.
void fitCaption(QLabel* label, bool wraps)
{
    const QMargins margins = label->contentsMargins();
    // The margins count towards the width: a text of 50 with margins of 2 and 1 needs 54. So
    // makeLabel calls this after the border and the indent are set.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() +
                       margins.right() + 1;
    if (!wraps && needed > label->width())
        label->resize(needed, label->height());
}

} // namespace

Label* makeLabel(QWidget* parent, const LabelSpec& design)
{
    auto* label = new Label(parent);
    const QString caption = translated(design.caption);
    place(label, design.name, caption, design.at, design.font);
    label->setText(caption);
    // Without this, a caption that looks like markup would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(design.align | Qt::AlignTop);
    label->setWordWrap(design.wraps);
    setRole(label, QPalette::WindowText, design.text);
    if (!design.back.isTransparent()) {
        setRole(label, QPalette::Window, design.back);
        label->setAutoFillBackground(true);
    }
    label->setBorder(design.border);
    if (design.border)
        clearTheBorder(label);
    if (design.indent > 0) {
        QMargins margins = label->contentsMargins();
        margins.setLeft(margins.left() + pixels(design.indent));
        label->setContentsMargins(margins);
    }
    fitCaption(label, design.wraps);
    return label;
}

QPushButton* makeButton(QWidget* parent, const ButtonSpec& design)
{
    const QString caption = translated(design.caption);
    auto* button = new QPushButton(caption, parent);
    place(button, design.name, caption, design.at, design.font);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* makeCheck(QWidget* parent, const CheckSpec& design)
{
    const QString caption = translated(design.caption);
    auto* check = new QCheckBox(caption, parent);
    place(check, design.name, caption, design.at, design.font);
    // The size hint counts the check box's indicator and spacing as well as the text. The box is
    // widened where needed, never narrowed.
    const int needed = check->sizeHint().width();
    if (needed > check->width())
        check->resize(needed, check->height());
    return check;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QString& text, TwipsRect at)
{
    auto* combo = new ChoiceBox(parent);
    // The object name serves as the accessible name until nameChoiceBox gives a better one.
    place(combo, name, QString::fromLatin1(name), at, formFont);
    // The player may type anything here; let other fonts fill in.
    QFont typed = combo->font();
    typed.setStyleStrategy(QFont::PreferDefault);
    combo->setFont(typed);
    // Creates the line edit that the completer and edit text calls below depend on, so it must
    // precede them.
    combo->setEditable(true);
    // What the player types stays as typed: Qt's inline completion would
    // turn a typed "1" into "10" once "1" is no longer listed.
    combo->setCompleter(nullptr);
    // Enter would otherwise add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    combo->setEditText(text);
    return combo;
}

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab, which a table would otherwise swallow.
class TabLeaver : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier))
            return false;
        // Shift+Tab usually arrives as Key_Backtab, but can come as Key_Tab with Shift held; both
        // mean backwards.
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        auto* table = static_cast<QWidget*>(watched);
        QWidget* next = back ? table->previousInFocusChain() : table->nextInFocusChain();
        // The focus chain is a ring, so the search ends at the table itself when no other control
        // can take Tab, and the focus then stays there.
        while (next != table &&
               !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
};

} // namespace

void leaveByTab(QAbstractItemView* table)
{
    // One filter serves all tables, since it keeps no state and finds the table in the watched
    // object. Plain Tab is handled by the next call, the Ctrl combinations by the filter.
    static TabLeaver leaver;
    table->setTabKeyNavigation(false);
    table->installEventFilter(&leaver);
}

void nameChoiceBox(QComboBox* box, const QString& name)
{
    box->setAccessibleName(name);
    // Each call adds another label, so name a box once, and after its object name is set: a box
    // "Foo" gets the label "FooName". The shared parent owns the label.
    auto* label = new QLabel(name, box->parentWidget());
    label->setObjectName(box->objectName() + QStringLiteral("Name"));
    label->setBuddy(box);
    label->hide();
}

Shape* makeShape(QWidget* parent, const QString& name, Shape::Kind kind, TwipsRect at, Colour fill)
{
    auto* shape = new Shape(kind, Colour::windowText(), fill, parent);
    shape->setObjectName(name);
    shape->setGeometry(at.toPixels());
    return shape;
}

Line* makeHLine(QWidget* parent, const char* name, int x1, int x2, int y)
{
    auto* line = new Line(Colour::windowText(), parent);
    line->setObjectName(QString::fromLatin1(name));
    // Each end is converted by itself, so the line stops where x2 falls on the pixel grid;
    // converting the difference could round to another length.
    line->setGeometry(pixels(x1), pixels(y), pixels(x2) - pixels(x1), 1);
    return line;
}

} // namespace tk
