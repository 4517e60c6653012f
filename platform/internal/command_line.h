#pragma once
/// The command line, read before anything needs a display: what the program is asked to do.
/// Internal to platform/ (the entry point and its tests).
#include <string>

namespace CP::internal {

struct CommandLine {
    enum class Action { Run, Report, Help, Version, Error };
    Action action = Action::Run;
    std::string file;      ///< the scene file named, or ""
    std::string language;  ///< the language asked for with --lang, or "" for the kept one
    bool reveal = false;   ///< --reveal: the report prints an exercise's hidden figures
    std::string text;  ///< the help or version text, or the error in one line
};

/// Reads argv as QCommandLineParser does: ocul [--lang LANGUAGE] [--report [--reveal]] [FILE],
/// --help, --version.
CommandLine parseCommandLine(int argc, char** argv);

}  // namespace CP::internal
