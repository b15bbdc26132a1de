# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
"""A whole game of the real binary played with the keyboard alone, the way a
keyboard user would try it: Tab to a control, Space to tick or press, digits
into the sheet's choice box, Enter, and the menus' access keys. What happens
is read back through the accessibility bus."""
import sys

from atspi_session import Failure, Game, keys, run, type_text, wait_for, walk

binary = sys.argv[1]
game = Game(binary)
state = {"turns": 0}


def focused(frame_name):
    return game.focused(frame_name)


def tab_to(frame_name, name, role="push button"):
    game.tab_to(frame_name, name, role)


def cells():
    return game.sheet_cells()


def score(category):
    sheet = game.wait_active("Score sheet")
    before = cells()
    type_text(str(category))
    keys("Return")
    wait_for(f"category {category} scored (windows {game.showing_frames()})",
             lambda: cells() != before)
    state["turns"] += 1


def play_turn(turn):
    game.wait_active("First roll")
    if turn % 3 == 1:  # roll die 1 again once, by ticking it with Space
        tab_to("First roll", "Roll die 1 again", "check box")
        keys("space")
        tab_to("First roll", "Roll Again")
        keys("space")
        game.wait_active("Second roll")
        tab_to("Second roll", "Score Your Roll")
        keys("Return")
    else:
        tab_to("First roll", "Score Your Roll")
        keys("space")
    score(turn)


def title_starts_the_game_with_space():
    game.frame("Pentaro")
    keys("space")
    game.wait_active("First roll")


def thirteen_turns_by_keys():
    for turn in range(1, 14):
        play_turn(turn)
        if turn < 13:
            tab_to("Score sheet", "Close")
            keys("space")
    state["grand"] = cells()["GRAND TOTAL"]


def finished_sheet_closes_to_game_over_on_end():
    tab_to("Score sheet", "Close")
    keys("Return")
    over = game.wait_active("Game over")
    names = [n.name for n in walk(over) if n.name.startswith("Your final score was ")]
    if f"Your final score was {state['grand']}" not in names:
        raise Failure(f"game over says {names}, the sheet {state['grand']}")
    node = focused("Game over")
    if node is None or node.name != "END":
        raise Failure(f"the keyboard is on {node.name if node else None!r}, not END")


def play_again_then_menus_by_access_keys():
    tab_to("Game over", "Play Again")
    keys("space")
    game.wait_active("Pentaro")
    keys("Return")
    game.wait_active("First roll")
    keys("alt+f", "n")  # File > New Game
    game.wait_active("Pentaro")
    keys("space")
    game.wait_active("First roll")
    keys("alt+f", "x")  # File > Exit
    code = game.process.wait(timeout=10)
    if code != 0:
        raise Failure(f"Exit left with status {code}")


try:
    code = run([
        ("title_starts_the_game_with_space", title_starts_the_game_with_space),
        ("thirteen_turns_by_keys", thirteen_turns_by_keys),
        ("finished_sheet_closes_to_game_over_on_end", finished_sheet_closes_to_game_over_on_end),
        ("play_again_then_menus_by_access_keys", play_again_then_menus_by_access_keys),
    ])
finally:
    game.close()
sys.exit(code)
