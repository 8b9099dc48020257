/*
 * Reads the program's arguments into a CommandLine and carries out what needs no window.
 * readCommandLine() builds one parser from the general options, the modes' and Qt's, and decide()
 * then applies the rules that such a parser cannot express and settles the action. The parser
 * stays with the CommandLine, because the help text and the modes read from it later. Faults in
 * the arguments travel as a refusal text, which runWithoutWindow() prints before returning the
 * usage status.
 */
#include "app/cli/command_line.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/cli/argument_text.h"

namespace kelvo::app {

namespace {

constexpr const char* kHelpHint = "Try 'KelvoEdit --help' for more information.";

// Qt's own options for the editor's application object, passed on as given.
const char* const kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "display",       "geometry", "session",
    "style",       "stylesheet"};
const char* const kQtFlags[] = {"reverse", "widgetcount"};

void addOptions(QCommandLineParser& parser) {
    // Makes "-style" one long option; by default it would be read as the short options s, t, y, l
    // and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Kelvo Editor draws Windows icons (.ico) and cursors (.cur).\n"
        "It opens each FILE in its own window, in order.");
    parser.addOption({{"h", "help"}, "Shows this help and ends."});
    parser.addOption({{"v", "version"}, "Shows the version and ends."});
    // The names of mode options added so far. The parser turns down a name it already has, so a
    // second mode's "json" is skipped here.
    QStringList shared;
    for (const ProgramMode& mode : programModes()) {
        parser.addOption({mode.name, mode.description});
        // An option two modes share is the parser's once.
        for (const QCommandLineOption& option : mode.options)
            if (!shared.contains(option.names().first())) {
                parser.addOption(option);
                shared << option.names();
            }
    }
    // Qt's options are declared so that the parser accepts them instead of reporting them as
    // unknown. The value name makes each of these take a value, which would otherwise count as a
    // FILE.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(name, "", "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(name, "");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument("FILE", "An icon or cursor to open, or a file for the mode.",
                                 "[FILE...]");
}

bool isQtOption(const QString& name) {
    const auto same = [&](const char* qt) { return name == qt; };
    return std::any_of(std::begin(kQtValueOptions), std::end(kQtValueOptions), same) ||
           std::any_of(std::begin(kQtFlags), std::end(kQtFlags), same);
}

// The modes that take `name` as an option of their own (two may share one); none for the
// general options and the modes' own names.
std::vector<const ProgramMode*> ownersOf(const QString& name) {
    std::vector<const ProgramMode*> owners;
    for (const ProgramMode& mode : programModes())
        for (const QCommandLineOption& option : mode.options)
            if (option.names().contains(name))
                owners.push_back(&mode);
    return owners;
}

// Null means either no mode or more than one; the refusal, filled in for the second case, tells
// them apart. The modes are named in the order of programModes(), not as typed.
const ProgramMode* chosenMode(const QCommandLineParser& parser, QString& refusal) {
    const ProgramMode* chosen = nullptr;
    for (const ProgramMode& mode : programModes()) {
        if (!parser.isSet(mode.name))
            continue;
        if (chosen) {
            refusal = "--" + chosen->name + " and --" + mode.name + " cannot be combined.";
            return nullptr;
        }
        chosen = &mode;
    }
    return chosen;
}

// An option given without the mode it belongs to, or Qt's with a mode.
QString misplacedOption(const QCommandLineParser& parser, const ProgramMode* mode) {
    for (const QString& name : parser.optionNames()) {
        const std::vector<const ProgramMode*> owners = ownersOf(name);
        // With no mode chosen, `mode` is null and never among the owners, so a mode's option given
        // alone is refused too. When two modes share the option, the text names the first.
        if (!owners.empty() && std::find(owners.begin(), owners.end(), mode) == owners.end())
            return "--" + name + " is an option of --" + owners.front()->name + ".";
        if (mode && isQtOption(name))
            return "-" + name + " is an option of the editor, not of --" + mode->name + ".";
    }
    return {};
}

// Rebuilds the options in one spelling, so "--style=fusion" becomes "-style" and "fusion". They
// come out in the order of the tables, with every value of a repeated option kept and a repeated
// flag given once.
void takeQtOptions(const QCommandLineParser& parser, std::vector<std::string>& qtArguments) {
    for (const char* name : kQtValueOptions)
        for (const QString& value : parser.values(name)) {
            qtArguments.push_back(std::string("-") + name);
            qtArguments.push_back(argumentBytes(value));
        }
    for (const char* name : kQtFlags)
        if (parser.isSet(name))
            qtArguments.push_back(std::string("-") + name);
}

// Takes `line` by reference, so the refusal may be made of it in the same call.
CommandLine refused(CommandLine&& line, QString refusal) {
    line.action = CommandLine::Action::Refuse;
    line.refusal = std::move(refusal);
    // A named rvalue reference is an lvalue, and the unique_ptr inside forbids a copy, so the move
    // is spelled out.
    return std::move(line);
}

// The rules beyond the parser's: one mode, each option with its mode, enough arguments.
CommandLine decide(CommandLine line) {
    // Refers to the parser itself, not to the pointer in `line`, so moving `line` leaves it valid.
    const QCommandLineParser& parser = *line.parser;
    // Help and version come before the other rules: "--help --json" shows the help instead of
    // refusing a misplaced option.
    if (parser.isSet("help") || parser.isSet("version")) {
        line.action =
            parser.isSet("help") ? CommandLine::Action::Help : CommandLine::Action::Version;
        return line;
    }
    QString refusal;
    line.mode = chosenMode(parser, refusal);
    if (refusal.isEmpty())
        refusal = misplacedOption(parser, line.mode);
    if (!refusal.isEmpty())
        return refused(std::move(line), refusal);
    // Back from the parser's text to the bytes typed, so that names that are not UTF-8 still open.
    for (const QString& argument : parser.positionalArguments())
        line.arguments.push_back(argumentBytes(argument));
    // Without a mode the action keeps its default, Edit, and the arguments are the files to open.
    if (!line.mode) {
        takeQtOptions(parser, line.qtArguments);
        return line;
    }
    if (int(line.arguments.size()) < line.mode->leastArguments)
        return refused(std::move(line),
                       "--" + line.mode->name + " needs more arguments.\n" + usageLine(*line.mode));
    line.action = CommandLine::Action::RunMode;
    return line;
}

QString helpText(const QCommandLineParser& parser) {
    QString text = "Usage: KelvoEdit [options] [FILE...]\n";
    for (const ProgramMode& mode : programModes())
        text += "       KelvoEdit --" + mode.name + " " + mode.syntax + "\n";
    // The parser's own first line names the program by its path, or by a placeholder.
    text += parser.helpText().section('\n', 1);
    return text +
           "\nQt's options for the editor, such as -style NAME and -platform NAME,\n"
           "are passed on to it.\n";
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.parser = std::make_unique<QCommandLineParser>();
    addOptions(*line.parser);
    QStringList texts;
    for (const std::string& argument : arguments) texts.append(argumentText(argument));
    // The first entry of an argument list is the program's name, so one is supplied even when the
    // list given is empty.
    line.qtArguments.push_back(arguments.empty() ? "KelvoEdit" : arguments.front());
    // parse() reports a fault by its result, where process() would print it and end the program.
    // It skips the first text as the program's name.
    if (!line.parser->parse(texts))
        return refused(std::move(line), line.parser->errorText());
    return decide(std::move(line));
}

int runWithoutWindow(const CommandLine& line, platform::FileSystem& files, std::ostream& out,
                     std::ostream& err, platform::PictureDecoder* pictures) {
    switch (line.action) {
        case CommandLine::Action::Help:
            out << helpText(*line.parser).toStdString();
            return 0;
        case CommandLine::Action::Version:
            out << "Kelvo Editor " << KELVO_VERSION << "\n";
            return 0;
        case CommandLine::Action::RunMode:
            // The mode gets the same parser to look up its own options; `pictures` may be null
            // here.
            return line.mode->run({*line.parser, line.arguments, files, out, err, pictures});
        case CommandLine::Action::Refuse:
        // Editing cannot be done here and would end in the usage status, so callers ask
        // needsEditorProgram() first.
        case CommandLine::Action::Edit:
            break;
    }
    err << "KelvoEdit: " << line.refusal.toStdString() << "\n" << kHelpHint << "\n";
    return kUsageError;
}

}  // namespace kelvo::app
