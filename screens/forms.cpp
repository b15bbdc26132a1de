#include "forms.h"

#include "about.h"
#include "backdrop.h"
#include "coach.h"
#include "game_over.h"
#include "roll_screens.h"
#include "score_sheet_screen.h"
#include "title.h"

namespace screens {

namespace {

template <class T> auto factory(Forms& forms)
{
    return [&forms] { return std::make_unique<T>(forms); };
}

} // namespace

Forms::Forms(tk::Program& program, pentaro::GameState& state, pentaro::ScoreSheet& sheet)
    : program(program)
    , state(state)
    , sheet(sheet)
    , Form1(factory<TitleScreen>(*this))
    , back(factory<Backdrop>(*this))
    , dice(factory<FirstRollScreen>(*this))
    , dice1(factory<SecondRollScreen>(*this))
    , dice2(factory<ScoreSheetScreen>(*this))
    , ending(factory<GameOverScreen>(*this))
    , about(factory<AboutBox>(*this))
    , coach_(std::make_unique<Coach>(*this))
{
}

Forms::~Forms() = default;

void Forms::start()
{
    Form1().show();
}

} // namespace screens
