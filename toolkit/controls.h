// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The controls the screens are built from, and the tables that describe
// them: each control is one row of named values (name, caption, place in
// twips, font, colours) turned into a widget by a short builder.
#pragma once

#include "toolkit/style.h"
#include "toolkit/twips.h"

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
// An editable drop-down whose list only the program fills.
QComboBox* makeCombo(QWidget* parent, const char* name, const QString& text, TwipsRect at);
Shape* makeShape(QWidget* parent, const QString& name, Shape::Kind kind, TwipsRect at,
                 Colour fill = Colour::transparent());
// A horizontal line from x1 to x2 at height y.
Line* makeHLine(QWidget* parent, const char* name, int x1, int x2, int y);

} // namespace tk
