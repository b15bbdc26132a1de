// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// Reads the command line with QCommandLineParser before any QApplication
// exists, and turns Qt's abort on a display it cannot open into one line.
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace startup {

namespace {

// The words of the command line, in the language the game would show: its
// own catalogue and Qt's (for the parser's "Usage:" and its errors), read
// for the desktop's language before any application exists.
class CommandLineLanguage {
public:
    CommandLineLanguage()
        : ownLoaded_(own_.load(QLocale(), QStringLiteral("pentaro"), QStringLiteral("_"),
                               QStringLiteral(":/i18n")))
        , qtLoaded_(qt_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
    }

    // A text marked QT_TRANSLATE_NOOP("startup::CommandLine", ...); the
    // source's own words where no catalogue has it.
    QString text(const char* source) const
    {
        const QString translated =
            ownLoaded_ ? own_.translate("startup::CommandLine", source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }
    // For the application that lives while the parser speaks.
    void install()
    {
        if (qtLoaded_)
            QCoreApplication::installTranslator(&qt_);
        if (ownLoaded_)
            QCoreApplication::installTranslator(&own_);
    }

private:
    QTranslator own_;
    QTranslator qt_;
    bool ownLoaded_;
    bool qtLoaded_;
};

CommandLineLanguage& language()
{
    static CommandLineLanguage words;
    return words;
}

QString said(const char* source)
{
    return language().text(source);
}

// The binary's name, as messages on stderr begin with it.
constexpr char programName[] = "pentaro";

constexpr char description[] =
    QT_TRANSLATE_NOOP("startup::CommandLine",
                      "Pentaro, a five-dice game for the desktop.\n"
                      "Roll five dice, roll any of them again twice, and score the roll in one of\n"
                      "thirteen categories until the score sheet is full.\n"
                      "Qt's standard options work too; the most useful are listed below, and the\n"
                      "manual page pentaro(6) names the rest.");

// The Debian 12 package that has each of Qt's window systems (its platform
// plugins, by the names QT_QPA_PLATFORM and -platform give them).
struct PlatformPackage {
    const char* platform;
    const char* package;
};

constexpr PlatformPackage platformPackages[] = {
    {"xcb", "libqt6gui6"},           {"offscreen", "libqt6gui6"},    {"minimal", "libqt6gui6"},
    {"linuxfb", "libqt6gui6"},       {"vkkhrdisplay", "libqt6gui6"}, {"eglfs", "libqt6opengl6"},
    {"minimalegl", "libqt6opengl6"}, {"wayland", "qt6-wayland"},     {"wayland-egl", "qt6-wayland"},
    {"vnc", "qt6-qpa-plugins"},
};

// The package of a window system, or nullptr for a name Qt does not know.
const char* packageOfPlatform(const QString& platform)
{
    for (const PlatformPackage& known : platformPackages) {
        if (platform == QLatin1StringView(known.platform))
            return known.package;
    }
    return nullptr;
}

// Qt's own options, which QApplication takes out of argv itself. They are
// declared here only so that they are not refused as unknown.
struct QtOption {
    const char* name;
    const char* valueName; // nullptr for a switch
    const char* help;      // nullptr: accepted, not listed in --help
    bool takesEquals;      // Qt reads "-name=value" as well as "-name value"
};

constexpr QtOption qtOptions[] = {
    {"platform", "name",
     QT_TRANSLATE_NOOP("startup::CommandLine", "Qt: the window system to use, such as xcb."),
     false},
    {"display", "display",
     QT_TRANSLATE_NOOP("startup::CommandLine", "Qt: the X display to open instead of $DISPLAY."),
     false},
    {"style", "style",
     QT_TRANSLATE_NOOP("startup::CommandLine", "Qt: the look of the controls, such as Fusion."),
     true},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("startup::CommandLine", "Qt: lays the windows out from right to left."),
     false},
    {"platformpluginpath", "path", nullptr, false},
    {"platformtheme", "theme", nullptr, false},
    {"plugin", "plugin", nullptr, false},
    {"qwindowgeometry", "geometry", nullptr, false},
    {"geometry", "geometry", nullptr, false},
    {"qwindowicon", "icon", nullptr, false},
    {"qwindowtitle", "title", nullptr, false},
    {"title", "title", nullptr, false},
    {"name", "name", nullptr, false},
    {"session", "session", nullptr, false},
    {"visual", "visual", nullptr, false},
    {"stylesheet", "stylesheet", nullptr, true},
    {"qmljsdebugger", "options", nullptr, true},
    {"widgetcount", nullptr, nullptr, false},
    {"nograb", nullptr, nullptr, false},
    {"dograb", nullptr, nullptr, false},
};

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

CommandLine refuse(const QString& error)
{
    print(stderr, said(QT_TRANSLATE_NOOP("startup::CommandLine",
                                         "%1: %2\nTry '%1 --help' for more information.\n"))
                      .arg(QLatin1StringView(programName), error));
    return {exitBadCommandLine, {}};
}

// An application with the translations installed, for as long as the
// parser speaks: its usage line names the executable through one, and its
// texts are translated through one. It gets a copy of argv, since Qt takes
// its own options out of the array it is given.
class SpeakingApplication {
public:
    SpeakingApplication(int argc, char* argv[])
        : arguments_(argv, argv + argc)
        , count_(argc)
    {
        arguments_.push_back(nullptr);
        application_.emplace(count_, arguments_.data());
        language().install();
    }

    QString helpOf(const QCommandLineParser& parser) const { return parser.helpText(); }
    // The parser's complaint about the arguments, in the player's language.
    QString errorOf(QCommandLineParser& parser, const QStringList& arguments) const
    {
        parser.parse(arguments);
        return parser.errorText();
    }

private:
    std::vector<char*> arguments_;
    int count_;
    std::optional<QCoreApplication> application_;
};

void addQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(QString::fromLatin1(qt.valueName));
        if (qt.help)
            option.setDescription(said(qt.help));
        else
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void printHelp(const QCommandLineParser& parser, int argc, char* argv[])
{
    print(stdout, SpeakingApplication(argc, argv).helpOf(parser));
}

// QCommandLineParser reads "--name=value" for every option, but Qt reads it
// only for a few and would pass over the rest. Finds the first such argument.
std::optional<QString> qtOptionWithEquals(const QStringList& arguments)
{
    // The first argument is the program itself (if there is one at all).
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1StringView("--"))
            break;
        if (!argument.startsWith(u'-') || !argument.contains(u'='))
            continue;
        const QString option = argument.section(u'=', 0, 0);
        const QString name = option.mid(option.startsWith(QLatin1StringView("--")) ? 2 : 1);
        for (const QtOption& qt : qtOptions) {
            if (qt.valueName && !qt.takesEquals && name == QLatin1StringView(qt.name))
                return argument;
        }
    }
    return std::nullopt;
}

DisplayRequest displayRequest(const QCommandLineParser& parser)
{
    const auto optionOr = [&parser](const char* option, const char* variable) {
        const QString name = QString::fromLatin1(option);
        return parser.isSet(name) ? parser.value(name) : qEnvironmentVariable(variable);
    };
    return {optionOr("platform", "QT_QPA_PLATFORM"), optionOr("display", "DISPLAY")};
}

// The guard's state is global because a Qt message handler is a plain function.
struct HeldMessage {
    QtMsgType type;
    QString text;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
};

struct GuardState {
    std::mutex mutex;
    DisplayRequest request;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

GuardState& guardState()
{
    static GuardState state;
    return state;
}

const char* orNull(const QByteArray& bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

void passOn(QtMessageHandler handler, const std::vector<HeldMessage>& messages)
{
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function),
                                         orNull(m.category));
        handler(m.type, context, m.text);
    }
}

// Qt's last word when no platform plugin starts: with xcb, the display could
// not be opened. Qt calls abort() once the handler returns; this one does not.
bool isPlatformFailure(QtMsgType type, const QString& text)
{
    return type == QtFatalMsg && text.contains(QLatin1StringView("platform plugin"));
}

// The window systems Qt found installed, as its last word lists them
// ("Available platform plugins are: xcb, offscreen."); none when it lists
// none.
QStringList installedPlatforms(const QString& failure)
{
    const QLatin1StringView intro("Available platform plugins are: ");
    const qsizetype at = failure.indexOf(intro);
    if (at < 0)
        return {};
    QString list = failure.mid(at + intro.size()).section(u'\n', 0, 0).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    return list.split(QLatin1StringView(", "), Qt::SkipEmptyParts);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    GuardState& state = guardState();
    const std::lock_guard lock(state.mutex);
    if (isPlatformFailure(type, text)) {
        // Nothing has been played yet, so there is nothing to save.
        print(stderr, noDisplayMessage(state.request, installedPlatforms(text)) + u'\n');
        std::_Exit(exitNoDisplay);
    }
    if (type == QtFatalMsg) {
        // Some other fatal error: show what led to it, then Qt's own message.
        passOn(state.previous, std::exchange(state.held, {}));
        state.previous(type, context, text);
        return;
    }
    state.held.push_back({type, text, QByteArray(context.file), context.line,
                          QByteArray(context.function), QByteArray(context.category)});
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's options are words after one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(said(description));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
        said(QT_TRANSLATE_NOOP("startup::CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        said(QT_TRANSLATE_NOOP("startup::CommandLine", "Shows the version and ends.")));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    if (!parser.parse(arguments))
        return refuse(SpeakingApplication(argc, argv).errorOf(parser, arguments));
    if (const auto withEquals = qtOptionWithEquals(arguments))
        return refuse(
            said(QT_TRANSLATE_NOOP("startup::CommandLine", "Qt takes '%1 %2', not '%3'."))
                .arg(withEquals->section(u'=', 0, 0), withEquals->section(u'=', 1), *withEquals));
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(said(QT_TRANSLATE_NOOP("startup::CommandLine",
                                             "Unexpected argument '%1'; Pentaro takes no files."))
                          .arg(extra.first()));
    if (parser.isSet(help)) {
        printHelp(parser, argc, argv);
        return {EXIT_SUCCESS, {}};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return {EXIT_SUCCESS, {}};
    }
    return {std::nullopt, displayRequest(parser)};
}

QString noDisplayMessage(const DisplayRequest& request, const QStringList& installed)
{
    // QT_QPA_PLATFORM may list fallbacks ("xcb;offscreen") and a platform may
    // carry options ("xcb:nograb"); the first name is the one that failed.
    const QString platform = request.platform.section(u';', 0, 0).section(u':', 0, 0);
    // Qt opens X11 when nothing else is asked for.
    const QString tried = platform.isEmpty() ? QStringLiteral("xcb") : platform;
    if (const char* package = packageOfPlatform(tried); package && !installed.contains(tried))
        return QStringLiteral("%1: cannot open a display (Qt's window system '%2' is not "
                              "installed; the package %3 has it).")
            .arg(QLatin1StringView(programName), tried, QLatin1StringView(package));
    QString why;
    if (!platform.isEmpty() && platform != QLatin1StringView("xcb"))
        why = said(QT_TRANSLATE_NOOP("startup::CommandLine",
                                     "Qt's window system '%1' does not start"))
                  .arg(platform);
    else if (request.display.isEmpty())
        why = said(QT_TRANSLATE_NOOP("startup::CommandLine", "DISPLAY is not set"));
    else
        why = said(QT_TRANSLATE_NOOP("startup::CommandLine", "the X server at %1 does not answer"))
                  .arg(request.display);
    return said(QT_TRANSLATE_NOOP("startup::CommandLine",
                                  "%1: cannot open a display (%2); Pentaro needs a graphical "
                                  "desktop."))
        .arg(QLatin1StringView(programName), why);
}

DisplayGuard::DisplayGuard(DisplayRequest request)
{
    GuardState& state = guardState();
    const std::lock_guard lock(state.mutex);
    state.request = std::move(request);
    state.previous = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard()
{
    if (!open_)
        opened();
}

void DisplayGuard::opened()
{
    GuardState& state = guardState();
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        previous = state.previous;
        qInstallMessageHandler(previous);
        held = std::exchange(state.held, {});
    }
    passOn(previous, held);
    open_ = true;
}

} // namespace startup
