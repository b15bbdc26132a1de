<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>history::MatchRecordsTable</name>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>How many of the matches were won: %1 won, %n played</extracomment>
        <translation>
            <numerusform>%1 of %n</numerusform>
            <numerusform>%1 of %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n won</source>
        <extracomment>Read to a screen reader: %1 matches won, %n played</extracomment>
        <translation>
            <numerusform>%1 of %n won</numerusform>
            <numerusform>%1 of %n won</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::ReviewChart</name>
    <message numerus="yes">
        <source>%1 at choice %2.</source>
        <translation>
            <numerusform>%1 at choice %2.</numerusform>
            <numerusform>%1 at choices %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::ReviewWindow</name>
    <message numerus="yes">
        <source>Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).</source>
        <translation>
            <numerusform>Best play: under %1 point (two equally good choices differ by the table&apos;s rounding).</numerusform>
            <numerusform>Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Small slip: under %1 points (the coach lets these pass).</source>
        <translation>
            <numerusform>Small slip: under %1 point (the coach lets these pass).</numerusform>
            <numerusform>Small slip: under %1 points (the coach lets these pass).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mistake: under %1 points.</source>
        <translation>
            <numerusform>Mistake: under %1 point.</numerusform>
            <numerusform>Mistake: under %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Serious mistake: %1 points or more.</source>
        <translation>
            <numerusform>Serious mistake: %1 point or more.</numerusform>
            <numerusform>Serious mistake: %1 points or more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Best play expects %1 more points from here</numerusform>
            <numerusform>Best play expects %1 more points from here</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::StatisticsWindow</name>
    <message numerus="yes">
        <source>%n finished games, from the first to the last: %1.</source>
        <translation>
            <numerusform>%n finished game: %1.</numerusform>
            <numerusform>%n finished games, from the first to the last: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games from %1 to %2</source>
        <translation>
            <numerusform>%n game from %1 to %2</numerusform>
            <numerusform>%n games from %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last, as averages of %1 games: %2.</source>
        <translation>
            <numerusform>%n finished game: %2.</numerusform>
            <numerusform>%n finished games, from the first to the last, as averages of %1 games: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Games whose skill is still being worked out: %n</source>
        <translation>
            <numerusform>Games whose skill is still being worked out: %n</numerusform>
            <numerusform>Games whose skill is still being worked out: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The average of %n games</source>
        <translation>
            <numerusform>The average of %n game</numerusform>
            <numerusform>The average of %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n games</source>
        <translation>
            <numerusform>Average of the last game</numerusform>
            <numerusform>Average of the last %n games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::Coach</name>
    <message numerus="yes">
        <source>Dice %1 ticked to roll again.</source>
        <translation>
            <numerusform>Die %1 ticked to roll again.</numerusform>
            <numerusform>Dice %1 ticked to roll again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Best play expects %1 more points from here</numerusform>
            <numerusform>Best play expects %1 more points from here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopping here cost about %1 points</source>
        <translation>
            <numerusform>Stopping here cost about %1 points</numerusform>
            <numerusform>Stopping here cost about %1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rolling those dice again cost about %1 points</source>
        <translation>
            <numerusform>Rolling those dice again cost about %1 points</numerusform>
            <numerusform>Rolling those dice again cost about %1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scoring %1 cost about %2 points</source>
        <translation>
            <numerusform>Scoring %1 cost about %2 points</numerusform>
            <numerusform>Scoring %1 cost about %2 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::MatchPlay</name>
    <message numerus="yes">
        <source>It scored %n point(s) in %1.</source>
        <extracomment>%1 the category&apos;s name</extracomment>
        <translation>
            <numerusform>It scored %n point in %1.</numerusform>
            <numerusform>It scored %n points in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3 points after %n turn(s)</source>
        <extracomment>%1 the rank, %2 the player&apos;s name, %3 the total, %4 turns played</extracomment>
        <translation>
            <numerusform>%1. %2: %3 points after %n turn</numerusform>
            <numerusform>%1. %2: %3 points after %n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match with %n point(s).</source>
        <extracomment>%1 the winner&apos;s name</extracomment>
        <translation>
            <numerusform>%1 wins the match with %n point.</numerusform>
            <numerusform>%1 wins the match with %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 share the win with %n point(s).</source>
        <extracomment>%1 the winners&apos; names, as a list</extracomment>
        <translation>
            <numerusform>%1 share the win with %n point.</numerusform>
            <numerusform>%1 share the win with %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: your choices cost you %n point(s) (the review reckons %2 on average).</source>
        <extracomment>%1 best play&apos;s final score, %2 the review&apos;s average cost, in points</extracomment>
        <translation>
            <numerusform>On the same dice, best play scored %1: your choices cost you %n point (the review reckons %2 on average).</numerusform>
            <numerusform>On the same dice, best play scored %1: your choices cost you %n points (the review reckons %2 on average).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: you beat it by %n point(s).</source>
        <extracomment>%1 best play&apos;s final score</extracomment>
        <translation>
            <numerusform>On the same dice, best play scored %1: you beat it by %n point.</numerusform>
            <numerusform>On the same dice, best play scored %1: you beat it by %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::SpokenNews</name>
    <message numerus="yes">
        <source>Dice %1 changed.</source>
        <translation>
            <numerusform>Die %1 changed.</numerusform>
            <numerusform>Dice %1 changed.</numerusform>
        </translation>
    </message>
</context>
</TS>
