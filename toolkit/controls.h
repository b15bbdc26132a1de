// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The controls the screens are built from, and the tables that describe
// them: each control is one row of named values (name, caption, place in
// twips, font, colours) turned into a widget by a short builder.
#pragma once

#include "toolkit/style.h"
#include "toolkit/twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace tk {

// A label that answers a click: press and release on the label.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    // A thin single-line border drawn over the box's edge, so that the
    // caption keeps the whole height of the box.
    void setBorder(bool border);
    bool hasBorder() const { return border_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
    bool border_ = false;
};

// A rectangle or circle outline, optionally filled; transparent elsewhere.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };
    Shape(Kind kind, Colour outline, Colour fill, QWidget* parent);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    Colour outline_;
    Colour fill_;
};

// An editable drop-down whose list only the program fills. An arrow key on
// the closed box opens the list at the item typed (or at the first), so
// that a screen reader reads the items one by one, each by its accessible
// text (Qt::AccessibleTextRole) where it has one: the closed box would only
// echo the text it takes.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The list's current item: the one matching the text, else the first.
    void placeListAtChoice();
};

// A thin horizontal line.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(Colour colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_;
};

// The focus mark the toolkit draws: a solid outline that stands at least 3:1
// against the control's background (the desktop style's own mark around a
// check box is a faint tint), shown from the moment a form opens rather
// than after the first Tab. Installed once, over the application's style,
// before the first form.
void installFocusMark();

// Captions in design tables are in the program's own language, marked for
// translation in this context (QT_TRANSLATE_NOOP("Captions", "OK")); the
// builders show them translated for the desktop's language.
inline constexpr char captionContext[] = "Captions";
QString translated(const QString& caption);

struct LabelSpec {
    const char* name;
    QString caption;
    TwipsRect at;
    FontSpec font = formFont;
    Colour text = Colour::windowText();
    Colour back = Colour::transparent();
    Qt::Alignment align = Qt::AlignLeft;
    bool border = false;
    // Only a label whose caption is meant to wrap keeps a box narrower than
    // its text; every other box widens to show its caption whole.
    bool wraps = false;
    // Space before the caption, in twips, where a neighbouring caption in
    // the chosen face runs up to the box's edge.
    int indent = 0;
};

struct ButtonSpec {
    const char* name;
    QString caption;
    TwipsRect at;
    FontSpec font = formFont;
};

struct CheckSpec {
    const char* name;
    QString caption;
    TwipsRect at;
    FontSpec font = formFont;
};

Label* makeLabel(QWidget* parent, const LabelSpec& design);
QPushButton* makeButton(QWidget* parent, const ButtonSpec& design);
QCheckBox* makeCheck(QWidget* parent, const CheckSpec& design);
// An editable drop-down whose list only the program fills (see ChoiceBox).
QComboBox* makeCombo(QWidget* parent, const char* name, const QString& text, TwipsRect at);
// What a screen reader calls the box, whatever text it holds (Qt names an
// editable box by its text once it holds one): a label out of sight, the
// box's buddy.
void nameChoiceBox(QComboBox* box, const QString& name);
Shape* makeShape(QWidget* parent, const QString& name, Shape::Kind kind, TwipsRect at,
                 Colour fill = Colour::transparent());
// Tab and Shift+Tab (and Ctrl+Tab, Ctrl+Shift+Tab) leave the table for the
// window's next or previous control, instead of moving from cell to cell:
// the arrow keys move within the table.
void leaveByTab(QAbstractItemView* table);

// A horizontal line from x1 to x2 at height y.
Line* makeHLine(QWidget* parent, const char* name, int x1, int x2, int y);

} // namespace tk
