<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Captions</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About Pentaro</source>
        <translation>Acerca de Pentaro</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Creado por:</translation>
    </message>
    <message>
        <source>Ver. 3.0 </source>
        <translation>Ver. 3.0 </translation>
    </message>
    <message>
        <source>Created: April 12, 1997</source>
        <translation>Creado: 12 de abril de 1997</translation>
    </message>
    <message>
        <source>Pentaro background</source>
        <translation>Fondo de Pentaro</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Se acabó</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Se acabó</translation>
    </message>
    <message>
        <source>Your final score was</source>
        <translation>Tu puntuación final:</translation>
    </message>
    <message>
        <source>How Did I Play?</source>
        <translation>¿Cómo he jugado?</translation>
    </message>
    <message>
        <source>What dice are you going to roll again???</source>
        <translation>¿Qué dados vas a volver a tirar?</translation>
    </message>
    <message>
        <source>First roll</source>
        <translation>Primera tirada</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>First Roll</source>
        <translation>1.ª tirada</translation>
    </message>
    <message>
        <source>Second roll</source>
        <translation>Segunda tirada</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Second Roll</source>
        <translation>2.ª tirada</translation>
    </message>
    <message>
        <source>Score Sheet</source>
        <translation>Hoja de puntos</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Hoja de puntos</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <translation>PARTE SUPERIOR</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total superior</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <translation>PARTE INFERIOR</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total inferior</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>TOTAL GENERAL</translation>
    </message>
    <message>
        <source>Where do you want to score your roll???</source>
        <translation>¿Dónde quieres anotar tu tirada?</translation>
    </message>
    <message>
        <source>Pentaro Scores</source>
        <translation>Puntuaciones de Pentaro</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Otra partida</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>&amp;Roll Again</source>
        <translation>&amp;Volver a tirar</translation>
    </message>
    <message>
        <source>&amp;View Scorecard</source>
        <translation>Ver la &amp;hoja</translation>
    </message>
    <message>
        <source>S&amp;core Your Roll</source>
        <translation>A&amp;notar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Go to the Game</source>
        <translation>&amp;Ir al juego</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nueva competición</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Quién juega</translation>
    </message>
    <message>
        <source>A person&apos;s name</source>
        <translation>Nombre de la persona</translation>
    </message>
    <message>
        <source>Same &amp;dice for everyone</source>
        <translation>Los mismos &amp;dados para todos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>S&amp;tandings</source>
        <translation>C&amp;lasificación</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Suma libre</translation>
    </message>
</context>
<context>
    <name>DieFaces</name>
    <message>
        <source>Die %1: not rolled</source>
        <translation>Dado %1: sin tirar</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
</context>
<context>
    <name>GameStore</name>
    <message>
        <source>No file was named for the game history; games will not be saved.</source>
        <translation>No se indicó ningún archivo para el historial de partidas; las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in %1: it is a folder, not a file. Games will not be saved.</source>
        <translation>El historial de partidas no puede estar en %1: es una carpeta, no un archivo. Las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The folder %1 for the game history cannot be made; games will not be saved.</source>
        <translation>No se puede crear la carpeta %1 del historial de partidas; las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be marked as in use (%2 cannot be written); past games can be seen, but games will not be saved.</source>
        <translation>El historial de partidas %1 no se puede marcar como en uso (no se puede escribir en %2); se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written (the file or its folder is read-only); past games can be seen, but games will not be saved.</source>
        <translation>No se puede escribir en el historial de partidas %1 (el archivo o su carpeta son de solo lectura); se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be opened (%2); games will not be saved.</source>
        <translation>No se puede abrir el historial de partidas %1 (%2); las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; games will not be saved.</source>
        <translation>El historial de partidas %1 está ocupado por otro programa; las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read (%2); games will not be saved.</source>
        <translation>No se puede leer el historial de partidas %1 (%2); las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 was written by a newer Pentaro; past games can be seen, but games will not be saved.</source>
        <translation>El historial de partidas %1 fue escrito por una versión más reciente de Pentaro; se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program; past games can be seen, but games will not be saved.</source>
        <translation>El historial de partidas %1 está ocupado por otro programa; se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full; games will not be saved.</source>
        <translation>El disco que contiene el historial de partidas %1 está lleno; las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written; past games can be seen, but games will not be saved.</source>
        <translation>No se puede escribir en el historial de partidas %1; se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be prepared (%2); games will not be saved.</source>
        <translation>No se puede preparar el historial de partidas %1 (%2); las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged and cannot be set aside; games will not be saved.</source>
        <translation>El historial de partidas %1 está dañado y no se puede apartar; las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2 and a new history has been started.</source>
        <translation>El historial de partidas %1 estaba dañado; se conserva como %2 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 is in none of %2. The game goes on, but it is not being saved.</source>
        <translation>No se puede llevar el historial de partidas: %1 no está en ninguna de %2. La partida sigue, pero no se está guardando.</translation>
    </message>
    <message>
        <source>The game history cannot be kept: %1 could not be loaded (%2). The game goes on, but it is not being saved.</source>
        <translation>No se puede llevar el historial de partidas: no se pudo cargar %1 (%2). La partida sigue, pero no se está guardando.</translation>
    </message>
    <message>
        <source>The game history %1 could not be read (%2); past games cannot be shown or brought back.</source>
        <translation>No se pudo leer el historial de partidas %1 (%2); las partidas anteriores no se pueden ver ni retomar.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its permissions do not allow it. Past games cannot be shown, and games will not be saved.</source>
        <translation>No se puede leer el historial de partidas %1: sus permisos no lo permiten. No se pueden mostrar las partidas anteriores y las partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be written: %2 beside it is read-only. Past games can be seen, but games will not be saved.</source>
        <translation>No se puede escribir en el historial de partidas %1: %2, a su lado, es de solo lectura. Se pueden ver las partidas anteriores, pero las partidas nuevas no se guardarán.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged; it is kept as %2. A new history holds every game that could still be read: %3 kept, %4 could not be read.</source>
        <translation>El historial de partidas %1 estaba dañado; se conserva como %2. Un historial nuevo guarda todas las partidas que aún se podían leer: %3 conservadas, %4 ilegibles.</translation>
    </message>
    <message>
        <source>A game in the game history %1 could not be read: its entries hold values that no game has. It is left out.</source>
        <translation>No se pudo leer una partida del historial de partidas %1: sus entradas contienen valores que ninguna partida puede tener. Se deja de lado.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program: a game left unfinished in it waits there for the next start.</source>
        <translation>El historial de partidas %1 está ocupado por otro programa: una partida que quedó sin terminar espera allí al próximo inicio.</translation>
    </message>
    <message>
        <source>The game history %1 is held by another program. The game goes on, and your moves are saved as soon as it is free.</source>
        <translation>El historial de partidas %1 está ocupado por otro programa. La partida sigue, y tus jugadas se guardarán en cuanto quede libre.</translation>
    </message>
    <message>
        <source>The disk holding the game history %1 is full. The game goes on, and your moves are saved as soon as there is room.</source>
        <translation>El disco que contiene el historial de partidas %1 está lleno. La partida sigue, y tus jugadas se guardarán en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>The game history %1 can no longer be written. The game goes on, and your moves are saved as soon as it can be written again.</source>
        <translation>Ya no se puede escribir en el historial de partidas %1. La partida sigue, y tus jugadas se guardarán en cuanto vuelva a ser posible.</translation>
    </message>
    <message>
        <source>The game could not be saved to %1. The game goes on, and saving is tried again every second.</source>
        <translation>No se pudo guardar la partida en %1. La partida sigue, y se vuelve a intentar guardar cada segundo.</translation>
    </message>
    <message>
        <source>The game history %1 is being saved again; every move made meanwhile has been kept.</source>
        <translation>El historial de partidas %1 vuelve a guardarse; se han conservado todas las jugadas hechas mientras tanto.</translation>
    </message>
    <message>
        <source>The game history %1 is damaged. The game goes on; the next time Pentaro starts, every game that can still be read is kept in a new history and the damaged file is set aside.</source>
        <translation>El historial de partidas %1 está dañado. La partida sigue; la próxima vez que se inicie Pentaro, todas las partidas que aún se puedan leer pasarán a un historial nuevo y el archivo dañado se apartará.</translation>
    </message>
</context>
<context>
    <name>HistoryWindows</name>
    <message>
        <source>The scores and reviews cannot be shown: %1 The game goes on.</source>
        <translation>No se pueden mostrar las puntuaciones ni los análisis: %1 La partida sigue.</translation>
    </message>
    <message>
        <source>no games are kept in this run.</source>
        <translation>en esta sesión no se guardan partidas.</translation>
    </message>
    <message>
        <source>%1 is in none of %2.</source>
        <translation>%1 no está en ninguna de %2.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>A person</source>
        <translation>Una persona</translation>
    </message>
    <message>
        <source>Computer: %1 (averages %2)</source>
        <extracomment>%1 the level&apos;s name, %2 its average final score, a whole number</extracomment>
        <translation>Ordenador: %1 (media de %2)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>New &amp;Match...</source>
        <translation>Nueva &amp;competición...</translation>
    </message>
</context>
<context>
    <name>history::MatchRecordsTable</name>
    <message>
        <source>Your &amp;matches</source>
        <translation>Tus &amp;competiciones</translation>
    </message>
    <message>
        <source>Your matches</source>
        <translation>Tus competiciones</translation>
    </message>
    <message>
        <source>Player</source>
        <extracomment>The columns of the matches: the person, the computer level played against (or every match), and how many of those matches were won</extracomment>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contra</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>All matches</source>
        <translation>Todas las competiciones</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>How many of the matches were won: %1 won, %n played</extracomment>
        <translation>
            <numerusform>%1 de %n</numerusform>
            <numerusform>%1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n won</source>
        <extracomment>Read to a screen reader: %1 matches won, %n played</extracomment>
        <translation>
            <numerusform>%1 de %n ganada</numerusform>
            <numerusform>%1 de %n ganadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::ReviewChart</name>
    <message>
        <source>Best play</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Small slip</source>
        <translation>Pequeño desliz</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Serious mistake</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Puntuación esperada</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Expected final score along the game</source>
        <translation>Puntuación final esperada a lo largo de la partida</translation>
    </message>
    <message>
        <source>Expected final score %1 at the start, %2 at the end.</source>
        <translation>Puntuación final esperada: %1 al inicio, %2 al final.</translation>
    </message>
    <message numerus="yes">
        <source>%1 at choice %2.</source>
        <translation>
            <numerusform>%1 en la decisión %2.</numerusform>
            <numerusform>%1 en las decisiones %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Gran suerte</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <extracomment>The chart&apos;s legend, one of five entries on a line: keep it short.</extracomment>
        <translation>Mala suerte</translation>
    </message>
</context>
<context>
    <name>history::ReviewPosition</name>
    <message>
        <source>Solid frame: the dice you rolled again (none: you stopped).</source>
        <translation>Marco continuo: los dados que volviste a tirar (ninguno: te plantaste).</translation>
    </message>
    <message>
        <source>Solid frame: the dice you rolled again (%1).</source>
        <translation>Marco continuo: los dados que volviste a tirar (%1).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (none: it stops).</source>
        <translation>Marco discontinuo: los dados que la mejor jugada volvería a tirar (ninguno: se planta).</translation>
    </message>
    <message>
        <source>Dashed frame: the dice best play would roll again (%1).</source>
        <translation>Marco discontinuo: los dados que la mejor jugada volvería a tirar (%1).</translation>
    </message>
    <message>
        <source>On the sheet, solid frame: your choice (%1); dashed frame: best play&apos;s (%2); double frame: both.</source>
        <translation>En la hoja, marco continuo: tu decisión (%1); marco discontinuo: la de la mejor jugada (%2); marco doble: ambas.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: what do you choose?</source>
        <translation>Turno %1, %2 tirada: ¿qué decides?</translation>
    </message>
    <message>
        <source>Tick the dice to roll again (none to stop and score), then press Choose.</source>
        <translation>Marca los dados que quieres volver a tirar (ninguno para plantarte y anotar) y pulsa Elegir.</translation>
    </message>
    <message>
        <source>Pick the category to score, then press Choose.</source>
        <translation>Escoge la casilla en la que anotar y pulsa Elegir.</translation>
    </message>
    <message>
        <source>This time you chose %1: best play.</source>
        <translation>Esta vez elegiste %1: la mejor jugada.</translation>
    </message>
    <message>
        <source>This time you chose %1: it costs %2 (%3).</source>
        <translation>Esta vez elegiste %1: cuesta %2 (%3).</translation>
    </message>
    <message>
        <source>In the game you chose %1, which cost %2; best play is %3.</source>
        <translation>En la partida elegiste %1, que costó %2; la mejor jugada es %3.</translation>
    </message>
</context>
<context>
    <name>history::ReviewWindow</name>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>roll %1 again</source>
        <translation>volver a tirar %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Tu decisión</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Final score:</source>
        <translation>Puntuación final:</translation>
    </message>
    <message>
        <source>Best play expected at the start:</source>
        <translation>Esperado al inicio:</translation>
    </message>
    <message>
        <source>Your choices cost:</source>
        <translation>Tus decisiones costaron:</translation>
    </message>
    <message>
        <source>Luck of the dice:</source>
        <translation>Suerte de los dados:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>What the classes and the luck mean</source>
        <translation>Qué significan las clases y la suerte</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calculando la mejor jugada...</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Points to come</source>
        <translation>Puntos por venir</translation>
    </message>
    <message>
        <source>%1 = %2 expected − %3 cost %4 luck</source>
        <translation>%1 = %2 esperados − %3 coste %4 suerte</translation>
    </message>
    <message>
        <source>No choices were made in this game.</source>
        <translation>En esta partida no se tomó ninguna decisión.</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll: you chose %3</source>
        <translation>Turno %1, %2 tirada – tu decisión: %3</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Final score %1. %2. %3.</source>
        <translation>Puntuación final %1. %2. %3.</translation>
    </message>
    <message>
        <source>Each choice is measured against best play by what it costs in expected final score.</source>
        <translation>Cada decisión se mide frente a la mejor jugada por lo que cuesta en puntuación final esperada.</translation>
    </message>
    <message numerus="yes">
        <source>Best play: under %1 points (two equally good choices differ by the table&apos;s rounding).</source>
        <translation>
            <numerusform>Mejor jugada: menos de %1 punto (dos decisiones igual de buenas difieren en el redondeo de la tabla).</numerusform>
            <numerusform>Mejor jugada: menos de %1 puntos (dos decisiones igual de buenas difieren en el redondeo de la tabla).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Small slip: under %1 points (the coach lets these pass).</source>
        <translation>
            <numerusform>Pequeño desliz: menos de %1 punto (el asesor los deja pasar).</numerusform>
            <numerusform>Pequeño desliz: menos de %1 puntos (el asesor los deja pasar).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mistake: under %1 points.</source>
        <translation>
            <numerusform>Error: menos de %1 punto.</numerusform>
            <numerusform>Error: menos de %1 puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Serious mistake: %1 points or more.</source>
        <translation>
            <numerusform>Error grave: %1 punto o más.</numerusform>
            <numerusform>Error grave: %1 puntos o más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond best play&apos;s expectation, so that the final score = expected at the start - the choices&apos; cost + luck.</source>
        <translation>Suerte: lo que dieron los dados más allá de lo esperado por la mejor jugada, de modo que puntuación final = esperada al inicio - coste de las decisiones + suerte.</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Volver a tirar el dado %1</translation>
    </message>
    <message>
        <source>Category to score</source>
        <translation>Casilla en la que anotar</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>your choice and best play&apos;s</source>
        <translation>tu decisión y la de la mejor jugada</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>tu decisión</translation>
    </message>
    <message>
        <source>best play&apos;s choice</source>
        <translation>la decisión de la mejor jugada</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfecto</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Very lucky roll</source>
        <translation>Tirada muy afortunada</translation>
    </message>
    <message>
        <source>Very unlucky roll</source>
        <translation>Tirada muy desafortunada</translation>
    </message>
    <message>
        <source>luck %1</source>
        <translation>suerte %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Skill: the points of expected final score your choices lost, per choice that was yours to make (a forced one, where every choice open was worth the same, is left out); best play loses none.</source>
        <translation>Nivel: los puntos de puntuación final esperada que perdieron tus decisiones, por cada decisión que era tuya (una forzada, en la que todas las opciones abiertas valían lo mismo, no cuenta); la mejor jugada no pierde ninguno.</translation>
    </message>
    <message>
        <source>%1: every choice at best play.</source>
        <translation>%1: cada decisión como la mejor jugada.</translation>
    </message>
    <message>
        <source>%1: %2 a choice or more.</source>
        <translation>%1: %2 por decisión o más.</translation>
    </message>
    <message>
        <source>%1: under %2 a choice.</source>
        <translation>%1: menos de %2 por decisión.</translation>
    </message>
    <message>
        <source>%1 lost per choice, %2 at best play</source>
        <translation>%1 perdidos por decisión, %2 como la mejor jugada</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Forced:</source>
        <translation>Forzadas:</translation>
    </message>
    <message>
        <source>Choices where every choice open was worth the same: counted in no class and left out of the skill figure</source>
        <translation>Decisiones en las que todas las opciones abiertas valían lo mismo: no cuentan en ninguna clase ni en el nivel</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Lost per choice:</source>
        <translation>Pérdida por decisión:</translation>
    </message>
    <message>
        <source>At best play:</source>
        <translation>Como la mejor jugada:</translation>
    </message>
    <message>
        <source>Dice to roll again:</source>
        <translation>Dados que volver a tirar:</translation>
    </message>
    <message>
        <source>Category to score:</source>
        <translation>Casilla en la que anotar:</translation>
    </message>
    <message>
        <source>&amp;Previous mistake</source>
        <translation>Error &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next mistake</source>
        <translation>Error &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>The position with the choices hidden: choose again and see what it costs</source>
        <translation>La posición con las decisiones ocultas: vuelve a elegir y mira lo que cuesta</translation>
    </message>
    <message>
        <source>Play &amp;from here</source>
        <translation>&amp;Jugar desde aquí</translation>
    </message>
    <message>
        <source>A practice game from this position, on the game&apos;s screens</source>
        <translation>Una partida de práctica desde esta posición, en las pantallas del juego</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forzada</translation>
    </message>
    <message>
        <source>Every choice open was worth the same: no choice to judge</source>
        <translation>Todas las opciones abiertas valían lo mismo: no hay decisión que juzgar</translation>
    </message>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Con la mejor jugada esperas %1 puntos más</numerusform>
            <numerusform>Con la mejor jugada esperas %1 puntos más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::StatisticsWindow</name>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Tu media</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Puntuación mediana</translation>
    </message>
    <message>
        <source>Best play averages</source>
        <translation>Media de la mejor jugada</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Your ten best games</source>
        <translation>Tus diez mejores partidas</translation>
    </message>
    <message>
        <source>Choose a game and press Review to see each of its choices beside what best play would have done.</source>
        <translation>Elige una partida y pulsa Analizar para ver cada decisión junto a lo que habría hecho la mejor jugada.</translation>
    </message>
    <message>
        <source>Your final scores, game by game</source>
        <translation>Tus puntuaciones finales, partida a partida</translation>
    </message>
    <message>
        <source>How your final scores are spread</source>
        <translation>Cómo se reparten tus puntuaciones finales</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aún no hay partidas terminadas</translation>
    </message>
    <message>
        <source>The game history cannot be read</source>
        <translation>No se puede leer el historial de partidas</translation>
    </message>
    <message>
        <source>A finished game</source>
        <translation>Una partida terminada</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Media de la mejor jugada</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Final score (each bar from the score shown, %1 wide)</source>
        <translation>Puntuación final (cada barra desde la indicada, de %1 de ancho)</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calculando la mejor jugada...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last: %1.</source>
        <translation>
            <numerusform>%n partida terminada: %1.</numerusform>
            <numerusform>%n partidas terminadas, de la primera a la última: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games from %1 to %2</source>
        <translation>
            <numerusform>%n partida de %1 a %2</numerusform>
            <numerusform>%n partidas de %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no choice</source>
        <translation>sin decisiones</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>not worked out yet</source>
        <translation>aún sin calcular</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Your skill</source>
        <translation>Tu nivel</translation>
    </message>
    <message>
        <source>Points lost to best play per choice, over the games whose skill is worked out, and the band of that figure</source>
        <translation>Puntos perdidos frente a la mejor jugada por decisión, en las partidas cuyo nivel está calculado, y la franja de esa cifra</translation>
    </message>
    <message>
        <source>Your skill, game by game</source>
        <translation>Tu nivel, partida a partida</translation>
    </message>
    <message>
        <source>All your games</source>
        <translation>Todas tus partidas</translation>
    </message>
    <message>
        <source>Review &amp;This Game</source>
        <translation>Analizar esta &amp;partida</translation>
    </message>
    <message numerus="yes">
        <source>%n finished games, from the first to the last, as averages of %1 games: %2.</source>
        <translation>
            <numerusform>%n partida terminada: %2.</numerusform>
            <numerusform>%n partidas terminadas, de la primera a la última, en medias de %1 partidas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Games whose skill is still being worked out: %n</source>
        <translation>
            <numerusform>Aún se calcula el nivel de %n partida</numerusform>
            <numerusform>Aún se calcula el nivel de %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>A game&apos;s skill</source>
        <translation>Nivel de una partida</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Media móvil</translation>
    </message>
    <message>
        <source>Points lost per choice</source>
        <translation>Puntos perdidos por decisión</translation>
    </message>
    <message numerus="yes">
        <source>The average of %n games</source>
        <translation>
            <numerusform>La media de %n partida</numerusform>
            <numerusform>La media de %n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %n games</source>
        <translation>
            <numerusform>Media de la última partida</numerusform>
            <numerusform>Media de las últimas %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>No game&apos;s skill is worked out yet.</source>
        <translation>Aún no se ha calculado el nivel de ninguna partida.</translation>
    </message>
    <message>
        <source>Points lost per choice: %1 in your latest game, %2 on average over your latest ones, %3 over all your games.</source>
        <translation>Puntos perdidos por decisión: %1 en tu última partida, %2 de media en las últimas, %3 en todas tus partidas.</translation>
    </message>
</context>
<context>
    <name>screens::Coach</name>
    <message numerus="yes">
        <source>Best play expects %1 more points from here</source>
        <translation>
            <numerusform>Con la mejor jugada esperas %1 puntos más</numerusform>
            <numerusform>Con la mejor jugada esperas %1 puntos más</numerusform>
        </translation>
    </message>
    <message>
        <source>Best: %1, %2. </source>
        <translation>Lo mejor: %1, %2. </translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calculando la mejor jugada...</translation>
    </message>
    <message>
        <source>No die ticked: best play scores the roll as it stands.</source>
        <translation>Ningún dado marcado: la mejor jugada anota la tirada tal como está.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 ticked to roll again.</source>
        <translation>
            <numerusform>Dado %1 marcado para volver a tirar.</numerusform>
            <numerusform>Dados %1 marcados para volver a tirar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopping here cost about %1 points</source>
        <translation>
            <numerusform>Plantarse aquí costó unos %1 puntos</numerusform>
            <numerusform>Plantarse aquí costó unos %1 puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rolling those dice again cost about %1 points</source>
        <translation>
            <numerusform>Volver a tirar esos dados costó unos %1 puntos</numerusform>
            <numerusform>Volver a tirar esos dados costó unos %1 puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scoring %1 cost about %2 points</source>
        <translation>
            <numerusform>Anotar en %1 costó unos %2 puntos</numerusform>
            <numerusform>Anotar en %1 costó unos %2 puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::GameOverScreen</name>
    <message>
        <source>Your final score was %1</source>
        <translation>Tu puntuación final: %1</translation>
    </message>
    <message>
        <source>A practice game: it counts in none of your scores.</source>
        <translation>Una partida de práctica: no cuenta en ninguna de tus puntuaciones.</translation>
    </message>
</context>
<context>
    <name>screens::MatchPlay</name>
    <message>
        <source>%1 (the computer) plays</source>
        <extracomment>The window&apos;s caption in a match: %1 the player&apos;s name</extracomment>
        <translation>Juega %1 (el ordenador)</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>The computer, %1, plays its turn %2 of 13.</source>
        <extracomment>%1 the player&apos;s name, %2 the turn (1 to 13)</extracomment>
        <translation>El ordenador (%1) juega su turno %2 de 13.</translation>
    </message>
    <message>
        <source>%1, it is your turn %2 of 13.</source>
        <translation>%1, te toca: turno %2 de 13.</translation>
    </message>
    <message>
        <source>It rolled %1.</source>
        <translation>Ha sacado %1.</translation>
    </message>
    <message>
        <source>It ticks die %1.</source>
        <translation>Marca el dado %1.</translation>
    </message>
    <message>
        <source>It unticks die %1.</source>
        <translation>Desmarca el dado %1.</translation>
    </message>
    <message>
        <source>It rolled dice %1 again: %2.</source>
        <extracomment>%1 the dice rolled again (&quot;1, 4&quot;), %2 the five faces after it</extracomment>
        <translation>Ha vuelto a tirar los dados %1: %2.</translation>
    </message>
    <message>
        <source>It scores its roll: %1.</source>
        <translation>Anota su tirada: %1.</translation>
    </message>
    <message>
        <source>It means to score in %1.</source>
        <translation>Va a anotar en %1.</translation>
    </message>
    <message numerus="yes">
        <source>It scored %n point(s) in %1.</source>
        <extracomment>%1 the category&apos;s name</extracomment>
        <translation>
            <numerusform>Ha anotado %n punto en %1.</numerusform>
            <numerusform>Ha anotado %n puntos en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3 points after %n turn(s)</source>
        <extracomment>%1 the rank, %2 the player&apos;s name, %3 the total, %4 turns played</extracomment>
        <translation>
            <numerusform>%1. %2: %3 puntos tras %n turno</numerusform>
            <numerusform>%1. %2: %3 puntos tras %n turnos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match with %n point(s).</source>
        <extracomment>%1 the winner&apos;s name</extracomment>
        <translation>
            <numerusform>%1 gana la competición con %n punto.</numerusform>
            <numerusform>%1 gana la competición con %n puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 share the win with %n point(s).</source>
        <extracomment>%1 the winners&apos; names, as a list</extracomment>
        <translation>
            <numerusform>%1 comparten la victoria con %n punto.</numerusform>
            <numerusform>%1 comparten la victoria con %n puntos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: your choices cost you %n point(s) (the review reckons %2 on average).</source>
        <extracomment>%1 best play&apos;s final score, %2 the review&apos;s average cost, in points</extracomment>
        <translation>
            <numerusform>Con los mismos dados, la mejor jugada sumó %1: tus decisiones te han costado %n punto (el análisis calcula %2 de media).</numerusform>
            <numerusform>Con los mismos dados, la mejor jugada sumó %1: tus decisiones te han costado %n puntos (el análisis calcula %2 de media).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On the same dice, best play scored %1: you beat it by %n point(s).</source>
        <extracomment>%1 best play&apos;s final score</extracomment>
        <translation>
            <numerusform>Con los mismos dados, la mejor jugada sumó %1: la has superado por %n punto.</numerusform>
            <numerusform>Con los mismos dados, la mejor jugada sumó %1: la has superado por %n puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>screens::MatchSetupWindow</name>
    <message>
        <source>Every seat&apos;s turn draws the same dice: whoever chooses alike sees alike</source>
        <translation>En cada turno todos los puestos sacan los mismos dados: quien elige igual ve lo mismo</translation>
    </message>
    <message>
        <source>Name of the person at seat %1</source>
        <translation>Nombre de la persona del puesto %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>A match is for two to six players.</source>
        <translation>En una competición juegan de dos a seis jugadores.</translation>
    </message>
    <message>
        <source>Please give every person a name.</source>
        <translation>Pon un nombre a cada persona, por favor.</translation>
    </message>
    <message>
        <source>Seat %1: %2</source>
        <translation>Puesto %1: %2</translation>
    </message>
</context>
<context>
    <name>screens::RollScreen</name>
    <message>
        <source>F1 ticks the dice that best play rolls again</source>
        <translation>F1 marca los dados que la mejor jugada vuelve a tirar</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
    <message>
        <source>Roll die %1 again</source>
        <translation>Volver a tirar el dado %1</translation>
    </message>
    <message>
        <source>Either change one or more dice or Score your Roll.</source>
        <translation>Elige dados para volver a tirar o anota tu tirada.</translation>
    </message>
</context>
<context>
    <name>screens::ScoreSheetScreen</name>
    <message>
        <source>Category number to score</source>
        <translation>Número de la casilla para anotar</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vacío</translation>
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
        <translation>F1 pone la casilla de la mejor jugada en el cuadro</translation>
    </message>
    <message>
        <source>Please score your roll.</source>
        <translation>Anota tu tirada, por favor.</translation>
    </message>
    <message>
        <source>That category already holds a score.</source>
        <translation>Esa casilla ya tiene puntos.</translation>
    </message>
    <message>
        <source>Type the number of a category, 1 to 13.</source>
        <translation>Escribe el número de una casilla, del 1 al 13.</translation>
    </message>
</context>
<context>
    <name>screens::SpokenNews</name>
    <message>
        <source>Dice: %1.</source>
        <translation>Dados: %1.</translation>
    </message>
    <message>
        <source>No die changed.</source>
        <translation>Ningún dado ha cambiado.</translation>
    </message>
    <message numerus="yes">
        <source>Dice %1 changed.</source>
        <translation>
            <numerusform>El dado %1 ha cambiado.</numerusform>
            <numerusform>Los dados %1 han cambiado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2. Grand total %3.</source>
        <translation>%1: %2. Total general %3.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <translation>Total general %1.</translation>
    </message>
    <message>
        <source>Scored: %1.</source>
        <translation>Anotado: %1.</translation>
    </message>
    <message>
        <source>Open: %1.</source>
        <translation>Libre: %1.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 more</source>
        <translation>%1, %2: %3 más</translation>
    </message>
    <message>
        <source>%1, %2: filled</source>
        <translation>%1, %2: ya ocupada</translation>
    </message>
</context>
<context>
    <name>screens::StandingsWindow</name>
    <message>
        <source>Review %1&apos;s game</source>
        <translation>Analizar la partida de %1</translation>
    </message>
    <message>
        <source>The match is under way.</source>
        <translation>La competición sigue en curso.</translation>
    </message>
    <message>
        <source>%1 won the match.</source>
        <translation>%1 ha ganado la competición.</translation>
    </message>
    <message>
        <source>%1 share the win.</source>
        <translation>%1 comparten la victoria.</translation>
    </message>
    <message>
        <source>Review &amp;%1</source>
        <extracomment>%1 the row&apos;s number, 1 to 6, the access key</extracomment>
        <translation>Analizar &amp;%1</translation>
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
        <translation>Pentaro, un juego de cinco dados para el escritorio.
Tira cinco dados, vuelve a tirar los que quieras hasta dos veces y anota la
tirada en una de trece casillas hasta llenar la hoja de puntos.
También valen las opciones estándar de Qt; las más útiles se indican abajo y
la página de manual pentaro(6) nombra las demás.</translation>
    </message>
    <message>
        <source>Qt: the window system to use, such as xcb.</source>
        <translation>Qt: el sistema de ventanas que usar, como xcb.</translation>
    </message>
    <message>
        <source>Qt: the X display to open instead of $DISPLAY.</source>
        <translation>Qt: la pantalla X que abrir en lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>Qt: the look of the controls, such as Fusion.</source>
        <translation>Qt: el aspecto de los controles, como Fusion.</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt: dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Qt takes &apos;%1 %2&apos;, not &apos;%3&apos;.</source>
        <translation>Qt acepta «%1 %2», no «%3».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; Pentaro takes no files.</source>
        <translation>Argumento inesperado «%1»; Pentaro no abre archivos.</translation>
    </message>
    <message>
        <source>Qt&apos;s window system &apos;%1&apos; does not start</source>
        <translation>el sistema de ventanas «%1» de Qt no arranca</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
    <message>
        <source>the X server at %1 does not answer</source>
        <translation>el servidor X en %1 no responde</translation>
    </message>
    <message>
        <source>%1: cannot open a display (%2); Pentaro needs a graphical desktop.</source>
        <translation>%1: no se puede abrir una pantalla (%2); Pentaro necesita un escritorio gráfico.</translation>
    </message>
</context>
</TS>
