// Start-up: the two shared records, the forms, and the event loop.
#include "screens/forms.h"
#include "toolkit/program.h"
#include "toolkit/style.h"

#include "core/game_state.h"
#include "core/random_sources.h"
#include "core/score_sheet.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// The die, pre-rendered at the sizes a window icon is shown in, as raw
// premultiplied pixels: no SVG module, image decoder or image plugin has to
// load before the first screen is up.
QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {PENTARO_WINDOW_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/window-icon/%1x%1/apps/pentaro.argb32").arg(size));
        if (pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pentaro"));
    QApplication::setApplicationVersion(QStringLiteral(PENTARO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("pentaro"));
    QApplication::setWindowIcon(windowIcon());
    // Forms hide rather than close; only the game itself ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tk::installFontSubstitutes();

    pentaro::MersenneRandom random;
    pentaro::SystemClock clock;
    pentaro::GameState state(random, clock);
    pentaro::ScoreSheet sheet;
    tk::Program program;
    screens::Forms forms(program, state, sheet);
    forms.start();
    return QApplication::exec();
}
