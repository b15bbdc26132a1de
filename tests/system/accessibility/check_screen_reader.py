# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
"""What a screen reader says of each screen of the real game, read through
the accessibility bus: window names, dice by value after a roll and a roll
again, the check boxes, the sheet's cells after a scoring, message boxes."""
import sys

import pyatspi
from gi.repository import GLib

from atspi_session import Failure, Game, keys, run, type_text, walk

binary = sys.argv[1]
game = Game(binary)
seen = {}


def title_is_named():
    game.frame("Pentaro")
    go = game.control("Pentaro", "push button", "Go to the Game")
    if go is None:
        raise Failure("no Go to the Game button")


def first_roll_names_each_die():
    game.press("Pentaro", "push button", "Go to the Game")
    game.wait_active("First roll")
    dice = game.dice("First roll")
    if any(v not in "123456" or len(v) != 1 for v in dice):
        raise Failure(f"dice read {dice}")
    seen["first"] = dice


def pips_stay_out_of_the_tree():
    frame = game.frame("First roll")
    pictures = [n for n in walk(frame) if n.getRoleName() in ("image", "filler", "unknown")
                and n.getIndexInParent() >= 0 and n.parent.getRoleName() != "frame"]
    if len(pictures) != 5:
        raise Failure(f"{len(pictures)} pictures and fillers: {[p.name for p in pictures]}")


def check_boxes_say_what_they_do():
    names = [n.name for n in Game.named(game.frame("First roll"), "check box")]
    want = [f"Roll die {k} again" for k in range(1, 6)]
    if sorted(names) != want:
        raise Failure(f"check boxes {names}")


def refusal_is_announced_with_its_text():
    game.press("First roll", "push button", "Roll Again")
    box = game.frame("PENTARO")
    text = " ".join([box.description] + [n.name for n in walk(box) if n.getRoleName() == "label"])
    if "Either change one or more dice or Score your Roll." not in text:
        raise Failure(f"the box says {text!r}")
    keys("Return")
    game.wait_active("First roll")


def roll_again_changes_only_the_ticked_die():
    game.press("First roll", "check box", "Roll die 1 again")
    game.press("First roll", "push button", "Roll Again")
    game.wait_active("Second roll")
    dice = game.dice("Second roll")
    if dice[1:] != seen["first"][1:] or dice[0] not in "123456":
        raise Failure(f"after rolling die 1 again: {seen['first']} became {dice}")
    seen["second"] = dice


def sheet_cells_read_as_category_and_value():
    game.press("Second roll", "push button", "Score Your Roll")
    sheet = game.wait_active("Score sheet")
    cells = {n.name.partition(": ")[0]: n.name.partition(": ")[2]
             for n in walk(sheet) if n.getRoleName() == "label" and ": " in n.name}
    for category in ("Ones", "Fours", "Chance", "PENTARO"):
        if cells.get(category) != "open":
            raise Failure(f"{category} reads {cells.get(category)!r} before any scoring")
    box = game.control("Score sheet", "combo box", "Category number to score")
    box.queryComponent().grabFocus()
    type_text("13")
    game.press("Score sheet", "push button", "OK")
    total = sum(int(v) for v in seen["second"])

    # The sheet stays in front at its normal size, with the new totals.
    def chance():
        for n in walk(game.frame("Score sheet")):
            if n.getRoleName() == "label" and n.name.startswith("Chance: "):
                return n.name if n.name != "Chance: open" else None
        return None
    from atspi_session import wait_for
    name = wait_for("Chance scored", chance)
    if name != f"Chance: {total}":
        raise Failure(f"after scoring {seen['second']} in 13: {name!r}")
    grand = [n.name for n in walk(game.frame("Score sheet")) if n.name.startswith("GRAND TOTAL: ")]
    if grand != [f"GRAND TOTAL: {total}"]:
        raise Failure(f"grand total reads {grand}")
    game.press("Score sheet", "push button", "Close")
    game.wait_active("First roll")


def coach_line_is_read_when_it_changes():
    """F1 on the first roll: the coach's line tells its news as it comes, as
    name changes a screen reader hears (the wait, then best play's number)."""
    heard = []

    def listener(event):
        if event.source.getRoleName() == "label":
            heard.append(event.source.name)
        if any(name.startswith("Best play expects ") for name in heard):
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    GLib.timeout_add(200, lambda: keys("F1") and False)
    GLib.timeout_add(20000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    if not any(name.startswith("Best play expects ") for name in heard):
        raise Failure(f"heard {heard}")


def about_box_is_named():
    game.press("First roll", "menu item", "About...")
    game.wait_active("About Pentaro")
    keys("Return")
    game.wait_active("First roll")


try:
    code = run([
        ("title_is_named", title_is_named),
        ("first_roll_names_each_die", first_roll_names_each_die),
        ("pips_stay_out_of_the_tree", pips_stay_out_of_the_tree),
        ("check_boxes_say_what_they_do", check_boxes_say_what_they_do),
        ("refusal_is_announced_with_its_text", refusal_is_announced_with_its_text),
        ("roll_again_changes_only_the_ticked_die", roll_again_changes_only_the_ticked_die),
        ("sheet_cells_read_as_category_and_value", sheet_cells_read_as_category_and_value),
        ("about_box_is_named", about_box_is_named),
        ("coach_line_is_read_when_it_changes", coach_line_is_read_when_it_changes),
    ])
finally:
    game.close()
sys.exit(code)
