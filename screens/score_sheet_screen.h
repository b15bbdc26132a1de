// The score sheet: the one column of categories and totals, and the only
// place a roll is scored. Maximised for scoring (choice box, OK and the
// dice beside the column); normal size for viewing, with a Close button.
#pragma once

#include "core/score_sheet.h"
#include "screens/die_faces.h"
#include "toolkit/form.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>
#include <vector>

namespace screens {

class Forms;

class ScoreSheetScreen : public tk::Form {
    Q_OBJECT
public:
    explicit ScoreSheetScreen(Forms& forms);

    // Rewrites every value label from its cell.
    void showCells();
    const DieFaceSet& dieFaces() const { return *faces_; }

    QPushButton* Command1; // OK
    QPushButton* Command2; // Close while viewing
    QPushButton* Command3; // Close at game end
    QComboBox* Combo1;
    // The coach's line, hidden until the player asks for best play.
    tk::Label* coachLine;

protected:
    void activate() override;
    void closeBox() override;
    bool keyDown(int key) override;

private:
    struct ValueLabel {
        QLabel* label;
        const std::string& (*cell)(const pentaro::ScoreSheet&);
        QString spokenCaption;
        bool isCategory;
    };
    void buildSheetColumn();
    void buildDiceColumn();
    void chooseByCaption(int category);
    void ok();
    void closeWhileViewing();
    void closeAtGameEnd();

    Forms& forms_;
    std::unique_ptr<DieFaceSet> faces_;
    std::vector<ValueLabel> values_;
};

} // namespace screens
