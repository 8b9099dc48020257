/*
 * Runs the command-line check on icon files written to a temporary folder and compares exit
 * status, text and JSON with the expected findings. Shared sample cases drive the parameterized
 * tests, one set for readable files and one for unreadable ones. All tests but the last call the
 * command in process through runCheck(); the last one starts the built program. In the results, 0
 * means no findings, 1 findings and 2 a file or argument that could not be used.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/check_command.h"
#include "icon_samples.h"
#include "platform/file_system.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using test_support::checkCase;
using test_support::checkCases;
using test_support::unreadableCases;

// A fresh folder for the files a test checks, removed afterwards.
class CheckFolder {
  public:
    CheckFolder() {
        // mkdtemp() writes the unique name over the X's, so it needs a string of its own to
        // change.
        std::string pattern = (fs::temp_directory_path() / "kelvo-check-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~CheckFolder() { fs::remove_all(path_); }

    // Empty bytes write no file but still give the path, which is how a test gets the name of a
    // missing file.
    std::string write(const std::string& name, const test_support::Bytes& bytes) const {
        const fs::path path = path_ / name;
        if (!bytes.empty())
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

  private:
    fs::path path_;
};

// What one run gave back: its exit status and the text of both output streams.
struct CheckRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A status of -1 means that the command returned no value, because the arguments did not ask for a
// check. It cannot be mistaken for the 0, 1 and 2 of a real run.
CheckRun runCheck(const std::vector<std::string>& arguments) {
    platform::PosixFileSystem files;
    std::ostringstream out;
    std::ostringstream err;
    CheckRun run;
    run.status = app::runCheckCommand(arguments, files, out, err).value_or(-1);
    run.out = out.str();
    run.err = err.str();
    return run;
}

QJsonObject onlyFile(const std::string& json) {
    const QJsonArray files =
        QJsonDocument::fromJson(QByteArray::fromStdString(json))["files"].toArray();
    // EXPECT and not ASSERT, which GoogleTest allows only in functions returning void.
    EXPECT_EQ(files.size(), 1) << json;
    return files.first().toObject();
}

// Keeps the report's order, so the comparison with a case's codes covers the order too.
std::vector<std::string> codesOf(const QJsonObject& file) {
    std::vector<std::string> codes;
    for (const QJsonValue finding : file["findings"].toArray())
        codes.push_back(finding["code"].toString().toStdString());
    return codes;
}

// A pixel is stored as an array [x, y]. A finding without "pixels" gives an empty list, since Qt
// turns a missing value into an empty array.
std::vector<std::pair<int, int>> pixelsOf(const QJsonValue& finding) {
    std::vector<std::pair<int, int>> pixels;
    for (const QJsonValue p : finding["pixels"].toArray())
        pixels.emplace_back(p[0].toInt(), p[1].toInt());
    return pixels;
}

class CheckCases : public ::testing::TestWithParam<test_support::CheckCase> {};

TEST_P(CheckCases, TextReportAndExitStatus) {
    const test_support::CheckCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    const CheckRun run = runCheck({"--check", path});
    EXPECT_EQ(run.status, c.codes.empty() ? 0 : 1);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(path + ": "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.textPart), std::string::npos) << run.out;
    // Both sides are truth values: the line has to appear exactly when the case expects no codes.
    EXPECT_EQ(run.out.find(": no findings\n") != std::string::npos, c.codes.empty()) << run.out;
}

TEST_P(CheckCases, JsonFindingsAndPixels) {
    const test_support::CheckCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    // The options are in the other order than in the tests below; either order has to work.
    const CheckRun run = runCheck({"--json", "--check", path});
    EXPECT_EQ(run.status, c.codes.empty() ? 0 : 1);
    const QJsonObject file = onlyFile(run.out);
    EXPECT_EQ(file["file"].toString().toStdString(), path);
    EXPECT_EQ(codesOf(file), c.codes);
    // Without a finding there is no element 0 to read.
    if (!c.codes.empty()) {
        EXPECT_EQ(pixelsOf(file["findings"][0]), c.firstPixels);
    }
    // The status is written into the JSON as well and must agree with the one returned.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["status"].toInt(),
              run.status);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, CheckCases, ::testing::ValuesIn(checkCases()),
                         [](const auto& p) { return p.param.name; });

class UnreadableCases : public ::testing::TestWithParam<test_support::UnreadableCase> {};

TEST_P(UnreadableCases, GiveTheEditorsMessageAndStatusTwo) {
    const test_support::UnreadableCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    const CheckRun text = runCheck({"--check", path});
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.out, "");
    // rfind() with position 0 can match at the start alone, so this asks whether the text begins
    // with the path.
    EXPECT_EQ(text.err.rfind(path + ": ", 0), 0u) << text.err;
    EXPECT_NE(text.err.find(c.messagePart), std::string::npos) << text.err;

    const CheckRun json = runCheck({"--check", "--json", path});
    EXPECT_EQ(json.status, 2);
    // In JSON the message belongs to the file's own entry on the normal output, not to the error
    // stream.
    EXPECT_NE(onlyFile(json.out)["error"].toString().toStdString().find(c.messagePart),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableCases, ::testing::ValuesIn(unreadableCases()),
                         [](const auto& p) { return p.param.name; });

// Two clean files give 0, a faulty one among them 1, and an unreadable one 2. The missing file
// comes first in the last run, and the count of 3 shows that the check went on after it.
TEST(CheckCommand, TheWorstFileDecidesTheStatusAndEveryFileIsReported) {
    const CheckFolder folder;
    const std::string clean = folder.write("clean.ico", checkCase("CleanIcon16").bytes);
    const std::string faulty = folder.write("faulty.cur", checkCase("HotSpotOnTransparent").bytes);
    EXPECT_EQ(runCheck({"--check", clean, clean}).status, 0);
    EXPECT_EQ(runCheck({"--check", clean, faulty}).status, 1);
    const CheckRun run =
        runCheck({"--check", "--json", folder.write("gone.ico", {}), faulty, clean});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["files"].toArray().size(),
              3);
}

TEST(CheckCommand, ArgumentsDecideWhetherToCheck) {
    EXPECT_EQ(runCheck({"smile.ico"}).status, -1);
    // After "--" even "--check" is a file name, so nothing asks for a check.
    EXPECT_EQ(runCheck({"--", "--check"}).status, -1);
    const CheckRun none = runCheck({"--check"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("Usage: KelvoEdit --check [--json] FILE..."), std::string::npos);
    const CheckRun unknown = runCheck({"--check", "--jsn", "a.ico"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option --jsn"), std::string::npos);
    // After "--" a name that looks like an option is a file.
    const CheckRun file = runCheck({"--check", "--", "--json"});
    // No file of that name exists here, and the message shows that it was taken for one.
    EXPECT_EQ(file.err, "--json: File not found\n");
}

TEST(CheckCommand, JsonStaysValidForAnyFileName) {
    const CheckFolder folder;
    // Quote, backslash and tab need escapes in JSON, and the byte ff cannot occur in UTF-8 at all.
    // The dot after it also ends the hexadecimal escape in this literal.
    const std::string odd =
        folder.write("quote\"back\\slash\ttab\xff.ico", checkCase("CleanIcon16").bytes);
    const CheckRun run = runCheck({"--check", "--json", odd});
    QJsonParseError error{};
    QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
    EXPECT_EQ(run.status, 0);
}

// The program itself, started with no display and no Qt platform at all.
TEST(CheckCommand, TheProgramChecksWithoutADisplay) {
    const CheckFolder folder;
    const test_support::CheckCase& faulty = checkCase("HotSpotOnTransparent");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the test's own environment would hide that the program needs a
    // display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(KELVO_EDIT_PROGRAM,
                  {"--check", "--json",
                   QString::fromStdString(folder.write("a.ico", checkCase("CleanIcon16").bytes)),
                   QString::fromStdString(folder.write("b.cur", faulty.bytes))});
    // Waits up to 20 seconds; the exit code and output below are complete only once the program
    // has ended.
    ASSERT_TRUE(program.waitForFinished(20000));
    // The exit code means something only after a normal exit, not after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1) << program.readAllStandardError().toStdString();
    const QJsonArray files =
        QJsonDocument::fromJson(program.readAllStandardOutput())["files"].toArray();
    ASSERT_EQ(files.size(), 2);
    // The files are reported in the order of the arguments, so the faulty one is second.
    EXPECT_EQ(codesOf(files[1].toObject()), faulty.codes);
}

}  // namespace
}  // namespace kelvo::testing
