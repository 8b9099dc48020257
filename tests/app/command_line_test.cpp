/*
 * Checks how the command line is read, first in the parser and then in the running program. The
 * parser tests call it directly and compare the action, the file names and the options kept for
 * Qt. The program tests go through a table of argument lists, start the real executable for each
 * in a temporary folder, and compare its exit code and both output streams.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/cli/argument_text.h"
#include "app/cli/command_line.h"
#include "icon_samples.h"

namespace kelvo::testing {
namespace {

using Action = app::CommandLine::Action;

// Bytes of names as the system hands them over, UTF-8 or not, survive the parser.
TEST(CommandLine, ArgumentsKeepTheirBytes) {
    // Besides valid names there are bytes that UTF-8 never uses (ff, fe), a lead byte with nothing
    // after it (c3), an encoded surrogate (ed a0 80) and a lone continuation byte (80) between
    // valid characters. A conversion that put replacement characters in their place would lose the
    // name of the file.
    const std::vector<std::string> names = {
        "plain.ico",
        "\xff\xfe.ico",
        "caf\xc3\xa9.cur",
        "cut\xc3",
        "\xed\xa0\x80surrogate.ico",
        "\xf0\x90\x82\x80pair.ico",  // U+10080, whose UTF-16 ends in U+DC80
        "mixed \xe2\x82\xac\x80\xc3\xa9\xfe.ico",
    };
    for (const std::string& name : names)
        EXPECT_EQ(app::argumentBytes(app::argumentText(name)), name) << name;
    // The first entry is the program's own name, which is not among the arguments that come back.
    std::vector<std::string> arguments = {"KelvoEdit"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    // After "--" everything is a file name: "--check" no longer chooses an action, so the action
    // stays Edit, and the "--" itself is dropped.
    arguments.insert(arguments.end(), {"--", "-dash.ico", "--check"});
    const app::CommandLine line = app::readCommandLine(arguments);
    EXPECT_EQ(line.action, Action::Edit);
    std::vector<std::string> expected = names;
    expected.insert(expected.end(), {"-dash.ico", "--check"});
    EXPECT_EQ(line.arguments, expected);
}

// Qt's own options reach the editor's application object, and only them.
TEST(CommandLine, QtOptionsArePassedOnToTheEditor) {
    const app::CommandLine line = app::readCommandLine(
        {"KelvoEdit", "-style", "Fusion", "a.ico", "--platform=offscreen", "-reverse", "b.ico"});
    EXPECT_EQ(line.action, Action::Edit);
    // "Fusion" is taken as the value of -style, but -reverse has no value, so b.ico after it
    // remains a file.
    EXPECT_EQ(line.arguments, (std::vector<std::string>{"a.ico", "b.ico"}));
    // The program name leads, as in any argv. "--platform=offscreen" comes out as two words with a
    // single dash, and the order is not that of the command line, where -style came first.
    EXPECT_EQ(line.qtArguments, (std::vector<std::string>{"KelvoEdit", "-platform", "offscreen",
                                                          "-style", "Fusion", "-reverse"}));
}

struct ProgramCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> arguments;  // "@clean" and "@faulty" stand for sample files
    // 0 for success, 1 when a check has findings, 2 for wrong usage or a file that cannot be
    // found.
    int status;
    std::string outPart;  // each must appear in its output; empty for an empty output
    std::string errPart;
};

// Some cases settle which rule wins: "--check --help" prints the help with status 0, although
// --check without files is an error, and "--check -- --json" looks for a file called --json.
const ProgramCase kProgramCases[] = {
    {"Help", {"--help"}, 0, "Usage: KelvoEdit [options] [FILE...]", ""},
    {"ShortHelp", {"-h"}, 0, "KelvoEdit --check [--json | --sarif] FILE...", ""},
    {"HelpBeforeAnythingElse", {"--check", "--help"}, 0, "--sarif", ""},
    {"Version", {"--version"}, 0, "Kelvo Editor 0.3\n", ""},
    {"UnknownOption", {"--bogus", "a.ico"}, 2, "", "KelvoEdit: Unknown option 'bogus'."},
    {"UnknownShortOption", {"-x"}, 2, "", "Try 'KelvoEdit --help'"},
    {"MissingValue", {"-style"}, 2, "", "Missing value after '-style'."},
    {"CheckWithoutFiles",
     {"--check"},
     2,
     "",
     "Usage: KelvoEdit --check [--json | --sarif] FILE..."},
    {"JsonWithoutCheck", {"--json", "a.ico"}, 2, "", "--json is an option of --check."},
    {"JsonAndSarif", {"--check", "--json", "--sarif", "@clean"}, 2, "", "cannot be combined"},
    {"QtOptionWithCheck", {"--check", "-style", "Fusion", "@clean"}, 2, "", "-style is an option"},
    {"CheckClean", {"--check", "@clean"}, 0, "icon, 32x32 16-colour: no findings", ""},
    {"CheckFaulty", {"--check", "@faulty"}, 1, "1 finding", ""},
    {"CheckMissing", {"--check", "gone.ico"}, 2, "", "gone.ico: File not found"},
    {"CheckJson", {"--check", "--json", "@clean", "@faulty"}, 1, "\"severity\":\"warning\"", ""},
    {"CheckSarif", {"--check", "--sarif", "@faulty"}, 1, "\"version\":\"2.1.0\"", ""},
    {"CheckNamesAfterDashes", {"--check", "--", "--json"}, 2, "", "--json: File not found"},
};

class ProgramCases : public ::testing::TestWithParam<ProgramCase> {};

// The program itself, started with no display and no Qt platform at all: none of these
// makes a window, so none needs one.
TEST_P(ProgramCases, RunWithoutADisplay) {
    const ProgramCase& c = GetParam();
    QTemporaryDir folder;
    // Writes the named sample into the folder and returns its path. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before the program starts.
    const auto sample = [&](const char* name, const char* fileName) {
        const std::string path = folder.filePath(fileName).toStdString();
        const test_support::Bytes& bytes = test_support::checkCase(name).bytes;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return QString::fromStdString(path);
    };
    QStringList arguments;
    for (const std::string& argument : c.arguments)
        arguments << (argument == "@clean"    ? sample("CleanIcon16", "clean.ico")
                      : argument == "@faulty" ? sample("HotSpotOnTransparent", "faulty.cur")
                                              : QString::fromStdString(argument));
    QProcess program;
    // Starts from the full system environment and takes out only what could provide a display or
    // name a Qt platform, so a setting made for the test run cannot hide a dependence on one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    // The folder holds nothing but the samples of this case, so relative names such as gone.ico
    // are sure to be missing.
    program.setWorkingDirectory(folder.path());
    program.start(KELVO_EDIT_PROGRAM, arguments);
    // Waits up to 20 seconds; the result is also false when the program could not be started.
    ASSERT_TRUE(program.waitForFinished(20000));
    const std::string out = program.readAllStandardOutput().toStdString();
    const std::string err = program.readAllStandardError().toStdString();
    // The exit code means something only after a normal exit, not after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status) << out << err;
    for (const auto& [part, text] : {std::pair{c.outPart, out}, std::pair{c.errPart, err}}) {
        // An empty part demands an empty stream: --version may write nothing to the error output,
        // and a usage error nothing to the standard output.
        if (part.empty())
            EXPECT_EQ(text, "");
        else
            EXPECT_NE(text.find(part), std::string::npos) << text;
    }
    // An expected part that begins with a quotation mark is a piece of JSON, as for CheckJson and
    // CheckSarif. The whole output must then parse as one document, even with two files checked.
    if (c.outPart.starts_with("\"")) {
        QJsonParseError error{};
        QJsonDocument::fromJson(QByteArray::fromStdString(out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out;
    }
}

// Names each test after its case, which gives Arguments/ProgramCases.RunWithoutADisplay/Help for
// the first one.
INSTANTIATE_TEST_SUITE_P(Arguments, ProgramCases, ::testing::ValuesIn(kProgramCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::testing
