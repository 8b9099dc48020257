/*
 * Runs the command-line check inside the test process and compares its text, JSON and SARIF output
 * and its exit status with tables of sample files. Each test writes its samples into a fresh
 * folder and hands an argument list to runCheck, which parses it and collects the status and the
 * two output streams. Small helpers then turn the JSON into plain vectors to compare. Status 0
 * means no findings, 1 findings and 2 a path that could not be read. The two parameterised suites
 * go through the samples; the single tests cover files of several images, special paths, several
 * paths at once and odd file names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/cli/command_line.h"
#include "document/icon_check.h"
#include "faulty_file_system.h"
#include "icon_samples.h"
#include "platform/file_error.h"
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
    // mkdtemp overwrites the six X characters in place with the name it made, so the pattern has
    // to be a writable string of its own.
    CheckFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-check-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Removes the folder with whatever the test put in it, so the object has to live until the
    // last run that reads its paths.
    ~CheckFolder() { fs::remove_all(path_); }

    // Returns the full path of the name in the folder. Empty bytes create nothing and only give
    // the path, which tests use for a missing file or to put a folder or a pipe there.
    std::string write(const std::string& name, const test_support::Bytes& bytes) const {
        const fs::path path = path_ / name;
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a check opens it.
        if (!bytes.empty())
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

  private:
    fs::path path_;
};

struct CheckRun {
    // None of the statuses the tests expect is -1, so a value that was never set cannot pass for a
    // result.
    int status = -1;
    std::string out;
    std::string err;
};

// Takes the arguments by value because the program name goes in front of them, where a real
// command line has it. The file system is a parameter so that a test can pass one that fails on
// purpose.
CheckRun runCheck(std::vector<std::string> arguments, platform::FileSystem& files) {
    arguments.insert(arguments.begin(), "KelvoEdit");
    std::ostringstream out;
    std::ostringstream err;
    CheckRun run;
    // Reports and failures go to separate streams, so a test can tell which of the two a text was
    // written to.
    run.status = app::runWithoutWindow(app::readCommandLine(arguments), files, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

CheckRun runCheck(const std::vector<std::string>& arguments) {
    platform::PosixFileSystem files;
    return runCheck(arguments, files);
}

// Text that does not parse is a failure that prints the text itself. The test goes on with an
// empty object, in which lookups give undefined values.
QJsonObject parsed(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// For runs given a single path: it checks that the report holds one file and returns that entry.
QJsonObject onlyFile(const std::string& json) {
    const QJsonArray files = parsed(json)["files"].toArray();
    EXPECT_EQ(files.size(), 1) << json;
    return files.first().toObject();
}

// Keeps the order and the repeats of the report, so comparing the result with a sample's codes
// also checks the order of the findings.
std::vector<std::string> codesOf(const QJsonObject& file) {
    std::vector<std::string> codes;
    for (const QJsonValue finding : file["findings"].toArray())
        codes.push_back(finding["code"].toString().toStdString());
    return codes;
}

// Each pixel is an array of x and y, so [[4, 7]] becomes the pair (4, 7). A finding without pixels
// gives an empty vector, since a missing key converts to an empty array.
std::vector<std::pair<int, int>> pixelsOf(const QJsonValue& finding) {
    std::vector<std::pair<int, int>> pixels;
    for (const QJsonValue p : finding["pixels"].toArray())
        pixels.emplace_back(p[0].toInt(), p[1].toInt());
    return pixels;
}

// Looks the severity up in the program's own table of finding kinds, so the samples need not
// repeat it. A code that the table lacks gives a phrase that is easy to spot in a failed
// comparison.
std::string severityOf(const std::string& code) {
    for (const document::FindingKind& kind : document::findingKinds())
        if (kind.name == code)
            return document::severityName(kind.severity);
    return "no such code";
}

// The results of a SARIF log as rule, level and the file's URI, in order.
std::vector<std::string> sarifResults(const QJsonObject& log) {
    std::vector<std::string> results;
    for (const QJsonValue r : log["runs"][0]["results"].toArray())
        results.push_back(r["ruleId"].toString().toStdString() + " " +
                          r["level"].toString().toStdString() + " " +
                          r["locations"][0]["physicalLocation"]["artifactLocation"]["uri"]
                              .toString()
                              .toStdString());
    return results;
}

// Each sample runs through the three tests below, one for each output format.
class CheckCases : public ::testing::TestWithParam<test_support::CheckCase> {};

TEST_P(CheckCases, TextReportAndExitStatus) {
    const test_support::CheckCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    const CheckRun run = runCheck({"--check", path});
    // One finding of whatever severity is enough for status 1; only the absence of codes gives 0.
    EXPECT_EQ(run.status, c.codes.empty() ? 0 : 1);
    // Findings are results, not errors, so the error stream stays empty even when the status is 1.
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(path + ": "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.textPart), std::string::npos) << run.out;
    // Compares two truth values, so the phrase must appear for a clean sample and must be absent
    // for one with findings.
    EXPECT_EQ(run.out.find(": no findings\n") != std::string::npos, c.codes.empty()) << run.out;
}

TEST_P(CheckCases, JsonFindingsWithTheirSeverityAndPixels) {
    const test_support::CheckCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    // The format option stands before --check here and after it in the SARIF test, so both orders
    // have to be accepted.
    const CheckRun run = runCheck({"--json", "--check", path});
    EXPECT_EQ(run.status, c.codes.empty() ? 0 : 1);
    const QJsonObject file = onlyFile(run.out);
    EXPECT_EQ(file["file"].toString().toStdString(), path);
    EXPECT_EQ(codesOf(file), c.codes);
    for (const QJsonValue finding : file["findings"].toArray())
        EXPECT_EQ(finding["severity"].toString().toStdString(),
                  severityOf(finding["code"].toString().toStdString()));
    // The sample gives the pixels of its first finding only, and a clean sample has no first
    // finding to look at.
    if (!c.codes.empty()) {
        EXPECT_EQ(pixelsOf(file["findings"][0]), c.firstPixels);
    }
    // The status is written into the JSON too and has to agree with the one the process would
    // return.
    EXPECT_EQ(parsed(run.out)["status"].toInt(), run.status);
}

// Every finding of the JSON is a SARIF result of its rule and level, located in its file,
// with the block of its pixels as the region (rows as lines, columns as columns, from 1).
TEST_P(CheckCases, SarifHoldsEveryFindingOfTheJson) {
    const test_support::CheckCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    const CheckRun run = runCheck({"--check", "--sarif", path});
    EXPECT_EQ(run.status, c.codes.empty() ? 0 : 1);
    const QJsonObject log = parsed(run.out);
    std::vector<std::string> expected;
    for (const std::string& code : c.codes)
        expected.push_back(code + " " + severityOf(code) + " file://" + path);
    EXPECT_EQ(sarifResults(log), expected);
    if (c.codes.empty() || c.firstPixels.empty())
        return;
    const QJsonValue region =
        log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["region"];
    EXPECT_LE(region["startLine"].toInt(), c.firstPixels[0].second + 1);
    EXPECT_GE(region["endLine"].toInt(), c.firstPixels[0].second + 1);
    EXPECT_LE(region["startColumn"].toInt(), c.firstPixels[0].first + 1);
    EXPECT_GT(region["endColumn"].toInt(), c.firstPixels[0].first + 1);
    // The region is only the box around the pixels, counted from 1; the properties keep the exact
    // pixels, counted from 0.
    EXPECT_EQ(region["properties"]["pixels"][0][0].toInt(), c.firstPixels[0].first);
    EXPECT_FALSE(log["runs"][0]["results"][0]["message"]["text"].toString().isEmpty());
}

// The sample's name becomes part of the test's name, so it must be unique and made of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Files, CheckCases, ::testing::ValuesIn(checkCases()),
                         [](const auto& p) { return p.param.name; });

// A file of several images: the text names each finding's image, the JSON lists every image
// with its own findings, and SARIF locates each result in its image.
TEST(CheckCommand, EveryImageOfAFileIsListedWithItsFindings) {
    const CheckFolder folder;
    const std::string path = folder.write("arrow.cur", checkCase("HotSpotsMoveAcrossSizes").bytes);
    const CheckRun text = runCheck({"--check", path});
    EXPECT_NE(text.out.find(path + ": cursor, 2 images: 1 finding\n  - Image 2 of 2, 48x48 "
                                   "256-colour: The hot spot of the 48x48 image"),
              std::string::npos)
        << text.out;

    const QJsonObject file = onlyFile(runCheck({"--check", "--json", path}).out);
    const QJsonArray images = file["images"].toArray();
    ASSERT_EQ(images.size(), 2);
    const int sizes[] = {32, 48};
    const int depths[] = {4, 8};
    // The index serves twice: images are numbered from 1, hence i + 1, and the count of findings
    // equals i, since the first image has none and the second has one.
    for (int i = 0; i < 2; ++i) {
        const QJsonValue image = images[i];
        EXPECT_EQ(image["image"].toInt(), i + 1);
        EXPECT_EQ(image["width"].toInt(), sizes[i]);
        EXPECT_EQ(image["height"].toInt(), sizes[i]);
        EXPECT_EQ(image["bitCount"].toInt(), depths[i]);
        EXPECT_EQ(image["storedAs"].toString(), "bmp");
        EXPECT_EQ(image["hotSpot"]["x"].toInt(), 10);
        EXPECT_EQ(image["findings"].toArray().size(), i);
    }
    EXPECT_EQ(images[1]["description"].toString(), "48x48 256-colour");
    EXPECT_EQ(images[1]["findings"][0]["code"].toString(), "hot-spot-moves-across-sizes");
    // The list for the whole file holds the same finding and tells its image by the number counted
    // from 1.
    EXPECT_EQ(file["findings"][0]["image"].toInt(), 2);

    const QJsonObject log = parsed(runCheck({"--check", "--sarif", path}).out);
    const QJsonValue result = log["runs"][0]["results"][0];
    EXPECT_TRUE(
        result["message"]["text"].toString().startsWith("Image 2 of 2, 48x48 256-colour: "));
    EXPECT_EQ(result["locations"][0]["logicalLocations"][0]["name"].toString(),
              "image 2 of 2, 48x48 256-colour");
    EXPECT_EQ(result["locations"][0]["logicalLocations"][0]["kind"].toString(), "element");
}

// Keyed by the sample's name. The lookups use at(), which throws for an unknown name, so a new
// unreadable sample needs an entry here.
const std::map<std::string, std::string> kUnreadableCodes = {{"Missing", "not-found"},
                                                             {"OneBitCursor", "unsupported"},
                                                             {"Truncated", "damaged"},
                                                             {"AnimatedCursor", "animated-cursor"}};

class UnreadableCases : public ::testing::TestWithParam<test_support::UnreadableCase> {};

// The same failure is read in three formats. As text it goes to the error stream and leaves the
// output empty; as JSON and SARIF it is part of the document on the normal output.
TEST_P(UnreadableCases, GiveTheEditorsMessageACodeAndStatusTwo) {
    const test_support::UnreadableCase& c = GetParam();
    const CheckFolder folder;
    const std::string path = folder.write(c.fileName, c.bytes);
    const CheckRun text = runCheck({"--check", path});
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.out, "");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the path.
    EXPECT_EQ(text.err.rfind(path + ": ", 0), 0u) << text.err;
    EXPECT_NE(text.err.find(c.messagePart), std::string::npos) << text.err;

    const CheckRun json = runCheck({"--check", "--json", path});
    EXPECT_EQ(json.status, 2);
    const QJsonObject file = onlyFile(json.out);
    EXPECT_NE(file["error"].toString().toStdString().find(c.messagePart), std::string::npos);
    EXPECT_EQ(file["code"].toString().toStdString(), kUnreadableCodes.at(c.name));

    const CheckRun sarif = runCheck({"--check", "--sarif", path});
    EXPECT_EQ(sarif.status, 2);
    const QJsonValue invocation = parsed(sarif.out)["runs"][0]["invocations"][0];
    EXPECT_FALSE(invocation["executionSuccessful"].toBool());
    const QJsonValue notice = invocation["toolExecutionNotifications"][0];
    EXPECT_EQ(notice["level"].toString(), "error");
    EXPECT_EQ(notice["descriptor"]["id"].toString().toStdString(), kUnreadableCodes.at(c.name));
    EXPECT_NE(notice["message"]["text"].toString().toStdString().find(c.messagePart),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableCases, ::testing::ValuesIn(unreadableCases()),
                         [](const auto& p) { return p.param.name; });

TEST(CheckCommand, AFolderADeviceAndARefusedFileHaveTheirOwnCodes) {
    const CheckFolder folder;
    const std::string sub = folder.write("folder.ico", {});
    fs::create_directory(sub);
    const std::string pipe = folder.write("pipe.ico", {});
    // A plain blocking open of a pipe that nobody writes to waits for a writer, so a check that
    // tried it would hang here instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string refused = folder.write("refused.ico", checkCase("CleanIcon16").bytes);
    platform::PosixFileSystem disk;
    // Passes calls on to the real disk except for opening refused.ico. The bytes in that file are
    // a clean icon, so its code can come only from the injected refusal, which also works for a
    // user whom permission bits would not stop.
    platform::FaultyFileSystem files(disk);
    files.failOn(platform::FaultyFileSystem::Operation::Open, "refused.ico",
                 platform::kFileAccessDenied);
    const QJsonArray reports =
        parsed(runCheck({"--check", "--json", sub, pipe, refused}, files).out)["files"].toArray();
    // The entries are read by position below, so the reports have to follow the order of the
    // arguments.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0]["code"].toString(), "folder");
    EXPECT_EQ(reports[1]["code"].toString(), "not-a-file");
    EXPECT_EQ(reports[2]["code"].toString(), "access-denied");
}

TEST(CheckCommand, TheWorstFileDecidesTheStatusAndEveryFileIsReported) {
    const CheckFolder folder;
    const std::string clean = folder.write("clean.ico", checkCase("CleanIcon16").bytes);
    const std::string faulty = folder.write("faulty.cur", checkCase("HotSpotOnTransparent").bytes);
    EXPECT_EQ(runCheck({"--check", clean, clean}).status, 0);
    EXPECT_EQ(runCheck({"--check", clean, faulty}).status, 1);
    // The path that cannot be read comes first: its status 2 must survive the 1 and the 0 that
    // follow, and the files after it must still be checked.
    const CheckRun run =
        runCheck({"--check", "--json", folder.write("gone.ico", {}), faulty, clean});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(parsed(run.out)["files"].toArray().size(), 3);
}

// The driver lists a rule per kind of finding, whatever the files held, each with its
// level; the log names its schema and version, and relative names their base folder.
TEST(CheckCommand, SarifLogDescribesItsToolAndEveryRule) {
    const CheckFolder folder;
    const std::string path = folder.write("a b.ico", checkCase("CleanIcon16").bytes);
    // The working folder belongs to the whole process, so it is put back right after the run,
    // before an assertion can leave the test.
    const fs::path before = fs::current_path();
    fs::current_path(fs::path(path).parent_path());
    const CheckRun run = runCheck({"--check", "--sarif", "a b.ico"});
    fs::current_path(before);
    const QJsonObject log = parsed(run.out);
    EXPECT_EQ(log["version"].toString(), "2.1.0");
    EXPECT_TRUE(log["$schema"].toString().endsWith("sarif-schema-2.1.0.json"));
    ASSERT_EQ(log["runs"].toArray().size(), 1);
    const QJsonValue sarifRun = log["runs"][0];
    EXPECT_EQ(sarifRun["tool"]["driver"]["name"].toString(), "KelvoEdit");
    // A set drops repeats, so a rule listed twice in place of a missing one leaves the count below
    // the number of finding kinds.
    std::set<std::string> rules;
    for (const QJsonValue rule : sarifRun["tool"]["driver"]["rules"].toArray()) {
        rules.insert(rule["id"].toString().toStdString());
        EXPECT_EQ(rule["defaultConfiguration"]["level"].toString().toStdString(),
                  severityOf(rule["id"].toString().toStdString()));
        EXPECT_FALSE(rule["shortDescription"]["text"].toString().isEmpty());
    }
    EXPECT_EQ(rules.size(), document::findingKinds().size());
    EXPECT_TRUE(sarifRun["results"].toArray().isEmpty());
    EXPECT_TRUE(sarifRun["invocations"][0]["executionSuccessful"].toBool());
    // The base ends in a slash because a relative URI replaces whatever follows the last slash of
    // its base; without it the folder's own name would be lost.
    EXPECT_EQ(sarifRun["originalUriBaseIds"]["%SRCROOT%"]["uri"].toString().toStdString(),
              "file://" + fs::path(path).parent_path().string() + "/");
    const CheckRun faulty = runCheck(
        {"--check", "--sarif", folder.write("x y.cur", checkCase("HotSpotOnTransparent").bytes)});
    EXPECT_TRUE(sarifResults(parsed(faulty.out))[0].ends_with("/x%20y.cur")) << faulty.out;
}

TEST(CheckCommand, JsonAndSarifStayValidForAnyFileName) {
    const CheckFolder folder;
    const std::string odd =
        folder.write("quote\"back\\slash\ttab\xff.cur", checkCase("HotSpotOnTransparent").bytes);
    // The byte 0xFF is not valid UTF-8, so JSON text cannot hold it. The expected name goes
    // through the same lossy conversion to a QString, which puts a replacement character in its
    // place.
    const QJsonObject json = onlyFile(runCheck({"--check", "--json", odd}).out);
    EXPECT_EQ(json["file"].toString(), QString::fromStdString(odd));
    const QJsonObject sarif = parsed(runCheck({"--check", "--sarif", odd}).out);
    // The URI keeps the very bytes of the name.
    EXPECT_TRUE(sarifResults(sarif)[0].ends_with("/quote%22back%5Cslash%09tab%FF.cur"))
        << sarifResults(sarif)[0];
}

// A name or a message printed to a terminal cannot send it escape sequences.
TEST(CheckCommand, TextEscapesControlCharactersOfNamesAsJsonDoes) {
    const CheckFolder folder;
    const std::string clean =
        folder.write("red\x1b[31m\xc2\x9b\x7f\\.ico", checkCase("CleanIcon16").bytes);
    const std::string gone = folder.write("gone\r\n.ico", {});
    const CheckRun run = runCheck({"--check", clean, gone});
    EXPECT_NE(run.out.find("red\\u001b[31m\\u009b\\u007f\\\\.ico: icon"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("gone\\r\\n.ico: File not found\n"), std::string::npos) << run.err;
    // The newline is left out of this list because the reports end their own lines with it.
    for (const char control : {'\x1b', '\x7f', '\r'})
        EXPECT_EQ((run.out + run.err).find(control), std::string::npos) << int(control);
    // Looked for as a pair, since the byte 9B alone can also be part of an ordinary UTF-8
    // character.
    EXPECT_EQ((run.out + run.err).find("\xc2\x9b"), std::string::npos);
}

// A message that a box shows on two lines is one line of the report.
TEST(CheckCommand, TextKeepsEachReportOnItsLines) {
    const CheckFolder folder;
    const std::string pipe = folder.write("pipe.ico", {});
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const CheckRun run = runCheck({"--check", pipe});
    // The path stands here twice: once as the prefix of the report and once as the start of the
    // message, whose line break has become a space.
    EXPECT_EQ(run.err, pipe + ": " + pipe +
                           " This is a device or a pipe, not a file: it cannot be opened.\n");
}

}  // namespace
}  // namespace kelvo::testing
