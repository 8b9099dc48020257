// Damaged and hostile files opened through the real window, by File Open and from the
// command line: each is refused with a message naming it, and leaves no window, no
// temporary bitmap and the program running.
#include <sys/stat.h>

#include <QAction>
#include <filesystem>
#include <fstream>
#include <random>

#include "frame_fixture.h"
#include "icon_samples.h"
#include "platform/file_error.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;
using test_support::Bytes;
using test_support::iconFile;
using test_support::kEntryAt;
using test_support::kInfoAt;
using test_support::put16;
using test_support::put32;
using test_support::squareSpec;

struct HostileFile {
    std::string name;  // also the file's name
    Bytes bytes;
};

Bytes icon16() {
    return iconFile(squareSpec(1, 32, 4));
}

Bytes changed(Bytes bytes, std::size_t at, std::uint32_t value, int width = 4) {
    if (width == 2)
        put16(bytes, at, value);
    else
        put32(bytes, at, value);
    return bytes;
}

Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes randomBytes(std::size_t size) {
    std::mt19937 generator(14);
    Bytes bytes(size);
    for (std::uint8_t& b : bytes) b = std::uint8_t(generator());
    return bytes;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every field the reader trusts, broken in each way that has hurt readers before.
std::vector<HostileFile> hostileFiles() {
    const Bytes good = icon16();
    std::vector<HostileFile> files;
    for (std::size_t size : {1u, 4u, 6u, 7u, 21u, 22u, 40u, 61u, 62u, 100u, 300u, 600u})
        files.push_back({"cut-at-" + std::to_string(size) + ".ico", cut(good, size)});
    files.push_back({"cut-before-end.ico", cut(good, good.size() - 1)});
    const std::size_t entrySize = kEntryAt + 8, entryOffset = kEntryAt + 12;
    const std::size_t infoHeight = kInfoAt + 8, infoBits = kInfoAt + 14;
    const struct {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        int width;
    } fields[] = {
        {"count-0.ico", 4, 0, 2},
        {"count-65535.ico", 4, 65535, 2},
        {"offset-past-end.ico", entryOffset, 100000, 4},
        {"offset-at-end.ico", entryOffset, std::uint32_t(good.size()), 4},
        {"offset-wrapping.ico", entryOffset, 0xFFFFFFF0u, 4},
        {"size-past-end.ico", entrySize, 100000, 4},
        {"size-wrapping.ico", entrySize, 0xFFFFFFFFu, 4},
        {"height-negative.ico", infoHeight, std::uint32_t(-64), 4},
        {"height-zero.ico", infoHeight, 0, 4},
        {"bits-0.ico", infoBits, 0, 2},
        {"bits-7.ico", infoBits, 7, 2},
        {"bits-65535.ico", infoBits, 65535, 2},
        {"header-size-12.ico", kInfoAt, 12, 4},
        {"header-size-max.ico", kInfoAt, 0xFFFFFFFFu, 4},
        {"colours-used-max.ico", kInfoAt + 32, 0xFFFFFFFFu, 4},
        {"type-7.ico", 2, 7, 2},
    };
    for (const auto& f : fields) files.push_back({f.name, changed(good, f.at, f.value, f.width)});
    Bytes png = cut(good, kInfoAt);
    const Bytes pngImage = test_support::pngImage(32, 32);
    png.insert(png.end(), pngImage.begin(), pngImage.end());
    put32(png, entrySize, std::uint32_t(pngImage.size()));
    files.push_back({"png-entry.ico", png});
    files.push_back({"1-bit.ico", iconFile(squareSpec(1, 32, 1))});
    for (unsigned bits : {24u, 32u})
        files.push_back({std::to_string(bits) + "-bit.ico", changed(good, infoBits, bits, 2)});
    for (int edge : {16, 64})
        files.push_back({std::to_string(edge) + "x" + std::to_string(edge) + ".cur",
                         iconFile(squareSpec(2, edge, 4))});
    files.push_back({"empty.ico", {}});
    const std::string text = "This is not an icon.\n";
    files.push_back({"text.ico", Bytes(text.begin(), text.end())});
    files.push_back({"random-50mb.ico", randomBytes(50u << 20)});
    return files;
}

class HostileFilesTest : public FrameTest {
  protected:
    std::vector<HostileFile> cases = hostileFiles();

    void SetUp() override {
        for (const HostileFile& c : cases) {
            std::ofstream out(home(c.name), std::ios::binary);
            out.write(reinterpret_cast<const char*>(c.bytes.data()),
                      std::streamsize(c.bytes.size()));
        }
    }
    bool tempBitmapLeft() const {
        for (const auto& entry : fs::directory_iterator(homePath()))
            if (entry.path().filename().string().starts_with("temp "))
                return true;
        return false;
    }
    // The error box named the file, no window stayed and nothing was left behind.
    void expectRefused(const std::string& name, const platform::Question& shown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shown.kind, MessageKind::Error);
        EXPECT_NE(shown.text.find(name), std::string::npos) << shown.text;
        EXPECT_EQ(documentCount(), 0);
        EXPECT_FALSE(tempBitmapLeft());
    }
    // A document still opens, so the program survived every refusal.
    void expectAlive() {
        const std::string good = home("good.ico");
        std::ofstream(good, std::ios::binary)
            .write(reinterpret_cast<const char*>(icon16().data()),
                   std::streamsize(icon16().size()));
        ASSERT_NE(openDocument(good), nullptr);
        EXPECT_EQ(documentCount(), 1);
    }
};

TEST_F(HostileFilesTest, FileOpenRefusesEachByName) {
    start();
    for (const HostileFile& c : cases) {
        ui.clearQuestions();
        openDocument(home(c.name), {Button::Ok});
        ASSERT_FALSE(ui.questions().empty()) << c.name;
        expectRefused(c.name, ui.lastQuestion());
    }
    expectAlive();
}

TEST_F(HostileFilesTest, TheCommandLineRefusesEachByName) {
    std::vector<std::string> names;
    for (const HostileFile& c : cases) {
        names.push_back(home(c.name));
        ui.answerMessage(Button::Ok);
    }
    start(names);
    settle();
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    std::vector<platform::Question> errors;
    for (const platform::Question& q : ui.questions())
        if (q.type == platform::Question::Type::Message)
            errors.push_back(q);
    ASSERT_EQ(errors.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) expectRefused(cases[i].name, errors[i]);
    expectAlive();
}

// What is not a plain file is refused by File Open at once (a folder with the run time's
// own words), and skipped from the command line, which opens only files that exist.
TEST_F(HostileFilesTest, FoldersPipesAndDevicesAreRefusedWithoutWaiting) {
    fs::create_directory(home("folder.ico"));
    ASSERT_EQ(::mkfifo(home("pipe.ico").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", home("zero.ico"));
    start({home("folder.ico"), home("pipe.ico"), home("zero.ico")});
    settle();
    EXPECT_EQ(documentCount(), 0);
    openDocument(home("folder.ico"), {Button::Ok});
    EXPECT_EQ(ui.lastQuestion().text, platform::kFileAccessDenied);
    EXPECT_EQ(documentCount(), 0);
    for (const char* name : {"pipe.ico", "zero.ico"}) {
        openDocument(home(name), {Button::Ok});
        expectRefused(name, ui.lastQuestion());
    }
    expectAlive();
}

// The directory's bit count is not what the reader goes by (other programs write 0), so a
// wild one leaves a sound image readable.
TEST_F(HostileFilesTest, ADirectoryBitCountOf65535LeavesTheImageReadable) {
    start();
    writeFile(home("wild.ico"), changed(icon16(), kEntryAt + 6, 65535, 2));
    ui::TChildForm* window = openDocument(home("wild.ico"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->document().format.detail, 0);
    EXPECT_TRUE(ui.questions().size() == 1);  // the open dialog only
}

// Root reads any file whatever its bits, so the refusal comes from the file-system seam.
TEST_F(HostileFilesTest, AnUnreadableFileIsRefused) {
    start();
    const std::string name = home("1-bit.ico");
    ::chmod(name.c_str(), 0);
    ui.answerOpen(name);
    ui.answerMessage(Button::Ok);
    files.failOperation(1, platform::kFileAccessDenied);
    frame->commands().action(ui::CommandId::Open)->trigger();
    settle();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, platform::kFileAccessDenied);
    EXPECT_EQ(documentCount(), 0);
    EXPECT_FALSE(tempBitmapLeft());
    expectAlive();
}

}  // namespace
}  // namespace kelvo::testing
