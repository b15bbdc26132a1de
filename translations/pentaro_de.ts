<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Captions</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About Pentaro</source>
        <translation>Über Pentaro</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Ver. 3.0 </source>
        <translation>Ver. 3.0 </translation>
    </message>
    <message>
        <source>Created: April 12, 1997</source>
        <translation>Erstellt: 12. April 1997</translation>
    </message>
    <message>
        <source>Pentaro background</source>
        <translation>Pentaro-Hintergrund</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel aus</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel aus</translation>
    </message>
    <message>
        <source>Your final score was</source>
        <translation>Dein Endergebnis:</translation>
    </message>
    <message>
        <source>How Did I Play?</source>
        <translation>Wie habe ich gespielt?</translation>
    </message>
    <message>
        <source>What dice are you going to roll again???</source>
        <translation>Welche Würfel wirfst du neu???</translation>
    </message>
    <message>
        <source>First roll</source>
        <translation>Erster Wurf</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>First Roll</source>
        <translation>1. Wurf</translation>
    </message>
    <message>
        <source>Second roll</source>
        <translation>Zweiter Wurf</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Second Roll</source>
        <translation>2. Wurf</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Punkteblatt</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Punkteblatt</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <translation>OBERER TEIL</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <translation>UNTERER TEIL</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Summe unten</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>ENDSUMME</translation>
    </message>
    <message>
        <source>Where do you want to score your roll???</source>
        <translation>Wo willst du deinen Wurf eintragen???</translation>
    </message>
    <message>
        <source>Pentaro Scores</source>
        <translation>Pentaro-Ergebnisse</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bei</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>&amp;ENDE</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Noch mal</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Roll Again</source>
        <translation>&amp;Neu werfen</translation>
    </message>
    <message>
        <source>&amp;View Scorecard</source>
        <translation>&amp;Punkteblatt</translation>
    </message>
    <message>
        <source>S&amp;core Your Roll</source>
        <translation>Ein&amp;tragen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Go to the Game</source>
        <translation>&amp;Zum Spiel</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Wer spielt</translation>
    </message>
    <message>
        <source>A person&apos;s name</source>
        <translation>Name der Person</translation>
    </message>
    <message>
        <source>Same &amp;dice for everyone</source>
        <translation>&amp;Gleiche Würfel für alle</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;tandings</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>DieFaces</name>
    <message>
        <source>Die %1: not rolled</source>
        <translation>Würfel %1: nicht geworfen</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
</context>
<context>
    <name>GameStore</name>
    <message>
        <source>No file was named for the game history; games will not be saved.</source>
        <translation>Für die Spielchronik wurde keine Datei angegeben; Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in %1: it is a folder, not a file. Games will not be saved.</source>
        <translation>Die Spielchronik kann nicht in %1 geführt werden: Das ist ein Ordner, keine Datei. Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The folder %1 for the game history cannot be made; games will not be saved.</source>
        <translation>Der Ordner %1 für die Spielchronik kann nicht angelegt werden; Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be marked as in use (%2 cannot be written); past games can be seen, but games will not be saved.</source>
        <translation>Die Spielchronik %1 kann nicht als belegt markiert werden (in %2 kann nicht geschrieben werden); frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written (the file or its folder is read-only); past games can be seen, but games will not be saved.</source>
        <translation>In die Spielchronik %1 kann nicht geschrieben werden (die Datei oder ihr Ordner ist schreibgeschützt); frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened (%2); games will not be saved.</source>
        <translation>Die Spielchronik %1 kann nicht geöffnet werden (%2); Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; games will not be saved.</source>
        <translation>Die Spielchronik %1 wird von einem anderen Programm belegt; Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read (%2); games will not be saved.</source>
        <translation>Die Spielchronik %1 kann nicht gelesen werden (%2); Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Pentaro; past games can be seen, but games will not be saved.</source>
        <translation>Die Spielchronik %1 stammt von einer neueren Version von Pentaro; frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; past games can be seen, but games will not be saved.</source>
        <translation>Die Spielchronik %1 wird von einem anderen Programm belegt; frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full; games will not be saved.</source>
        <translation>Der Datenträger mit der Spielchronik %1 ist voll; Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written; past games can be seen, but games will not be saved.</source>
        <translation>In die Spielchronik %1 kann nicht geschrieben werden; frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be prepared (%2); games will not be saved.</source>
        <translation>Die Spielchronik %1 kann nicht vorbereitet werden (%2); Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and cannot be set aside; games will not be saved.</source>
        <translation>Die Spielchronik %1 ist beschädigt und kann nicht beiseitegelegt werden; Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2 and a new history has been started.</source>
        <translation>Die Spielchronik %1 war beschädigt; sie wird als %2 aufbewahrt, und eine neue Chronik wurde begonnen.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 is in none of %2. The game goes on, but it is not being saved.</source>
        <translation>Die Spielchronik kann nicht geführt werden: %1 liegt in keinem von %2. Das Spiel geht weiter, wird aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 could not be loaded (%2). The game goes on, but it is not being saved.</source>
        <translation>Die Spielchronik kann nicht geführt werden: %1 konnte nicht geladen werden (%2). Das Spiel geht weiter, wird aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 could not be read (%2); past games cannot be shown or brought back.</source>
        <translation>Die Spielchronik %1 konnte nicht gelesen werden (%2); frühere Spiele lassen sich weder ansehen noch fortsetzen.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its permissions do not allow it. Past games cannot be shown, and games will not be saved.</source>
        <translation>Die Spielchronik %1 kann nicht gelesen werden: ihre Zugriffsrechte lassen das nicht zu. Frühere Spiele lassen sich nicht anzeigen, und Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written: %2 beside it is read-only. Past games can be seen, but games will not be saved.</source>
        <translation>In die Spielchronik %1 kann nicht geschrieben werden: %2 daneben ist schreibgeschützt. Frühere Spiele lassen sich ansehen, aber neue Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2. A new history holds every game that could still be read: %3 kept, %4 could not be read.</source>
        <translation>Die Spielchronik %1 war beschädigt; sie wird als %2 aufbewahrt. Eine neue Chronik enthält jedes Spiel, das sich noch lesen ließ: %3 übernommen, %4 nicht lesbar.</translation>
    </message>
    <message>
        <source>A game in the game history %1 could not be read: its entries hold values that no game has. It is left out.</source>
        <translation>Ein Spiel in der Spielchronik %1 ließ sich nicht lesen: seine Einträge enthalten Werte, die in keinem Spiel vorkommen. Es wird ausgelassen.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program: a game left unfinished in it waits there for the next start.</source>
        <translation>Die Spielchronik %1 wird von einem anderen Programm belegt: ein dort unvollendet gelassenes Spiel wartet auf den nächsten Start.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program. The game goes on, and your moves are saved as soon as it is free.</source>
        <translation>Die Spielchronik %1 wird von einem anderen Programm belegt. Das Spiel geht weiter, und deine Züge werden gespeichert, sobald sie wieder frei ist.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full. The game goes on, and your moves are saved as soon as there is room.</source>
        <translation>Der Datenträger mit der Spielchronik %1 ist voll. Das Spiel geht weiter, und deine Züge werden gespeichert, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>The game history %1 can no longer be written. The game goes on, and your moves are saved as soon as it can be written again.</source>
        <translation>In die Spielchronik %1 kann nicht mehr geschrieben werden. Das Spiel geht weiter, und deine Züge werden gespeichert, sobald das wieder möglich ist.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1. The game goes on, and saving is tried again every second.</source>
        <translation>Das Spiel konnte nicht in %1 gespeichert werden. Das Spiel geht weiter, und das Speichern wird jede Sekunde erneut versucht.</translation>
    </message>
    <message>
        <source>The game history %1 is being saved again; every move made meanwhile has been kept.</source>
        <translation>Die Spielchronik %1 wird wieder gespeichert; alle Züge von zwischendurch sind erhalten.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged. The game goes on; the next time Pentaro starts, every game that can still be read is kept in a new history and the damaged file is set aside.</source>
        <translation>Die Spielchronik %1 ist beschädigt. Das Spiel geht weiter; beim nächsten Start von Pentaro wird jedes noch lesbare Spiel in eine neue Chronik übernommen und die beschädigte Datei beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>HistoryWindows</name>
    <message>
        <source>The scores and reviews cannot be shown: %1 The game goes on.</source>
        <translation>Ergebnisse und Analysen können nicht gezeigt werden: %1 Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>no games are kept in this run.</source>
        <translation>In diesem Lauf werden keine Spiele gespeichert.</translation>
    </message>
    <message>
        <source>%1 is in none of %2.</source>
        <translation>%1 liegt in keinem von %2.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Hobbyspieler</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Ein Mensch</translation>
    </message>
    <message>
        <source>Computer: %1 (averages %2)</source>
        <extracomment>%1 the level&apos;s name, %2 its average final score, a whole number</extracomment>
        <translation>Computer: %1 (im Schnitt %2)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation>Neue &amp;Partie...</translation>
    </message>
</context>
<context>
    <name>history::MatchRecordsTable</name>
    <message>
        <source>Your &amp;matches</source>
        <translation>Deine &amp;Partien</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Deine Partien</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The columns of the matches: the person, the computer level played against (or every match), and how many of those matches were won</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Alle Partien</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>How many of the matches were won: %1 won, %n played</extracomment>
        <translation>
            <numerusform>%1 von %n</numerusform>
            <numerusform>%1 von %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n won</source>
        <extracomment>Read to a screen reader: %1 matches won, %n played</extracomment>
        <translation>
            <numerusform>%1 von %n gewonnen</numerusform>
            <numerusform>%1 von %n gewonnen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::ReviewChart</name>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Small slip</source>
        <translation>Kleiner Patzer</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Serious mistake</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartetes Endergebnis</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Expected final score along the game</source>
        <translation>Erwartetes Endergebnis im Lauf des Spiels</translation>
    </message>
    <message>
        <source>Expected final score %1 at the start, %2 at the end.</source>
        <translation>Erwartetes Endergebnis: %1 zu Beginn, %2 am Ende.</translation>
    </message>
    <message numerus="yes">
        <source>%1 at choice %2.</source>
        <translation>
            <numerusform>%1 bei Entscheidung %2.</numerusform>
            <numerusform>%1 bei den Entscheidungen %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Glückswurf</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Pechwurf</translation>
    </message>
</context>
<context>
    <name>history::ReviewPosition</name>
    <message>
        <source>Solid frame: the dice you rolled again (none: you stopped).</source>
        <translation>Durchgezogener Rahmen: die Würfel, die du neu geworfen hast (keine: du hast aufgehört).</translation>
    </message>
    <message>
        <source>Solid frame: the dice you rolled again (%1).</source>
        <translation>Durchgezogener Rahmen: die Würfel, die du neu geworfen hast (%1).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (none: it stops).</source>
        <translation>Gestrichelter Rahmen: die Würfel, die das beste Spiel neu werfen würde (keine: es hört auf).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (%1).</source>
        <translation>Gestrichelter Rahmen: die Würfel, die das beste Spiel neu werfen würde (%1).</translation>
    </message>
    <message>
        <source>On the sheet, solid frame: your choice (%1); dashed frame: best play&apos;s (%2); double frame: both.</source>
        <translation>Auf dem Blatt, durchgezogener Rahmen: deine Entscheidung (%1); gestrichelter Rahmen: die des besten Spiels (%2); doppelter Rahmen: beide.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: what do you choose?</source>
        <translation>Zug %1, %2 Wurf: wie entscheidest du dich?</translation>
    </message>
    <message>
        <source>Tick the dice to roll again (none to stop and score), then press Choose.</source>
        <translation>Hake die Würfel an, die du neu werfen willst (keinen, um aufzuhören und einzutragen), und drücke dann Wählen.</translation>
    </message>
    <message>
        <source>Pick the category to score, then press Choose.</source>
        <translation>Wähle das Feld, in das du eintragen willst, und drücke dann Wählen.</translation>
    </message>
    <message>
        <source>This time you chose %1: best play.</source>
        <translation>Diesmal hast du %1 gewählt: bestes Spiel.</translation>
    </message>
    <message>
        <source>This time you chose %1: it costs %2 (%3).</source>
        <translation>Diesmal hast du %1 gewählt: das kostet %2 (%3).</translation>
    </message>
    <message>
        <source>In the game you chose %1, which cost %2; best play is %3.</source>
        <translation>Im Spiel hast du %1 gewählt, was %2 kostete; das beste Spiel wäre %3.</translation>
    </message>
</context>
<context>
    <name>history::ReviewWindow</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>aufhören</translation>
    </message>
    <message>
        <source>roll %1 again</source>
        <translation>%1 neu werfen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Deine Entscheidung</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Final score:</source>
        <translation>Endergebnis:</translation>
    </message>
    <message>
        <source>Best play expected at the start:</source>
        <translation>Bei bestem Spiel zu Beginn erwartet:</translation>
    </message>
    <message>
        <source>Your choices cost:</source>
        <translation>Deine Entscheidungen kosteten:</translation>
    </message>
    <message>
        <source>Luck of the dice:</source>
        <translation>Würfelglück:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What the classes and the luck mean</source>
        <translation>Was die Klassen und das Glück bedeuten</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Das beste Spiel wird berechnet...</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Points to come</source>
        <translation>Noch zu erwarten</translation>
    </message>
    <message>
        <source>%1 = %2 expected − %3 cost %4 luck</source>
        <translation>%1 = %2 erwartet − %3 Kosten %4 Glück</translation>
    </message>
    <message>
        <source>No choices were made in this game.</source>
        <translation>In diesem Spiel gab es keine Entscheidungen.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: you chose %3</source>
        <translation>Zug %1, %2 Wurf – deine Entscheidung: %3</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Final score %1. %2. %3.</source>
        <translation>Endergebnis %1. %2. %3.</translation>
    </message>
    <message>
        <source>Each choice is measured against best play by what it costs in expected final score.</source>
        <translation>Jede Entscheidung wird am besten Spiel gemessen: daran, was sie an erwartetem Endergebnis kostet.</translation>
    </message>
    <message numerus="yes">
        <source>Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).</source>
        <translation>
            <numerusform>Bestes Spiel: unter %1 Punkt (zwei gleich gute Entscheidungen unterscheiden sich um die Rundung der Tabelle).</numerusform>
            <numerusform>Bestes Spiel: unter %1 Punkten (zwei gleich gute Entscheidungen unterscheiden sich um die Rundung der Tabelle).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Small slip: under %1 points (the coach lets these pass).</source>
        <translation>
            <numerusform>Kleiner Patzer: unter %1 Punkt (der Coach lässt diese durchgehen).</numerusform>
            <numerusform>Kleiner Patzer: unter %1 Punkten (der Coach lässt diese durchgehen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mistake: under %1 points.</source>
        <translation>
            <numerusform>Fehler: unter %1 Punkt.</numerusform>
            <numerusform>Fehler: unter %1 Punkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Serious mistake: %1 points or more.</source>
        <translation>
            <numerusform>Schwerer Fehler: %1 Punkt oder mehr.</numerusform>
            <numerusform>Schwerer Fehler: %1 Punkte oder mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond best play&apos;s expectation, so that the final score = expected at the start - the choices&apos; cost + luck.</source>
        <translation>Glück: was die Würfel über die Erwartung des besten Spiels hinaus gaben, sodass Endergebnis = zu Beginn erwartet - Kosten der Entscheidungen + Glück.</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Würfel %1 neu werfen</translation>
    </message>
    <message>
        <source>Category to score</source>
        <translation>Feld zum Eintragen</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>your choice and best play&apos;s</source>
        <translation>deine Entscheidung und die des besten Spiels</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>deine Entscheidung</translation>
    </message>
    <message>
        <source>best play&apos;s choice</source>
        <translation>die Entscheidung des besten Spiels</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Ordentlich</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernend</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <translation>Sehr glücklicher Wurf</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <translation>Sehr unglücklicher Wurf</translation>
    </message>
    <message>
        <source>luck %1</source>
        <translation>Glück %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skill: the points of expected final score your choices lost, per choice that was yours to make (a forced one, where every choice open was worth the same, is left out); best play loses none.</source>
        <translation>Spielstärke: die Punkte erwarteten Endergebnisses, die deine Entscheidungen verloren haben, pro Entscheidung, die wirklich eine war (eine erzwungene, bei der jede offene Möglichkeit gleich viel wert war, zählt nicht); das beste Spiel verliert keine.</translation>
    </message>
    <message>
        <source>%1: every choice at best play.</source>
        <translation>%1: jede Entscheidung wie das beste Spiel.</translation>
    </message>
    <message>
        <source>%1: %2 a choice or more.</source>
        <translation>%1: %2 pro Entscheidung oder mehr.</translation>
    </message>
    <message>
        <source>%1: under %2 a choice.</source>
        <translation>%1: unter %2 pro Entscheidung.</translation>
    </message>
    <message>
        <source>%1 lost per choice, %2 at best play</source>
        <translation>%1 Verlust pro Entscheidung, %2 wie das beste Spiel</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Forced:</source>
        <translation>Erzwungen:</translation>
    </message>
    <message>
        <source>Choices where every choice open was worth the same: counted in no class and left out of the skill figure</source>
        <translation>Entscheidungen, bei denen jede offene Möglichkeit gleich viel wert war: in keiner Klasse gezählt und nicht in der Spielstärke</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Spielstärke:</translation>
    </message>
    <message>
        <source>Lost per choice:</source>
        <translation>Verlust pro Entscheidung:</translation>
    </message>
    <message>
        <source>At best play:</source>
        <translation>Wie das beste Spiel:</translation>
    </message>
    <message>
        <source>Dice to roll again:</source>
        <translation>Neu zu werfende Würfel:</translation>
    </message>
    <message>
        <source>Category to score:</source>
        <translation>Feld zum Eintragen:</translation>
    </message>
    <message>
        <source>&amp;Previous mistake</source>
        <translation>&amp;Voriger Fehler</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>&amp;Nächster Fehler</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Noch&amp;mal versuchen</translation>
    </message>
    <message>
        <source>The position with the choices hidden: choose again and see what it costs</source>
        <translation>Die Stellung mit verdeckten Entscheidungen: entscheide neu und sieh, was es kostet</translation>
    </message>
    <message>
        <source>Play &amp;from here</source>
        <translation>Von &amp;hier weiterspielen</translation>
    </message>
    <message>
        <source>A practice game from this position, on the game&apos;s screens</source>
        <translation>Ein Übungsspiel ab dieser Stellung, auf den Bildschirmen des Spiels</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <source>Every choice open was worth the same: no choice to judge</source>
        <translation>Jede offene Möglichkeit war gleich viel wert: keine Entscheidung zu beurteilen</translation>
    </message>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Noch %1 Punkte bei bestem Spiel</numerusform>
            <numerusform>Noch %1 Punkte bei bestem Spiel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::StatisticsWindow</name>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bestes Ergebnis</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Dein Durchschnitt</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Best play averages</source>
        <translation>Bestes Spiel im Schnitt</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Your ten best games</source>
        <translation>Deine zehn besten Spiele</translation>
    </message>
    <message>
        <source>Choose a game and press Review to see each of its choices beside what best play would have done.</source>
        <translation>Wähle ein Spiel und drücke Analyse, um jede deiner Entscheidungen neben der des besten Spiels zu sehen.</translation>
    </message>
    <message>
        <source>Your final scores, game by game</source>
        <translation>Deine Endergebnisse, Spiel für Spiel</translation>
    </message>
    <message>
        <source>How your final scores are spread</source>
        <translation>Wie sich deine Endergebnisse verteilen</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch keine beendeten Spiele</translation>
    </message>
    <message>
        <source>The game history cannot be read</source>
        <translation>Die Spielchronik kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>A finished game</source>
        <translation>Ein beendetes Spiel</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Schnitt bei bestem Spiel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endergebnis</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Final score (each bar from the score shown, %1 wide)</source>
        <translation>Endergebnis (jeder Balken ab dem gezeigten Wert, %1 breit)</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Das beste Spiel wird berechnet...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last: %1.</source>
        <translation>
            <numerusform>%n beendetes Spiel: %1.</numerusform>
            <numerusform>%n beendete Spiele, vom ersten bis zum letzten: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games from %1 to %2</source>
        <translation>
            <numerusform>%n Spiel von %1 bis %2</numerusform>
            <numerusform>%n Spiele von %1 bis %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no choice</source>
        <translation>keine Entscheidung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not worked out yet</source>
        <translation>noch nicht berechnet</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Your skill</source>
        <translation>Deine Spielstärke</translation>
    </message>
    <message>
        <source>Points lost to best play per choice, over the games whose skill is worked out, and the band of that figure</source>
        <translation>Punkte, die pro Entscheidung gegenüber dem besten Spiel verloren gingen, über die Spiele, deren Spielstärke berechnet ist, und die Stufe dieses Werts</translation>
    </message>
    <message>
        <source>Your skill, game by game</source>
        <translation>Deine Spielstärke, Spiel für Spiel</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Alle deine Spiele</translation>
    </message>
    <message>
        <source>Review &amp;This Game</source>
        <translation>&amp;Dieses Spiel analysieren</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last, as averages of %1 games: %2.</source>
        <translation>
            <numerusform>%n beendetes Spiel: %2.</numerusform>
            <numerusform>%n beendete Spiele, vom ersten bis zum letzten, im Schnitt von je %1 Spielen: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Games whose skill is still being worked out: %n</source>
        <translation>
            <numerusform>Die Spielstärke von %n Spiel wird noch berechnet</numerusform>
            <numerusform>Die Spielstärke von %n Spielen wird noch berechnet</numerusform>
        </translation>
    </message>
    <message>
        <source>A game&apos;s skill</source>
        <translation>Spielstärke eines Spiels</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>Points lost per choice</source>
        <translation>Verlust pro Entscheidung</translation>
    </message>
    <message numerus="yes">
        <source>The average of %n games</source>
        <translation>
            <numerusform>Der Schnitt von %n Spiel</numerusform>
            <numerusform>Der Schnitt von %n Spielen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n games</source>
        <translation>
            <numerusform>Schnitt des letzten Spiels</numerusform>
            <numerusform>Schnitt der letzten %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>No game&apos;s skill is worked out yet.</source>
        <translation>Die Spielstärke ist noch für kein Spiel berechnet.</translation>
    </message>
    <message>
        <source>Points lost per choice: %1 in your latest game, %2 on average over your latest ones, %3 over all your games.</source>
        <translation>Verlust pro Entscheidung: %1 in deinem letzten Spiel, %2 im Schnitt deiner letzten Spiele, %3 über alle deine Spiele.</translation>
    </message>
</context>
<context>
    <name>screens::Coach</name>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Noch %1 Punkte bei bestem Spiel</numerusform>
            <numerusform>Noch %1 Punkte bei bestem Spiel</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1, %2. </source>
        <translation>Am besten: %1, %2. </translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Das beste Spiel wird berechnet...</translation>
    </message>
    <message>
        <source>No die ticked: best play scores the roll as it stands.</source>
        <translation>Kein Würfel gewählt: Das beste Spiel trägt den Wurf ein, wie er ist.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 ticked to roll again.</source>
        <translation>
            <numerusform>Würfel %1 zum Neuwerfen gewählt.</numerusform>
            <numerusform>Würfel %1 zum Neuwerfen gewählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopping here cost about %1 points</source>
        <translation>
            <numerusform>Hier aufzuhören kostete etwa %1 Punkte</numerusform>
            <numerusform>Hier aufzuhören kostete etwa %1 Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rolling those dice again cost about %1 points</source>
        <translation>
            <numerusform>Diese Würfel neu zu werfen kostete etwa %1 Punkte</numerusform>
            <numerusform>Diese Würfel neu zu werfen kostete etwa %1 Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scoring %1 cost about %2 points</source>
        <translation>
            <numerusform>%1 einzutragen kostete etwa %2 Punkte</numerusform>
            <numerusform>%1 einzutragen kostete etwa %2 Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::GameOverScreen</name>
    <message>
        <source>Your final score was %1</source>
        <translation>Dein Endergebnis: %1</translation>
    </message>
    <message>
        <source>A practice game: it counts in none of your scores.</source>
        <translation>Ein Übungsspiel: Es zählt in keinem deiner Ergebnisse.</translation>
    </message>
</context>
<context>
    <name>screens::MatchPlay</name>
    <message>
        <source>%1 (the computer) plays</source>
        <extracomment>The window&apos;s caption in a match: %1 the player&apos;s name</extracomment>
        <translation>%1 (Computer) spielt</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>The computer, %1, plays its turn %2 of 13.</source>
        <extracomment>%1 the player&apos;s name, %2 the turn (1 to 13)</extracomment>
        <translation>Der Computer (%1) spielt seinen Zug %2 von 13.</translation>
    </message>
    <message>
        <source>%1, it is your turn %2 of 13.</source>
        <translation>%1, du bist am Zug: Zug %2 von 13.</translation>
    </message>
    <message>
        <source>It rolled %1.</source>
        <translation>Er hat %1 geworfen.</translation>
    </message>
    <message>
        <source>It ticks die %1.</source>
        <translation>Er markiert Würfel %1.</translation>
    </message>
    <message>
        <source>It unticks die %1.</source>
        <translation>Er hebt die Markierung von Würfel %1 auf.</translation>
    </message>
    <message>
        <source>It rolled dice %1 again: %2.</source>
        <extracomment>%1 the dice rolled again (&quot;1, 4&quot;), %2 the five faces after it</extracomment>
        <translation>Er hat die Würfel %1 neu geworfen: %2.</translation>
    </message>
    <message>
        <source>It scores its roll: %1.</source>
        <translation>Er trägt seinen Wurf ein: %1.</translation>
    </message>
    <message>
        <source>It means to score in %1.</source>
        <translation>Er will in %1 eintragen.</translation>
    </message>
    <message numerus="yes">
        <source>It scored %n point(s) in %1.</source>
        <extracomment>%1 the category&apos;s name</extracomment>
        <translation>
            <numerusform>Er hat %n Punkt in %1 eingetragen.</numerusform>
            <numerusform>Er hat %n Punkte in %1 eingetragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3 points after %n turn(s)</source>
        <extracomment>%1 the rank, %2 the player&apos;s name, %3 the total, %4 turns played</extracomment>
        <translation>
            <numerusform>%1. %2: %3 Punkte nach %n Zug</numerusform>
            <numerusform>%1. %2: %3 Punkte nach %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match with %n point(s).</source>
        <extracomment>%1 the winner&apos;s name</extracomment>
        <translation>
            <numerusform>%1 gewinnt die Partie mit %n Punkt.</numerusform>
            <numerusform>%1 gewinnt die Partie mit %n Punkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 share the win with %n point(s).</source>
        <extracomment>%1 the winners&apos; names, as a list</extracomment>
        <translation>
            <numerusform>%1 teilen sich den Sieg mit %n Punkt.</numerusform>
            <numerusform>%1 teilen sich den Sieg mit %n Punkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: your choices cost you %n point(s) (the review reckons %2 on average).</source>
        <extracomment>%1 best play&apos;s final score, %2 the review&apos;s average cost, in points</extracomment>
        <translation>
            <numerusform>Mit denselben Würfeln erzielte das beste Spiel %1: Deine Entscheidungen haben dich %n Punkt gekostet (die Analyse rechnet im Schnitt mit %2).</numerusform>
            <numerusform>Mit denselben Würfeln erzielte das beste Spiel %1: Deine Entscheidungen haben dich %n Punkte gekostet (die Analyse rechnet im Schnitt mit %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: you beat it by %n point(s).</source>
        <extracomment>%1 best play&apos;s final score</extracomment>
        <translation>
            <numerusform>Mit denselben Würfeln erzielte das beste Spiel %1: Du warst %n Punkt besser.</numerusform>
            <numerusform>Mit denselben Würfeln erzielte das beste Spiel %1: Du warst %n Punkte besser.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::MatchSetupWindow</name>
    <message>
        <source>Every seat&apos;s turn draws the same dice: whoever chooses alike sees alike</source>
        <translation>Alle Plätze würfeln in jedem Zug dieselben Würfel: Wer gleich wählt, sieht Gleiches</translation>
    </message>
    <message>
        <source>Name of the person at seat %1</source>
        <translation>Name der Person auf Platz %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>A match is for two to six players.</source>
        <translation>Eine Partie ist für zwei bis sechs Spieler.</translation>
    </message>
    <message>
        <source>Please give every person a name.</source>
        <translation>Bitte gib jeder Person einen Namen.</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
</context>
<context>
    <name>screens::RollScreen</name>
    <message>
        <source>F1 ticks the dice that best play rolls again</source>
        <translation>F1 wählt die Würfel, die das beste Spiel neu werfen würde</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Würfel %1 neu werfen</translation>
    </message>
    <message>
        <source>Either change one or more dice or Score your Roll.</source>
        <translation>Wähle Würfel zum Neuwerfen oder trage deinen Wurf ein.</translation>
    </message>
</context>
<context>
    <name>screens::ScoreSheetScreen</name>
    <message>
        <source>Category number to score</source>
        <translation>Nummer des Felds zum Eintragen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>none</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>F1 puts best play&apos;s category in the box</source>
        <translation>F1 trägt das Feld des besten Spiels ins Kästchen ein</translation>
    </message>
    <message>
        <source>Please score your roll.</source>
        <translation>Bitte trage deinen Wurf ein.</translation>
    </message>
    <message>
        <source>That category already holds a score.</source>
        <translation>In diesem Feld steht schon ein Ergebnis.</translation>
    </message>
    <message>
        <source>Type the number of a category, 1 to 13.</source>
        <translation>Gib die Nummer eines Felds ein, 1 bis 13.</translation>
    </message>
</context>
<context>
    <name>screens::SpokenNews</name>
    <message>
        <source>Dice: %1.</source>
        <translation>Würfel: %1.</translation>
    </message>
    <message>
        <source>No die changed.</source>
        <translation>Kein Würfel hat sich geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 changed.</source>
        <translation>
            <numerusform>Würfel %1 hat sich geändert.</numerusform>
            <numerusform>Würfel %1 haben sich geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Grand total %3.</source>
        <translation>%1: %2. Endsumme %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <translation>Endsumme %1.</translation>
    </message>
    <message>
        <source>Scored: %1.</source>
        <translation>Eingetragen: %1.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Frei: %1.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 more</source>
        <translation>%1, %2: %3 dazu</translation>
    </message>
    <message>
        <source>%1, %2: filled</source>
        <translation>%1, %2: schon belegt</translation>
    </message>
</context>
<context>
    <name>screens::StandingsWindow</name>
    <message>
        <source>Review %1&apos;s game</source>
        <translation>Spiel von %1 analysieren</translation>
    </message>
    <message>
        <source>The match is under way.</source>
        <translation>Die Partie läuft noch.</translation>
    </message>
    <message>
        <source>%1 won the match.</source>
        <translation>%1 hat die Partie gewonnen.</translation>
    </message>
    <message>
        <source>%1 share the win.</source>
        <translation>%1 teilen sich den Sieg.</translation>
    </message>
    <message>
        <source>Review &amp;%1</source>
        <extracomment>%1 the row&apos;s number, 1 to 6, the access key</extracomment>
        <translation>Analyse &amp;%1</translation>
    </message>
</context>
<context>
    <name>startup::CommandLine</name>
    <message>
        <source>Pentaro, a five-dice game for the desktop.
Roll five dice, roll any of them again twice, and score the roll in one of
thirteen categories until the score sheet is full.
Qt&apos;s standard options work too; the most useful are listed below, and the
manual page pentaro(6) names the rest.</source>
        <translation>Pentaro, ein Spiel mit fünf Würfeln für den Desktop.
Wirf fünf Würfel, wirf beliebige davon bis zu zweimal neu und trage den Wurf
in eines von dreizehn Feldern ein, bis das Punkteblatt voll ist.
Qts Standardoptionen gelten auch; die nützlichsten stehen unten, die
Handbuchseite pentaro(6) nennt die übrigen.</translation>
    </message>
    <message>
        <source>Qt: the window system to use, such as xcb.</source>
        <translation>Qt: das zu nutzende Fenstersystem, etwa xcb.</translation>
    </message>
    <message>
        <source>Qt: the X display to open instead of $DISPLAY.</source>
        <translation>Qt: die X-Anzeige, die statt $DISPLAY geöffnet wird.</translation>
    </message>
    <message>
        <source>Qt: the look of the controls, such as Fusion.</source>
        <translation>Qt: das Aussehen der Bedienelemente, etwa Fusion.</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt: ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Mit &apos;%1 --help&apos; gibt es mehr Informationen.
</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Qt takes &apos;%1 %2&apos;, not &apos;%3&apos;.</source>
        <translation>Qt nimmt &apos;%1 %2&apos;, nicht &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; Pentaro takes no files.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;; Pentaro öffnet keine Dateien.</translation>
    </message>
    <message>
        <source>Qt&apos;s window system &apos;%1&apos; does not start</source>
        <translation>Qts Fenstersystem &apos;%1&apos; startet nicht</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X server at %1 does not answer</source>
        <translation>der X-Server unter %1 antwortet nicht</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%2); Pentaro needs a graphical desktop.</source>
        <translation>%1: kann keine Anzeige öffnen (%2); Pentaro braucht einen grafischen Desktop.</translation>
    </message>
</context>
</TS>
