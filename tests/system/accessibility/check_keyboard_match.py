# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
"""A whole match of the real binary played with the keyboard alone: the
player against the computer at two levels, set up through File > New
Match... and the setup window's access keys, every turn of the player's by
Tab, Space, digits and Enter, the computers' turns played out on the same
screens (the first ones at their own pace, the later ones hurried by keys),
and the end read back through the accessibility bus: the player's final
score, the winner and the standings, each seat's game in the standings."""
import re
import sys
import tempfile

import pyatspi

from atspi_session import Failure, Game, keys, run, type_text, wait_for, walk

CATEGORIES = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "3 of a kind", "4 of a kind",
              "Full House", "Small Straight", "Large Straight", "PENTARO", "Chance"]

binary = sys.argv[1]
settings = tempfile.TemporaryDirectory()
game = Game(binary, {"XDG_CONFIG_HOME": settings.name})
state = {}


focused = game.focused
tab_to = game.tab_to
cells = game.sheet_cells


def turn_line(frame_name):
    for node in walk(game.frame(frame_name)):
        if node.getRoleName() == "label" and re.search(r"turn \d+ of 13\.$", node.name):
            return node.name
    return None


def annas_turn(turn, hurry):
    """Waits (pressing Space to hurry the computers, when asked) until the
    player's turn `turn` is on the first roll with the keyboard there."""
    wanted = f"Anna, it is your turn {turn} of 13."

    def probe():
        frame = game.wait_active("First roll")
        if turn_line("First roll") == wanted and focused("First roll") is not None:
            return frame
        if hurry:
            keys("space")
        return None
    return wait_for(wanted, probe, timeout=60)


def match_set_up_by_access_keys():
    game.frame("Pentaro")
    keys("space")
    game.wait_active("First roll")
    keys("alt+f", "m")  # File > New Match...
    game.wait_active("New Match")
    keys("alt+1", "Tab", "ctrl+a")
    type_text("Anna")
    # An arrow opens a seat's list at its choice; arrows move, Enter takes.
    keys("alt+2", "Up", "Up", "Return")  # Casual, as offered, up to Beginner
    keys("alt+3", "Down", "Down", "Down", "Down", "Down", "Return")  # Nobody down to Strong
    keys("alt+s")
    annas_turn(1, hurry=False)


def thirteen_turns_against_two_levels():
    for turn in range(1, 14):
        if turn > 1:
            # The first computers' turns go at their own pace; then keys.
            annas_turn(turn, hurry=turn > 2)
        tab_to("First roll", "Score Your Roll")
        keys("space")
        game.wait_active("Score sheet")
        sheet = cells()
        first_open = next(n for n, name in enumerate(CATEGORIES, 1) if sheet[name] == "open")
        type_text(str(first_open))
        keys("Return")
        wait_for(f"{CATEGORIES[first_open - 1]} scored", lambda: cells() != sheet)


def the_end_shows_the_winner_and_the_standings():
    over = wait_for("the game-over screen", lambda: game.wait_active("Game over"), timeout=60)
    names = [n.name for n in walk(over)]
    scores = [n for n in names if n.startswith("Your final score was ")]
    ends = [n for n in names if "wins the match" in n or "share the win" in n]
    if not scores or not ends:
        raise Failure(f"game over says {names}")
    lines = ends[0].split("\n")
    seats = sorted(line.split(". ", 1)[1].split(":")[0] for line in lines[1:4])
    if seats != ["Anna", "Beginner", "Strong"]:
        raise Failure(f"the standings name {seats}: {ends[0]!r}")
    state["end"] = ends[0]


def review_opens_every_seats_game():
    tab_to("Game over", "Review")
    keys("space")
    standings = game.wait_active("Standings")
    reviews = [n for n in walk(standings) if n.getRoleName() == "push button"
               and n.name.startswith("Review ") and n.getState().contains(pyatspi.STATE_SHOWING)]
    if len(reviews) != 3 or not all(n.getState().contains(pyatspi.STATE_ENABLED)
                                    for n in reviews):
        raise Failure(f"the standings offer {[n.name for n in reviews]}")
    keys("Escape")
    game.wait_active("Game over")


def end_by_keys():
    tab_to("Game over", "END")
    keys("space")
    code = game.process.wait(timeout=10)
    if code != 0:
        raise Failure(f"END left with status {code}")


try:
    code = run([
        ("match_set_up_by_access_keys", match_set_up_by_access_keys),
        ("thirteen_turns_against_two_levels", thirteen_turns_against_two_levels),
        ("the_end_shows_the_winner_and_the_standings",
         the_end_shows_the_winner_and_the_standings),
        ("review_opens_every_seats_game", review_opens_every_seats_game),
        ("end_by_keys", end_by_keys),
    ])
finally:
    game.close()
    settings.cleanup()
sys.exit(code)
