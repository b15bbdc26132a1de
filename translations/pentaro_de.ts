<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Captions</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pentaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver. 3.0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: April 12, 1997</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your final score was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Did I Play?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What dice are you going to roll again???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Scorecard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Your Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to score your roll???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentaro Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DieFaces</name>
    <message>
        <source>Die %1: not rolled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryWindows</name>
    <message>
        <source>The scores and reviews cannot be shown: %1 The game goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no games are kept in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in none of %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::Coach</name>
    <message>
        <source>Best play expects %1 more points from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cost about %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: %1, %2. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling those dice again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::GameOverScreen</name>
    <message>
        <source>Your final score was %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::ReviewChart</name>
    <message>
        <source>Best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small slip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serious mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::ReviewWindow</name>
    <message>
        <source>Each choice is measured against best play by what it costs in expected final score.
Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).
Small slip: under %2 point (the coach lets these pass).
Mistake: under %3 points.   Serious mistake: %3 points or more.
Luck: what the dice gave beyond best play&apos;s expectation, so that the final score = expected at the start - the choices&apos; cost + luck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roll %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play expected at the start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choices cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luck of the dice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the classes and the luck mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points to come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 expected − %3 cost %4 luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No choices were made in this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: you chose %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play expects %1 more points from here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::RollScreen</name>
    <message>
        <source>F1 ticks the dice that best play rolls again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either change one or more dice or Score your Roll.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::ScoreSheetScreen</name>
    <message>
        <source>Category number to score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 puts best play&apos;s category in the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please score your roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That category already holds a score.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screens::StatisticsWindow</name>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play averages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ten best games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game and press Review to see each of its choices beside what best play would have done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your final scores, game by game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How your final scores are spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A finished game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score (each bar from the score shown, %1 wide)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
