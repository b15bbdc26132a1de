<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Captions</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About Pentaro</source>
        <translation>À propos de Pentaro</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Créé par&#x202f;:</translation>
    </message>
    <message>
        <source>Ver. 3.0 </source>
        <translation>Ver. 3.0 </translation>
    </message>
    <message>
        <source>Created: April 12, 1997</source>
        <translation>Créé le 12 avril 1997</translation>
    </message>
    <message>
        <source>Pentaro background</source>
        <translation>Arrière-plan de Pentaro</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Your final score was</source>
        <translation>Votre score final&#x202f;:</translation>
    </message>
    <message>
        <source>How Did I Play?</source>
        <translation>Comment ai-je joué&#x202f;?</translation>
    </message>
    <message>
        <source>What dice are you going to roll again???</source>
        <translation>Quels dés relancez-vous&#x202f;???</translation>
    </message>
    <message>
        <source>First roll</source>
        <translation>Premier lancer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>First Roll</source>
        <translation>1er lancer</translation>
    </message>
    <message>
        <source>Second roll</source>
        <translation>Deuxième lancer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Second Roll</source>
        <translation>2e lancer</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <translation>PARTIE HAUTE</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <translation>PARTIE BASSE</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total bas</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>TOTAL GÉNÉRAL</translation>
    </message>
    <message>
        <source>Where do you want to score your roll???</source>
        <translation>Où voulez-vous marquer votre lancer&#x202f;???</translation>
    </message>
    <message>
        <source>Pentaro Scores</source>
        <translation>Scores de Pentaro</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>To</source>
        <translation>dans</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>&amp;Roll Again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>&amp;View Scorecard</source>
        <translation>&amp;Voir la feuille</translation>
    </message>
    <message>
        <source>S&amp;core Your Roll</source>
        <translation>&amp;Marquer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>&amp;Go to the Game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nouveau match</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Qui joue</translation>
    </message>
    <message>
        <source>A person&apos;s name</source>
        <translation>Nom de la personne</translation>
    </message>
    <message>
        <source>Same &amp;dice for everyone</source>
        <translation>Mêmes &amp;dés pour tous</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>S&amp;tandings</source>
        <translation>C&amp;lassement</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Dé %1&#x202f;: pas lancé</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>GameStore</name>
    <message>
        <source>No file was named for the game history; games will not be saved.</source>
        <translation>Aucun fichier n&apos;a été indiqué pour l&apos;historique des parties&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in %1: it is a folder, not a file. Games will not be saved.</source>
        <translation>L&apos;historique des parties ne peut pas être tenu dans %1&#x202f;: c&apos;est un dossier, pas un fichier. Les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The folder %1 for the game history cannot be made; games will not be saved.</source>
        <translation>Le dossier %1 de l&apos;historique des parties ne peut pas être créé&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be marked as in use (%2 cannot be written); past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être marqué comme utilisé (%2 n&apos;est pas accessible en écriture)&#x202f;; les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written (the file or its folder is read-only); past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être modifié (le fichier ou son dossier est en lecture seule)&#x202f;; les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened (%2); games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être ouvert (%2)&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; games will not be saved.</source>
        <translation>L&apos;historique des parties %1 est occupé par un autre programme&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read (%2); games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être lu (%2)&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Pentaro; past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 a été écrit par une version plus récente de Pentaro&#x202f;; les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 est occupé par un autre programme&#x202f;; les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full; games will not be saved.</source>
        <translation>Le disque qui contient l&apos;historique des parties %1 est plein&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written; past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être modifié&#x202f;; les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be prepared (%2); games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être préparé (%2)&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and cannot be set aside; games will not be saved.</source>
        <translation>L&apos;historique des parties %1 est endommagé et ne peut pas être mis de côté&#x202f;; les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2 and a new history has been started.</source>
        <translation>L&apos;historique des parties %1 était endommagé&#x202f;; il est conservé sous le nom %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 is in none of %2. The game goes on, but it is not being saved.</source>
        <translation>L&apos;historique des parties ne peut pas être tenu&#x202f;: %1 ne se trouve dans aucun de %2. La partie continue, mais elle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 could not be loaded (%2). The game goes on, but it is not being saved.</source>
        <translation>L&apos;historique des parties ne peut pas être tenu&#x202f;: %1 n&apos;a pas pu être chargé (%2). La partie continue, mais elle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The game history %1 could not be read (%2); past games cannot be shown or brought back.</source>
        <translation>L&apos;historique des parties %1 n&apos;a pas pu être lu (%2)&#x202f;; les parties passées ne peuvent être ni affichées ni reprises.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its permissions do not allow it. Past games cannot be shown, and games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être lu&#x202f;: ses droits d&apos;accès ne le permettent pas. Les parties passées ne peuvent pas être affichées, et les parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written: %2 beside it is read-only. Past games can be seen, but games will not be saved.</source>
        <translation>L&apos;historique des parties %1 ne peut pas être modifié&#x202f;: %2, à côté de lui, est en lecture seule. Les parties passées restent visibles, mais les nouvelles parties ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2. A new history holds every game that could still be read: %3 kept, %4 could not be read.</source>
        <translation>L&apos;historique des parties %1 était endommagé&#x202f;; il est conservé sous le nom %2. Un nouvel historique reprend toutes les parties encore lisibles&#x202f;: %3 conservées, %4 illisibles.</translation>
    </message>
    <message>
        <source>A game in the game history %1 could not be read: its entries hold values that no game has. It is left out.</source>
        <translation>Une partie de l&apos;historique des parties %1 n&apos;a pas pu être lue&#x202f;: ses entrées contiennent des valeurs qu&apos;aucune partie ne peut avoir. Elle est laissée de côté.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program: a game left unfinished in it waits there for the next start.</source>
        <translation>L&apos;historique des parties %1 est occupé par un autre programme&#x202f;: une partie laissée inachevée y attend le prochain démarrage.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program. The game goes on, and your moves are saved as soon as it is free.</source>
        <translation>L&apos;historique des parties %1 est occupé par un autre programme. La partie continue, et vos coups seront enregistrés dès qu&apos;il sera libre.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full. The game goes on, and your moves are saved as soon as there is room.</source>
        <translation>Le disque qui contient l&apos;historique des parties %1 est plein. La partie continue, et vos coups seront enregistrés dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>The game history %1 can no longer be written. The game goes on, and your moves are saved as soon as it can be written again.</source>
        <translation>L&apos;historique des parties %1 ne peut plus être modifié. La partie continue, et vos coups seront enregistrés dès que ce sera de nouveau possible.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1. The game goes on, and saving is tried again every second.</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans %1. La partie continue, et l&apos;enregistrement est retenté chaque seconde.</translation>
    </message>
    <message>
        <source>The game history %1 is being saved again; every move made meanwhile has been kept.</source>
        <translation>L&apos;historique des parties %1 est de nouveau enregistré&#x202f;; tous les coups joués entre-temps ont été conservés.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged. The game goes on; the next time Pentaro starts, every game that can still be read is kept in a new history and the damaged file is set aside.</source>
        <translation>L&apos;historique des parties %1 est endommagé. La partie continue&#x202f;; au prochain démarrage de Pentaro, toutes les parties encore lisibles seront reprises dans un nouvel historique et le fichier endommagé sera mis de côté.</translation>
    </message>
</context>
<context>
    <name>HistoryWindows</name>
    <message>
        <source>The scores and reviews cannot be shown: %1 The game goes on.</source>
        <translation>Les scores et les analyses ne peuvent pas être affichés&#x202f;: %1 La partie continue.</translation>
    </message>
    <message>
        <source>no games are kept in this run.</source>
        <translation>aucune partie n&apos;est conservée pendant cette session.</translation>
    </message>
    <message>
        <source>%1 is in none of %2.</source>
        <translation>%1 ne se trouve dans aucun de %2.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Meilleur jeu</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Place libre</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Une personne</translation>
    </message>
    <message>
        <source>Computer: %1 (averages %2)</source>
        <extracomment>%1 the level&apos;s name, %2 its average final score, a whole number</extracomment>
        <translation>Ordinateur&#x202f;: %1 (moyenne %2)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation>Nouveau &amp;match...</translation>
    </message>
</context>
<context>
    <name>history::MatchRecordsTable</name>
    <message>
        <source>Your &amp;matches</source>
        <translation>Vos &amp;matchs</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Vos matchs</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The columns of the matches: the person, the computer level played against (or every match), and how many of those matches were won</extracomment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Tous les matchs</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>How many of the matches were won: %1 won, %n played</extracomment>
        <translation>
            <numerusform>%1 sur %n</numerusform>
            <numerusform>%1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n won</source>
        <extracomment>Read to a screen reader: %1 matches won, %n played</extracomment>
        <translation>
            <numerusform>%1 sur %n gagné</numerusform>
            <numerusform>%1 sur %n gagnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::ReviewChart</name>
    <message>
        <source>Best play</source>
        <translation>Meilleur jeu</translation>
    </message>
    <message>
        <source>Small slip</source>
        <translation>Léger écart</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Serious mistake</source>
        <translation>Erreur grave</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final prévu</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Expected final score along the game</source>
        <translation>Score final prévu au fil de la partie</translation>
    </message>
    <message>
        <source>Expected final score %1 at the start, %2 at the end.</source>
        <translation>Score final prévu&#x202f;: %1 au départ, %2 à la fin.</translation>
    </message>
    <message numerus="yes">
        <source>%1 at choice %2.</source>
        <translation>
            <numerusform>%1 au choix %2.</numerusform>
            <numerusform>%1 aux choix %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Coup de veine</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Coup du sort</translation>
    </message>
</context>
<context>
    <name>history::ReviewPosition</name>
    <message>
        <source>Solid frame: the dice you rolled again (none: you stopped).</source>
        <translation>Cadre plein&#x202f;: les dés que vous avez relancés (aucun&#x202f;: vous vous êtes arrêté).</translation>
    </message>
    <message>
        <source>Solid frame: the dice you rolled again (%1).</source>
        <translation>Cadre plein&#x202f;: les dés que vous avez relancés (%1).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (none: it stops).</source>
        <translation>Cadre pointillé&#x202f;: les dés que le meilleur jeu relancerait (aucun&#x202f;: il s’arrête).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (%1).</source>
        <translation>Cadre pointillé&#x202f;: les dés que le meilleur jeu relancerait (%1).</translation>
    </message>
    <message>
        <source>On the sheet, solid frame: your choice (%1); dashed frame: best play&apos;s (%2); double frame: both.</source>
        <translation>Sur la feuille, cadre plein&#x202f;: votre choix (%1)&#x202f;; cadre pointillé&#x202f;: celui du meilleur jeu (%2)&#x202f;; cadre double&#x202f;: les deux.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: what do you choose?</source>
        <translation>Tour %1, %2 lancer&#x202f;: que choisissez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>Tick the dice to roll again (none to stop and score), then press Choose.</source>
        <translation>Cochez les dés à relancer (aucun pour vous arrêter et marquer), puis appuyez sur Choisir.</translation>
    </message>
    <message>
        <source>Pick the category to score, then press Choose.</source>
        <translation>Choisissez la case où marquer, puis appuyez sur Choisir.</translation>
    </message>
    <message>
        <source>This time you chose %1: best play.</source>
        <translation>Cette fois, vous avez choisi %1&#x202f;: le meilleur jeu.</translation>
    </message>
    <message>
        <source>This time you chose %1: it costs %2 (%3).</source>
        <translation>Cette fois, vous avez choisi %1&#x202f;: cela coûte %2 (%3).</translation>
    </message>
    <message>
        <source>In the game you chose %1, which cost %2; best play is %3.</source>
        <translation>Dans la partie, vous aviez choisi %1, qui a coûté %2&#x202f;; le meilleur jeu est %3.</translation>
    </message>
</context>
<context>
    <name>history::ReviewWindow</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>s&apos;arrêter</translation>
    </message>
    <message>
        <source>roll %1 again</source>
        <translation>relancer %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Meilleur jeu</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Final score:</source>
        <translation>Score final&#x202f;:</translation>
    </message>
    <message>
        <source>Best play expected at the start:</source>
        <translation>Prévision du meilleur jeu au départ&#x202f;:</translation>
    </message>
    <message>
        <source>Your choices cost:</source>
        <translation>Vos choix ont coûté&#x202f;:</translation>
    </message>
    <message>
        <source>Luck of the dice:</source>
        <translation>Hasard des dés&#x202f;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#x202f;:</translation>
    </message>
    <message>
        <source>What the classes and the luck mean</source>
        <translation>Ce que signifient les classes et le hasard</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calcul du meilleur jeu...</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Points to come</source>
        <translation>Points à venir</translation>
    </message>
    <message>
        <source>%1 = %2 expected − %3 cost %4 luck</source>
        <translation>%1 = %2 prévus − %3 coût %4 hasard</translation>
    </message>
    <message>
        <source>No choices were made in this game.</source>
        <translation>Aucun choix n&apos;a été fait dans cette partie.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: you chose %3</source>
        <translation>Tour %1, %2 lancer&#x202f;: votre choix&#x202f;: %3</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Final score %1. %2. %3.</source>
        <translation>Score final %1. %2. %3.</translation>
    </message>
    <message>
        <source>Each choice is measured against best play by what it costs in expected final score.</source>
        <translation>Chaque choix est mesuré par rapport au meilleur jeu, par ce qu&apos;il coûte en score final prévu.</translation>
    </message>
    <message numerus="yes">
        <source>Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).</source>
        <translation>
            <numerusform>Meilleur jeu&#x202f;: moins de %1 point (deux choix aussi bons diffèrent de l&apos;arrondi de la table).</numerusform>
            <numerusform>Meilleur jeu&#x202f;: moins de %1 points (deux choix aussi bons diffèrent de l&apos;arrondi de la table).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Small slip: under %1 points (the coach lets these pass).</source>
        <translation>
            <numerusform>Léger écart&#x202f;: moins de %1 point (le conseiller les laisse passer).</numerusform>
            <numerusform>Léger écart&#x202f;: moins de %1 points (le conseiller les laisse passer).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mistake: under %1 points.</source>
        <translation>
            <numerusform>Erreur&#x202f;: moins de %1 point.</numerusform>
            <numerusform>Erreur&#x202f;: moins de %1 points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Serious mistake: %1 points or more.</source>
        <translation>
            <numerusform>Erreur grave&#x202f;: %1 point ou plus.</numerusform>
            <numerusform>Erreur grave&#x202f;: %1 points ou plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond best play&apos;s expectation, so that the final score = expected at the start - the choices&apos; cost + luck.</source>
        <translation>Hasard&#x202f;: ce que les dés ont donné au-delà des prévisions du meilleur jeu, de sorte que score final = prévu au départ - coût des choix + hasard.</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Relancer le dé %1</translation>
    </message>
    <message>
        <source>Category to score</source>
        <translation>Case où marquer</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>your choice and best play&apos;s</source>
        <translation>votre choix et celui du meilleur jeu</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>votre choix</translation>
    </message>
    <message>
        <source>best play&apos;s choice</source>
        <translation>le choix du meilleur jeu</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>En progrès</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <translation>Lancer très favorable</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <translation>Lancer très défavorable</translation>
    </message>
    <message>
        <source>luck %1</source>
        <translation>hasard %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skill: the points of expected final score your choices lost, per choice that was yours to make (a forced one, where every choice open was worth the same, is left out); best play loses none.</source>
        <translation>Niveau&#x202f;: les points de score final prévu que vos choix ont perdus, par choix qui vous revenait (un choix imposé, où toutes les options ouvertes valaient autant, n’est pas compté)&#x202f;; le meilleur jeu n’en perd aucun.</translation>
    </message>
    <message>
        <source>%1: every choice at best play.</source>
        <translation>%1&#x202f;: chaque choix au meilleur jeu.</translation>
    </message>
    <message>
        <source>%1: %2 a choice or more.</source>
        <translation>%1&#x202f;: %2 par choix ou plus.</translation>
    </message>
    <message>
        <source>%1: under %2 a choice.</source>
        <translation>%1&#x202f;: moins de %2 par choix.</translation>
    </message>
    <message>
        <source>%1 lost per choice, %2 at best play</source>
        <translation>%1 perdus par choix, %2 au meilleur jeu</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Forced:</source>
        <translation>Imposés&#x202f;:</translation>
    </message>
    <message>
        <source>Choices where every choice open was worth the same: counted in no class and left out of the skill figure</source>
        <translation>Choix où toutes les options ouvertes valaient autant&#x202f;: comptés dans aucune classe et laissés hors du niveau</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Niveau&#x202f;:</translation>
    </message>
    <message>
        <source>Lost per choice:</source>
        <translation>Perte par choix&#x202f;:</translation>
    </message>
    <message>
        <source>At best play:</source>
        <translation>Au meilleur jeu&#x202f;:</translation>
    </message>
    <message>
        <source>Dice to roll again:</source>
        <translation>Dés à relancer&#x202f;:</translation>
    </message>
    <message>
        <source>Category to score:</source>
        <translation>Case où marquer&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Previous mistake</source>
        <translation>Erreur &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>Erreur &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>The position with the choices hidden: choose again and see what it costs</source>
        <translation>La position, les choix cachés&#x202f;: choisissez à nouveau et voyez ce que cela coûte</translation>
    </message>
    <message>
        <source>Play &amp;from here</source>
        <translation>&amp;Jouer à partir d’ici</translation>
    </message>
    <message>
        <source>A practice game from this position, on the game&apos;s screens</source>
        <translation>Une partie d’entraînement à partir de cette position, sur les écrans du jeu</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>imposé</translation>
    </message>
    <message>
        <source>Every choice open was worth the same: no choice to judge</source>
        <translation>Toutes les options ouvertes valaient autant&#x202f;: aucun choix à juger</translation>
    </message>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Le meilleur jeu prévoit encore %1 point</numerusform>
            <numerusform>Le meilleur jeu prévoit encore %1 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::StatisticsWindow</name>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Votre moyenne</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Score médian</translation>
    </message>
    <message>
        <source>Best play averages</source>
        <translation>Moyenne du meilleur jeu</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Your ten best games</source>
        <translation>Vos dix meilleures parties</translation>
    </message>
    <message>
        <source>Choose a game and press Review to see each of its choices beside what best play would have done.</source>
        <translation>Choisissez une partie et appuyez sur Analyser pour voir chacun de vos choix à côté de ce qu&apos;aurait fait le meilleur jeu.</translation>
    </message>
    <message>
        <source>Your final scores, game by game</source>
        <translation>Vos scores finaux, partie par partie</translation>
    </message>
    <message>
        <source>How your final scores are spread</source>
        <translation>Répartition de vos scores finaux</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aucune partie terminée pour l&apos;instant</translation>
    </message>
    <message>
        <source>The game history cannot be read</source>
        <translation>L&apos;historique des parties ne peut pas être lu</translation>
    </message>
    <message>
        <source>A finished game</source>
        <translation>Une partie terminée</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Moyenne du meilleur jeu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Final score (each bar from the score shown, %1 wide)</source>
        <translation>Score final (chaque barre part du score indiqué, largeur %1)</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calcul du meilleur jeu...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last: %1.</source>
        <translation>
            <numerusform>%n partie terminée&#x202f;: %1.</numerusform>
            <numerusform>%n parties terminées, de la première à la dernière&#x202f;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games from %1 to %2</source>
        <translation>
            <numerusform>%n partie de %1 à %2</numerusform>
            <numerusform>%n parties de %1 à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no choice</source>
        <translation>aucun choix</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not worked out yet</source>
        <translation>pas encore calculé</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Your skill</source>
        <translation>Votre niveau</translation>
    </message>
    <message>
        <source>Points lost to best play per choice, over the games whose skill is worked out, and the band of that figure</source>
        <translation>Points perdus par rapport au meilleur jeu par choix, sur les parties dont le niveau est calculé, et la tranche de ce chiffre</translation>
    </message>
    <message>
        <source>Your skill, game by game</source>
        <translation>Votre niveau, partie par partie</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Toutes vos parties</translation>
    </message>
    <message>
        <source>Review &amp;This Game</source>
        <translation>Analyser cette &amp;partie</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last, as averages of %1 games: %2.</source>
        <translation>
            <numerusform>%n partie terminée&#x202f;: %2.</numerusform>
            <numerusform>%n parties terminées, de la première à la dernière, en moyennes de %1 parties&#x202f;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Games whose skill is still being worked out: %n</source>
        <translation>
            <numerusform>Niveau encore en cours de calcul pour %n partie</numerusform>
            <numerusform>Niveau encore en cours de calcul pour %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>A game&apos;s skill</source>
        <translation>Niveau d’une partie</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Moyenne mobile</translation>
    </message>
    <message>
        <source>Points lost per choice</source>
        <translation>Points perdus par choix</translation>
    </message>
    <message numerus="yes">
        <source>The average of %n games</source>
        <translation>
            <numerusform>La moyenne de %n partie</numerusform>
            <numerusform>La moyenne de %n parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n games</source>
        <translation>
            <numerusform>Moyenne de la dernière partie</numerusform>
            <numerusform>Moyenne des %n dernières parties</numerusform>
        </translation>
    </message>
    <message>
        <source>No game&apos;s skill is worked out yet.</source>
        <translation>Le niveau d’aucune partie n’est encore calculé.</translation>
    </message>
    <message>
        <source>Points lost per choice: %1 in your latest game, %2 on average over your latest ones, %3 over all your games.</source>
        <translation>Points perdus par choix&#x202f;: %1 dans votre dernière partie, %2 en moyenne sur les dernières, %3 sur toutes vos parties.</translation>
    </message>
</context>
<context>
    <name>screens::Coach</name>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Le meilleur jeu prévoit encore %1 point</numerusform>
            <numerusform>Le meilleur jeu prévoit encore %1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1, %2. </source>
        <translation>Le mieux&#x202f;: %1, %2. </translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calcul du meilleur jeu...</translation>
    </message>
    <message>
        <source>No die ticked: best play scores the roll as it stands.</source>
        <translation>Aucun dé coché&#x202f;: le meilleur jeu marque le lancer tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 ticked to roll again.</source>
        <translation>
            <numerusform>Dé %1 coché pour être relancé.</numerusform>
            <numerusform>Dés %1 cochés pour être relancés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopping here cost about %1 points</source>
        <translation>
            <numerusform>S&apos;arrêter ici a coûté environ %1 point</numerusform>
            <numerusform>S&apos;arrêter ici a coûté environ %1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rolling those dice again cost about %1 points</source>
        <translation>
            <numerusform>Relancer ces dés a coûté environ %1 point</numerusform>
            <numerusform>Relancer ces dés a coûté environ %1 points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scoring %1 cost about %2 points</source>
        <translation>
            <numerusform>Marquer en %1 a coûté environ %2 point</numerusform>
            <numerusform>Marquer en %1 a coûté environ %2 points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::GameOverScreen</name>
    <message>
        <source>Your final score was %1</source>
        <translation>Votre score final&#x202f;: %1</translation>
    </message>
    <message>
        <source>A practice game: it counts in none of your scores.</source>
        <translation>Une partie d’entraînement&#x202f;: elle ne compte dans aucun de vos scores.</translation>
    </message>
</context>
<context>
    <name>screens::MatchPlay</name>
    <message>
        <source>%1 (the computer) plays</source>
        <extracomment>The window&apos;s caption in a match: %1 the player&apos;s name</extracomment>
        <translation>%1 (l’ordinateur) joue</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>The computer, %1, plays its turn %2 of 13.</source>
        <extracomment>%1 the player&apos;s name, %2 the turn (1 to 13)</extracomment>
        <translation>L’ordinateur (%1) joue son tour %2 sur 13.</translation>
    </message>
    <message>
        <source>%1, it is your turn %2 of 13.</source>
        <translation>%1, à vous&#x202f;: tour %2 sur 13.</translation>
    </message>
    <message>
        <source>It rolled %1.</source>
        <translation>Il a lancé %1.</translation>
    </message>
    <message>
        <source>It ticks die %1.</source>
        <translation>Il coche le dé %1.</translation>
    </message>
    <message>
        <source>It unticks die %1.</source>
        <translation>Il décoche le dé %1.</translation>
    </message>
    <message>
        <source>It rolled dice %1 again: %2.</source>
        <extracomment>%1 the dice rolled again (&quot;1, 4&quot;), %2 the five faces after it</extracomment>
        <translation>Il a relancé les dés %1&#x202f;: %2.</translation>
    </message>
    <message>
        <source>It scores its roll: %1.</source>
        <translation>Il marque son lancer&#x202f;: %1.</translation>
    </message>
    <message>
        <source>It means to score in %1.</source>
        <translation>Il choisit la case %1.</translation>
    </message>
    <message numerus="yes">
        <source>It scored %n point(s) in %1.</source>
        <extracomment>%1 the category&apos;s name</extracomment>
        <translation>
            <numerusform>Il a marqué %n point dans la case %1.</numerusform>
            <numerusform>Il a marqué %n points dans la case %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3 points after %n turn(s)</source>
        <extracomment>%1 the rank, %2 the player&apos;s name, %3 the total, %4 turns played</extracomment>
        <translation>
            <numerusform>%1. %2&#x202f;: %3 points après %n tour</numerusform>
            <numerusform>%1. %2&#x202f;: %3 points après %n tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match with %n point(s).</source>
        <extracomment>%1 the winner&apos;s name</extracomment>
        <translation>
            <numerusform>%1 remporte le match avec %n point.</numerusform>
            <numerusform>%1 remporte le match avec %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 share the win with %n point(s).</source>
        <extracomment>%1 the winners&apos; names, as a list</extracomment>
        <translation>
            <numerusform>%1 se partagent la victoire avec %n point.</numerusform>
            <numerusform>%1 se partagent la victoire avec %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: your choices cost you %n point(s) (the review reckons %2 on average).</source>
        <extracomment>%1 best play&apos;s final score, %2 the review&apos;s average cost, in points</extracomment>
        <translation>
            <numerusform>Sur les mêmes dés, le meilleur jeu a marqué %1&#x202f;: vos choix vous ont coûté %n point (l’analyse l’estime à %2 en moyenne).</numerusform>
            <numerusform>Sur les mêmes dés, le meilleur jeu a marqué %1&#x202f;: vos choix vous ont coûté %n points (l’analyse l’estime à %2 en moyenne).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: you beat it by %n point(s).</source>
        <extracomment>%1 best play&apos;s final score</extracomment>
        <translation>
            <numerusform>Sur les mêmes dés, le meilleur jeu a marqué %1&#x202f;: vous l’avez battu de %n point.</numerusform>
            <numerusform>Sur les mêmes dés, le meilleur jeu a marqué %1&#x202f;: vous l’avez battu de %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::MatchSetupWindow</name>
    <message>
        <source>Every seat&apos;s turn draws the same dice: whoever chooses alike sees alike</source>
        <translation>Chaque place reçoit les mêmes dés à chaque tour&#x202f;: qui choisit pareil voit pareil</translation>
    </message>
    <message>
        <source>Name of the person at seat %1</source>
        <translation>Nom de la personne à la place %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>A match is for two to six players.</source>
        <translation>Un match se joue de deux à six joueurs.</translation>
    </message>
    <message>
        <source>Please give every person a name.</source>
        <translation>Veuillez donner un nom à chaque personne.</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Place %1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>screens::RollScreen</name>
    <message>
        <source>F1 ticks the dice that best play rolls again</source>
        <translation>F1 coche les dés que le meilleur jeu relance</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Relancer le dé %1</translation>
    </message>
    <message>
        <source>Either change one or more dice or Score your Roll.</source>
        <translation>Choisissez des dés à relancer ou marquez votre lancer.</translation>
    </message>
</context>
<context>
    <name>screens::ScoreSheetScreen</name>
    <message>
        <source>Category number to score</source>
        <translation>Numéro de la case à marquer</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>F1 puts best play&apos;s category in the box</source>
        <translation>F1 met la case du meilleur jeu dans la liste</translation>
    </message>
    <message>
        <source>Please score your roll.</source>
        <translation>Veuillez marquer votre lancer.</translation>
    </message>
    <message>
        <source>That category already holds a score.</source>
        <translation>Cette case est déjà remplie.</translation>
    </message>
    <message>
        <source>Type the number of a category, 1 to 13.</source>
        <translation>Tapez le numéro d&apos;une case, de 1 à 13.</translation>
    </message>
</context>
<context>
    <name>screens::SpokenNews</name>
    <message>
        <source>Dice: %1.</source>
        <translation>Dés&#x202f;: %1.</translation>
    </message>
    <message>
        <source>No die changed.</source>
        <translation>Aucun dé n&apos;a changé.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 changed.</source>
        <translation>
            <numerusform>Le dé %1 a changé.</numerusform>
            <numerusform>Les dés %1 ont changé.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Grand total %3.</source>
        <translation>%1&#x202f;: %2. Total général %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <translation>Total général %1.</translation>
    </message>
    <message>
        <source>Scored: %1.</source>
        <translation>Marqué&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libre&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 more</source>
        <translation>%1, %2&#x202f;: %3 de plus</translation>
    </message>
    <message>
        <source>%1, %2: filled</source>
        <translation>%1, %2&#x202f;: déjà rempli</translation>
    </message>
</context>
<context>
    <name>screens::StandingsWindow</name>
    <message>
        <source>Review %1&apos;s game</source>
        <translation>Analyser la partie de %1</translation>
    </message>
    <message>
        <source>The match is under way.</source>
        <translation>Le match est en cours.</translation>
    </message>
    <message>
        <source>%1 won the match.</source>
        <translation>%1 a remporté le match.</translation>
    </message>
    <message>
        <source>%1 share the win.</source>
        <translation>%1 se partagent la victoire.</translation>
    </message>
    <message>
        <source>Review &amp;%1</source>
        <extracomment>%1 the row&apos;s number, 1 to 6, the access key</extracomment>
        <translation>Analyser &amp;%1</translation>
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
        <translation>Pentaro, un jeu de cinq dés pour le bureau.
Lancez cinq dés, relancez-en autant que vous voulez deux fois, et marquez le
lancer dans l&apos;une des treize cases jusqu&apos;à ce que la feuille soit pleine.
Les options standard de Qt fonctionnent aussi&#x202f;; les plus utiles sont listées
ci-dessous, et la page de manuel pentaro(6) donne les autres.</translation>
    </message>
    <message>
        <source>Qt: the window system to use, such as xcb.</source>
        <translation>Qt&#x202f;: le système de fenêtres à utiliser, par exemple xcb.</translation>
    </message>
    <message>
        <source>Qt: the X display to open instead of $DISPLAY.</source>
        <translation>Qt&#x202f;: l&apos;affichage X à ouvrir au lieu de $DISPLAY.</translation>
    </message>
    <message>
        <source>Qt: the look of the controls, such as Fusion.</source>
        <translation>Qt&#x202f;: l&apos;apparence des contrôles, par exemple Fusion.</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt&#x202f;: dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#x202f;: %2
Essayez «&#x202f;%1 --help&#x202f;» pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et se termine.</translation>
    </message>
    <message>
        <source>Qt takes &apos;%1 %2&apos;, not &apos;%3&apos;.</source>
        <translation>Qt accepte «&#x202f;%1 %2&#x202f;», pas «&#x202f;%3&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; Pentaro takes no files.</source>
        <translation>Argument inattendu «&#x202f;%1&#x202f;»&#x202f;; Pentaro n&apos;ouvre aucun fichier.</translation>
    </message>
    <message>
        <source>Qt&apos;s window system &apos;%1&apos; does not start</source>
        <translation>le système de fenêtres «&#x202f;%1&#x202f;» de Qt ne démarre pas</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the X server at %1 does not answer</source>
        <translation>le serveur X %1 ne répond pas</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%2); Pentaro needs a graphical desktop.</source>
        <translation>%1&#x202f;: impossible d&apos;ouvrir un affichage (%2)&#x202f;; Pentaro a besoin d&apos;un bureau graphique.</translation>
    </message>
</context>
</TS>
