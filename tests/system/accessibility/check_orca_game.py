# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
"""A whole game of the real binary played by keyboard alone with the real
Orca screen reader listening (orca_session.sh), as a blind player plays it:
what Orca says at each moment is read from the file its speech goes to and
compared with what the screens show (read through the accessibility bus).
Each moment's news must be said once, in its place among the window's name
and the control that has the keyboard.

Waits are bounded generously and only catch a hang: nothing here depends on
how fast Orca speaks."""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_session import Failure, Game, run, walk

binary = sys.argv[1]
WAIT = 60.0  # for any one utterance
BEST_PLAY_WAIT = 300.0  # the first F1 works out best play


class Speech:
    """What Orca has said: the file's lines, one utterance a line."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as spoken:
            return [line.strip() for line in spoken.read().splitlines() if line.strip()]

    def mark(self):
        return len(self.lines())

    def since(self, mark):
        return self.lines()[mark:]

    def wait(self, pattern, mark, timeout=WAIT):
        """The first utterance after mark that matches; fails naming what was said."""
        wanted = re.compile(pattern)
        end = time.monotonic() + timeout
        while True:
            heard = self.since(mark)
            for line in heard:
                if wanted.search(line):
                    return line
            if time.monotonic() > end:
                raise Failure(f"Orca never said /{pattern}/; it said {heard}")
            time.sleep(0.1)

    def settle(self, mark, quiet=1.0, timeout=WAIT):
        """Everything said after mark, once Orca has been quiet a while."""
        end = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = len(self.since(mark))
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
            time.sleep(0.1)
        return self.since(mark)


speech = Speech(os.environ["ORCA_SPOKEN"])
game = Game(binary)
seen = {}


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)


def access_key(letter):
    """Alt and a letter, held as a player holds them: a menu bar reads Alt alone."""
    for step in (["keydown", "alt"], ["key", letter], ["keyup", "alt"]):
        subprocess.run(["xdotool", *step], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


def said_in_order(heard, *patterns):
    """Each pattern matches exactly one utterance of heard, in this order."""
    at = -1
    for pattern in patterns:
        wanted = re.compile(pattern)
        hits = [i for i, line in enumerate(heard) if wanted.search(line)]
        if len(hits) != 1:
            raise Failure(f"/{pattern}/ said {len(hits)} times in {heard}")
        if hits[0] <= at:
            raise Failure(f"/{pattern}/ out of order in {heard}")
        at = hits[0]


def dice_said(dice):
    return re.escape("Dice: " + ", ".join(dice) + ".")


def changed_said(before, after):
    changed = [str(k + 1) for k in range(5) if before[k] != after[k]]
    if not changed:
        return re.escape("No die changed.")
    if len(changed) == 1:
        return re.escape(f"Die {changed[0]} changed.")
    listed = ", ".join(changed[:-1]) + ",? and " + changed[-1]
    return "Dice " + re.escape(listed).replace(r",\?", ",?") + r" changed\."


def cells():
    """The sheet's cells as the screen reader names them ("Fours: 12")."""
    out = {}
    for node in walk(game.window("Score sheet")):
        if node.getRoleName() == "label" and ": " in node.name:
            caption, _, value = node.name.partition(": ")
            out[caption] = value
    return out


def ticked(frame_name):
    """The dice whose boxes are ticked, from the tree."""
    dice = []
    for node in walk(game.frame(frame_name)):
        if node.getRoleName() == "check box" and node.getState().contains(pyatspi.STATE_CHECKED):
            dice.append(node.name.split()[2])
    return sorted(dice)


CATEGORY_NAMES = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "3 of a kind",
                  "4 of a kind", "Full House", "Small Straight", "Large Straight", "PENTARO",
                  "Chance"]


def points(category, dice):
    """What the category scores for the dice, by the game's rules, worked out here."""
    faces = [int(d) for d in dice]
    counts = [faces.count(v) for v in range(7)]
    run = lambda first, length: all(counts[v] for v in range(first, first + length))
    if category <= 6:
        return category * counts[category]
    return {
        7: sum(faces) if max(counts) >= 3 else 0,
        8: sum(faces) if max(counts) >= 4 else 0,
        9: 25 if sorted(c for c in counts if c) == [2, 3] or max(counts) == 5 else 0,
        10: 30 if run(1, 4) or run(2, 4) or run(3, 4) else 0,
        11: 40 if run(1, 5) or run(2, 5) else 0,
        12: 50 if max(counts) == 5 else 0,
        13: sum(faces),
    }[category]


def scored_said(category):
    name = CATEGORY_NAMES[category - 1]
    sheet = cells()
    return (re.escape(f"{name}: {sheet[name]}."), re.escape(f"Grand total {sheet['GRAND TOTAL']}."))


def title_is_spoken():
    heard = speech.lines()
    said_in_order(heard, r"^Pentaro frame\.$", r"^Go to the Game push button\.$")


def go_to_the_game_tells_the_dice():
    mark = speech.mark()
    keys("space")
    speech.wait(r"^Roll die 1 again check box not checked\.$", mark)
    heard = speech.settle(mark)
    dice = game.dice("First roll")
    said_in_order(heard, r"^First roll frame\.$", dice_said(dice),
                  r"^Roll die 1 again check box not checked\.$")
    seen["dice"] = dice
    seen["first moment"] = heard


def tab_goes_left_to_right():
    mark = speech.mark()
    # One Tab at a time, each once the control it reached is told.
    for each in [rf"^Roll die {k} again check box" for k in (2, 3, 4, 5)] + [
            r"^View Scorecard push button\.$", r"^Roll Again push button\.$",
            r"^Score Your Roll push button\.$"]:
        step = speech.mark()
        keys("Tab")
        speech.wait(each, step)
    heard = speech.settle(mark)
    said_in_order(heard, *[rf"^Roll die {k} again check box not checked\.$" for k in (2, 3, 4, 5)],
                  r"^View Scorecard push button\.$", r"^Roll Again push button\.$",
                  r"^Score Your Roll push button\.$")
    keys("shift+Tab")  # back on Roll Again


def refusal_is_said_once():
    mark = speech.mark()
    keys("space")  # Roll Again with no die ticked
    speech.wait(r"^OK push button\.$", mark)
    heard = speech.settle(mark)
    said_in_order(heard, r"^alert PENTARO\.$",
                  r"^Either change one or more dice or Score your Roll\.$", r"^OK push button\.$")
    mark = speech.mark()
    keys("Return")
    speech.wait(r"^First roll frame\.$", mark)
    seen["refusal"] = heard


def roll_again_tells_what_changed():
    # From Roll Again back to die 5 and die 4, ticked with Space.
    keys("shift+Tab", "shift+Tab", "space", "shift+Tab", "space")
    wait_ticks("First roll", ["4", "5"])
    before = game.dice("First roll")
    mark = speech.mark()
    access_key("r")
    speech.wait(r"^Roll die 1 again check box not checked\.$", mark)
    heard = speech.settle(mark)
    after = game.dice("Second roll")
    if after[:3] != before[:3]:
        raise Failure(f"rolling dice 4 and 5 again changed {before} to {after}")
    said_in_order(heard, r"^Second roll frame\.$", dice_said(after), changed_said(before, after),
                  r"^Roll die 1 again check box not checked\.$")
    seen["rolled again"] = (before, after, heard)


def wait_ticks(frame, want):
    end = time.monotonic() + WAIT
    while ticked(frame) != want:
        if time.monotonic() > end:
            raise Failure(f"{frame}: ticked {ticked(frame)}, not {want}")
        time.sleep(0.1)
    return want


def f1_tells_the_advice():
    mark = speech.mark()
    keys("F1")
    line = speech.wait(r"more points from here\.$", mark, BEST_PLAY_WAIT)
    heard = speech.settle(mark)
    dice = ticked("Second roll")
    if dice:
        listed = dice[0] if len(dice) == 1 else ", ".join(dice[:-1]) + ",? and " + dice[-1]
        ticks = ("Die " if len(dice) == 1 else "Dice ") + listed + " ticked to roll again."
        # Told at once, as a notification: the keyboard stays where it was.
        said_in_order(heard, "^notification " + re.escape(ticks).replace(r",\?", ",?"),
                      r"^Best play expects [0-9.]+ more points from here\.$")
    else:
        # Stopping is the advice: the keyboard goes to Score Your Roll, which tells it.
        said_in_order(heard, r"^Score Your Roll push button\.$",
                      re.escape("No die ticked: best play scores the roll as it stands."),
                      r"^Best play expects [0-9.]+ more points from here\.$")
    seen["advice"] = (dice, heard, line)


def sheet_speaks_in_categories():
    dice_before = game.dice("Second roll")
    mark = speech.mark()
    access_key("r" if seen["advice"][0] else "c")  # the advice followed
    speech.wait(r"^Category number to score editable combo box\.$", mark)
    heard = speech.settle(mark)
    dice = game.dice("Score sheet", shown=False)
    patterns = [r"^Score sheet frame\.$", dice_said(dice)]
    if seen["advice"][0]:
        patterns.append(changed_said(dice_before, dice))
    said_in_order(heard, *patterns, r"^Category number to score editable combo box\.$")
    seen["sheet"] = heard
    # Down opens the list; each item says its category and what it scores.
    mark = speech.mark()
    keys("Down")
    speech.wait(r"^1, Ones: \d+\.$", mark)
    keys("Down")
    speech.wait(r"^2, Twos: \d+\.$", mark)
    heard = speech.settle(mark)
    said_in_order(heard, r"^List with 13 items\.$",
                  re.escape(f"1, Ones: {points(1, dice)}."), re.escape(f"2, Twos: {points(2, dice)}."))
    seen["list"] = heard


def scoring_is_confirmed():
    mark = speech.mark()
    keys("Return")  # Twos, from the list, into the box
    speech.wait(r"^Category number to score editable combo box\.$", mark)
    mark = speech.mark()
    keys("Return")  # OK
    speech.wait(r"^Grand total \d+\.$", mark)
    heard = speech.settle(mark)
    name, total = scored_said(2)
    said_in_order(heard, r"^Close push button\.$", name, total)
    seen["scored"] = heard


def next_turn_tells_its_dice():
    mark = speech.mark()
    keys("Escape")  # the sheet, looked at, closes with Escape
    speech.wait(r"^Roll die 1 again check box not checked\.$", mark)
    heard = speech.settle(mark)
    dice = game.dice("First roll")
    said_in_order(heard, r"^First roll frame\.$", dice_said(dice),
                  r"^Roll die 1 again check box not checked\.$")
    seen["next turn"] = heard


def about_box_reads_its_text():
    mark = speech.mark()
    access_key("a")
    speech.wait(r"^Ok push button\.$", mark)
    heard = speech.settle(mark)
    said_in_order(heard, r"^About Pentaro frame\.$", r"^Pentaro\.$", r"^Created By: .+\.$",
                  r"Created: April 12, 1997\.$", r"^Ok push button\.$")
    mark = speech.mark()
    keys("Escape")
    speech.wait(r"^First roll frame\.$", mark)
    seen["about"] = heard


def every_scoring_is_confirmed_to_the_end():
    for category in (1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13):
        speech.settle(speech.mark())
        mark = speech.mark()
        access_key("c")
        speech.wait(r"^Category number to score editable combo box\.$", mark)
        mark = speech.mark()
        type_text(str(category))
        keys("Return")
        speech.wait(r"^Grand total \d+\.$", mark)
        heard = speech.settle(mark)
        name, total = scored_said(category)
        said_in_order(heard, r"^Close push button\.$", name, total)
        seen["last scoring"] = heard
        if category != 13:
            mark = speech.mark()
            keys("space")
            speech.wait(r"^First roll frame\.$", mark)
    seen["grand total"] = cells()["GRAND TOTAL"]


def game_over_says_the_score_before_end():
    mark = speech.mark()
    keys("space")
    speech.wait(r"^END push button\.$", mark)
    heard = speech.settle(mark)
    said_in_order(heard, r"^Game over frame\.$",
                  re.escape(f"Your final score was {seen['grand total']}."), r"^END push button\.$")
    seen["game over"] = heard


# A table as Orca meets it: its size, with a full stop, or without one when
# Orca goes straight on to the row the keyboard is on (as it does when the
# first cell's focus comes in before it has spoken).
def review_reads_its_summary_and_escape_leaves():
    mark = speech.mark()
    access_key("r")
    speech.wait(r"^table with \d+ rows? 8 columns\.?$", mark)
    heard = speech.settle(mark)
    total = seen["grand total"]
    said_in_order(heard, r"^How Did I Play\? frame\.$", re.escape(f"Final score {total}."),
                  rf"^{total} = [0-9.]+ expected − [0-9.]+ cost [+−][0-9.]+ luck\.$",
                  r"^Best play: \d+, Small slip: \d+, Mistake: \d+, Serious mistake: \d+\.$",
                  r"^table with \d+ rows? 8 columns\.?$")
    seen["review"] = heard
    mark = speech.mark()
    keys("Escape")
    speech.wait(r"^END push button\.$", mark)
    heard = speech.settle(mark)
    said_in_order(heard, r"^Game over frame\.$", re.escape(f"Your final score was {total}."),
                  r"^END push button\.$")
    seen["review left"] = heard


def statistics_read_their_figures_and_escape_leaves():
    mark = speech.mark()
    access_key("p")  # Play Again
    speech.wait(r"^Go to the Game push button\.$", mark)
    mark = speech.mark()
    keys("space")
    speech.wait(r"^Roll die 1 again check box not checked\.$", mark)
    speech.settle(mark)
    mark = speech.mark()
    access_key("s")
    speech.wait(r"^Statistics", mark)
    keys("Return")
    speech.wait(r"^table with", mark)
    heard = speech.settle(mark)
    total = seen["grand total"]
    said_in_order(heard, r"^Pentaro Scores frame\.$", r"^Games played: 2\.$",
                  r"^Games finished: 1\.$", re.escape(f"Best score: {total}."),
                  re.escape(f"Your average: {total}.0."), r"^Best play averages: [0-9.]+\.$",
                  r"^table with 1 rows? 3 columns\.?$")
    seen["statistics"] = heard
    mark = speech.mark()
    keys("Escape")
    speech.wait(r"^First roll frame\.$", mark)
    seen["statistics left"] = speech.settle(mark)


def ctrl_q_leaves():
    keys("ctrl+q")
    code = game.process.wait(timeout=WAIT)
    if code != 0:
        raise Failure(f"Ctrl+Q left with status {code}")


try:
    game.frame("Pentaro")
    speech.wait(r"^Go to the Game push button\.$", 0)
    code = run([
        ("title_is_spoken", title_is_spoken),
        ("go_to_the_game_tells_the_dice", go_to_the_game_tells_the_dice),
        ("tab_goes_left_to_right", tab_goes_left_to_right),
        ("refusal_is_said_once", refusal_is_said_once),
        ("roll_again_tells_what_changed", roll_again_tells_what_changed),
        ("f1_tells_the_advice", f1_tells_the_advice),
        ("sheet_speaks_in_categories", sheet_speaks_in_categories),
        ("scoring_is_confirmed", scoring_is_confirmed),
        ("next_turn_tells_its_dice", next_turn_tells_its_dice),
        ("about_box_reads_its_text", about_box_reads_its_text),
        ("every_scoring_is_confirmed_to_the_end", every_scoring_is_confirmed_to_the_end),
        ("game_over_says_the_score_before_end", game_over_says_the_score_before_end),
        ("review_reads_its_summary_and_escape_leaves", review_reads_its_summary_and_escape_leaves),
        ("statistics_read_their_figures_and_escape_leaves",
         statistics_read_their_figures_and_escape_leaves),
        ("ctrl_q_leaves", ctrl_q_leaves),
    ], stop_at_first_failure=True)
finally:
    game.close()
    # The whole conversation, for the log and for the reader of a failure.
    print("--- what Orca said ---")
    for line in speech.lines():
        print(line)
sys.exit(code)
