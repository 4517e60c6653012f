// The program's command line: ocul [--lang LANGUAGE] [FILE], ocul --report [--reveal] [FILE], --help, --version.
#include "platform/internal/command_line.h"
#include "platform/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <string>
#include <vector>

namespace CP::internal {

namespace {

/// The arguments that are not options, as bytes: everything after "--", and before it every
/// argument that does not start with '-' (or is "-" alone), as QCommandLineParser takes them.
/// Every option of the program is a switch without a value.
std::vector<std::string> positionalArguments(int argc, char** argv) {
    std::vector<std::string> out;
    bool afterDashes = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (!afterDashes && arg == "--") afterDashes = true;
        else if (afterDashes || arg.empty() || arg[0] != '-' || arg == "-") out.push_back(arg);
    }
    return out;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("ocul"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OCUL_VERSION));
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    if (arguments.isEmpty()) arguments << QStringLiteral("ocul");

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "OCUL, a simulation of the optics of the human eye: a cross-section of the eye with five\n"
        "rays from an object point to the retina, the blur spot they make, glasses to try on,\n"
        "and windows with the eye's refraction figures."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Print the figures of the scene FILE (or of the start scene) as JSON on standard "
                       "output and exit, without opening a window or needing a display."));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("The language of the program's texts: original (as the program always spoke), en or de. "
                       "Without it, the language chosen last."),
        QStringLiteral("LANGUAGE"));
    const QCommandLineOption reveal(
        QStringLiteral("reveal"),
        QStringLiteral("With --report: print the refraction figures of an exercise scene too, which are "
                       "otherwise left out until the exercise is revealed."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(report);
    parser.addOption(reveal);
    parser.addOption(lang);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A scene file (.ocul) to open in place of the start scene."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Error;
        line.text = parser.errorText().simplified().toStdString();
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        // Without an application object Qt does not know the program's name.
        line.text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("ocul")).toStdString();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        line.text = "ocul " OCUL_VERSION "\n";
        return line;
    }
    if (parser.isSet(lang)) {
        line.language = parser.value(lang).toStdString();
        if (!isLanguage(line.language)) {
            line.action = CommandLine::Action::Error;
            line.text = "unknown language '" + line.language + "' (original, en or de)";
            return line;
        }
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Error;
        line.text = "more than one scene file given: " + files.join(QStringLiteral(", ")).toStdString();
        return line;
    }
    if (!files.isEmpty()) {
        // The bytes as given: a name that is not text in the locale's encoding does not come
        // back from its decoded form.
        const std::vector<std::string> raw = positionalArguments(argc, argv);
        line.file = raw.size() == 1 ? raw.front() : QFile::encodeName(files.first()).toStdString();
        if (line.file.empty()) {
            line.action = CommandLine::Action::Error;
            line.text = "an empty file name was given";
            return line;
        }
    }
    line.action = parser.isSet(report) ? CommandLine::Action::Report : CommandLine::Action::Run;
    line.reveal = parser.isSet(reveal);
    return line;
}

}  // namespace CP::internal
