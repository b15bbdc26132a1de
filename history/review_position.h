// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The review's selected position: the dice as they lay, the sheet as it
// stood and the alternatives ranked by value, with best play's choice and
// the player's marked on the dice and on the sheet by the shape of a frame
// (solid: the player's, dashed: best play's), said in words beside them.
// It also gives the player a second try at the choice: the position with
// the choices hidden, the dice to roll again ticked (or a category picked),
// and at once what that choice costs.
#pragma once

#include "core/game_review.h"
#include "screens/die_faces.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
QT_END_NAMESPACE

namespace history {

class DieMarkFrames;

class ReviewPosition : public QWidget {
    Q_OBJECT
public:
    explicit ReviewPosition(QWidget* parent);
    ~ReviewPosition() override;

    // Shows the decision's position with both choices marked; ends a try.
    void showDecision(const pentaro::Decision& d);
    // Shows no position, only `heading`.
    void showNothing(const QString& heading = {});

    // Try Again on the decision shown: the marks, the alternatives and the
    // player's choice hidden, the dice (or the open categories) offered.
    void startTry();
    bool isTrying() const { return trying_; }
    // The choice the try has picked so far, as in Alternative::choice.
    int triedChoice() const;
    // Takes the try's choice: says what it cost and shows the position
    // again with everything marked.
    void chooseTried();

    const screens::DieFaceSet& dieFaces() const { return *faces_; }
    // The sheet as shown: category n's cell (1..13), and the grand total.
    QString shownCategory(int category) const;
    QString shownGrandTotal() const;
    // The dice marked on the faces, as reroll masks: the player's own dice
    // rolled again, and best play's.
    int markedYours() const;
    int markedBest() const;

signals:
    // A try began or ended (the window hides the choices it shows itself).
    void tryingChanged(bool trying);

private:
    QWidget* buildDice();
    QWidget* buildSheet();
    QWidget* buildTry();
    void showSheet(const pentaro::Decision& d, bool marked);
    void showMarks(const pentaro::Decision& d);
    void showAlternatives(const pentaro::Decision& d);
    void setTrying(bool trying);

    std::optional<pentaro::Decision> decision_;
    bool trying_ = false;
    QLabel* heading_ = nullptr;
    QWidget* diceBox_ = nullptr;
    std::unique_ptr<screens::DieFaceSet> faces_;
    DieMarkFrames* frames_ = nullptr;
    QLabel* marksSaid_ = nullptr; // the marks in words
    // The sheet's values as the panel lists them (see sheetLines).
    std::vector<QLabel*> sheetValues_;
    QLabel* bestExpects_ = nullptr;
    // Choice, points to come, cost; best first, the player's own in bold.
    QTableWidget* alternatives_ = nullptr;
    // The try: a tick under each die, or the open categories, and Choose.
    QWidget* tryBox_ = nullptr;
    QLabel* tryPrompt_ = nullptr;
    std::array<QCheckBox*, 5> ticks_{};
    QWidget* ticksRow_ = nullptr;
    QComboBox* categories_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* tryResult_ = nullptr; // what the tried choice cost
};

} // namespace history
