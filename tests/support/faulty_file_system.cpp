/*
 * Passes file operations on to another file system while counting them and letting tests break
 * them at a chosen point. Counted calls, including those on the files it hands out, go through
 * tick() first, which may run a test's action, note a power cut or throw, so a failed operation
 * never reaches the inner file system. After a call succeeds, the names and contents that a power
 * cut could still lose are recorded, and flushes remove them again. cutPower() copies these
 * records for the test to read and lets the work go on.
 */
#include "faulty_file_system.h"

#include <algorithm>

#include "platform/file_error.h"

namespace kelvo::platform {

namespace {

using Operation = FaultyFileSystem::Operation;

// Holds a reference to the file system that made it, which must outlive it. The path stays the one
// given at opening, so rules match that name even after a rename.
class FaultyByteFile final : public ByteFile {
  public:
    FaultyByteFile(FaultyFileSystem& owner, std::unique_ptr<ByteFile> inner, std::string path,
                   bool writing)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)), writing_(writing) {}

    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) override {
        owner_.tick(path_, Operation::Read);
        return inner_->read(offset, length);
    }
    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        owner_.tick(path_, Operation::Write);
        inner_->write(offset, bytes);
    }
    std::uint64_t size() override { return inner_->size(); }
    void truncate(std::uint64_t length) override {
        owner_.tick(path_, Operation::Truncate);
        inner_->truncate(length);
    }
    void close() override {
        if (closed_)
            return;
        // Marked before the tick: if the flush is made to fail, a second close() does nothing and
        // is not counted again.
        closed_ = true;
        // A file opened for writing counts its close as a flush, which is what clears its
        // unflushed mark.
        owner_.tick(path_, writing_ ? Operation::Flush : Operation::Close);
        inner_->close();
    }

  private:
    FaultyFileSystem& owner_;
    std::unique_ptr<ByteFile> inner_;
    std::string path_;
    bool writing_;
    bool closed_ = false;
};

// An empty suffix matches every path, so a rule can cover all files.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "a/b" gives "a", a bare "b" gives ".", and "/b" gives "/" because at least one character is
// kept.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
}

}  // namespace

void FaultyFileSystem::cutPowerOn(Operation kind, std::string suffix) {
    powerCut_ = Rule{kind, std::move(suffix), {}, 1, 1};
    // An empty lostAtCut_ is what arms the cut, so both results of an earlier cut are dropped
    // here.
    lostAtCut_.reset();
    unflushedAtCut_.reset();
}

void FaultyFileSystem::cutPowerAt(int n, std::function<void()> atCut) {
    // Counted from now: after 12 operations, an n of 3 cuts at the 15th.
    cutAt_ = count_ + n;
    atCut_ = std::move(atCut);
    lostAtCut_.reset();
    unflushedAtCut_.reset();
}

void FaultyFileSystem::actAt(Operation kind, std::string suffix, std::function<void()> action) {
    actAt_ = Rule{kind, std::move(suffix), {}, 1, 1};
    action_ = std::move(action);
}

void FaultyFileSystem::cutPower() {
    // From here lostAtCut_ has a value, even if the list is empty, and that stops a second cut.
    // Both lists are set before the callback, which may read them.
    lostAtCut_ = unflushed_;
    unflushedAtCut_ = std::vector<std::string>(unflushedFiles_.begin(), unflushedFiles_.end());
    if (atCut_)
        atCut_();
}

// The unflushed mark follows the content. If `from` was unflushed, `to` becomes so; if not, `to`
// loses any mark, since the content it stood for has been replaced.
void FaultyFileSystem::moved(const std::string& from, const std::string& to) {
    made(to);
    if (unflushedFiles_.erase(from) > 0)
        unflushedFiles_.insert(to);
    else
        unflushedFiles_.erase(to);
}

void FaultyFileSystem::flushFolder(const std::string& folder) {
    // Done first, so names stay on the list if the inner flush throws.
    inner_.flushFolder(folder);
    // Drops one trailing slash, so "/home/" becomes "/home" and equals what folderOf() gives for
    // "/home/x"; the root "/" is kept. Names are compared as text, and those in subfolders stay.
    const std::string flushed =
        folder.size() > 1 && folder.back() == '/' ? folderOf(folder) : folder;
    std::erase_if(unflushed_, [&](const std::string& name) { return folderOf(name) == flushed; });
}

void FaultyFileSystem::failOperation(int n, std::string text) {
    // 0 can disarm because count_ is at least 1 whenever tick() compares it.
    failAt_ = n > 0 ? count_ + n : 0;
    failText_ = std::move(text);
}

void FaultyFileSystem::failWritesTo(std::string suffix, std::string text) {
    writeSuffix_ = std::move(suffix);
    writeText_ = std::move(text);
}

void FaultyFileSystem::failOn(Operation kind, std::string suffix, std::string text, int first,
                              int count) {
    rules_.push_back({kind, std::move(suffix), std::move(text), first, count});
}

// The order of the steps matters: a kill comes before everything else, and a cut sees a write that
// is starting but not yet a flush that is starting.
void FaultyFileSystem::tick(const std::string& path, Operation kind) {
    ++count_;
    if (killAt_ > 0 && count_ >= killAt_)
        throw FileError("Killed");
    // A write under way at the cut may have reached the disk in part.
    if (kind == Operation::Write || kind == Operation::Truncate)
        unflushedFiles_.insert(path);
    if (!lostAtCut_ &&
        ((powerCut_ && powerCut_->kind == kind && endsWith(path, powerCut_->suffix)) ||
         count_ == cutAt_))
        cutPower();
    if (actAt_ && actAt_->kind == kind && endsWith(path, actAt_->suffix)) {
        // Disarmed before it runs, because the action may use this same file system and would
        // otherwise set itself off again.
        actAt_.reset();
        action_();
    }
    // Comes after the cut, so power lost at the flush itself still leaves the file among the
    // unflushed.
    if (kind == Operation::Flush)
        unflushedFiles_.erase(path);
    if (count_ == failAt_) {
        failAt_ = 0;
        throw FileError(failText_);
    }
    if (kind == Operation::Write && !writeText_.empty() && endsWith(path, writeSuffix_)) {
        throw FileError(writeText_);
    }
    for (Rule& rule : rules_) {
        if (rule.kind != kind || !endsWith(path, rule.suffix))
            continue;
        // With `first` 2 and `count` 2, the second and third matches throw while the first and
        // fourth pass. A throw ends the loop, so rules added later do not count that operation.
        ++rule.seen;
        if (rule.seen >= rule.first && rule.seen < rule.first + rule.count)
            throw FileError(rule.text);
    }
}

std::unique_ptr<ByteFile> FaultyFileSystem::wrap(std::unique_ptr<ByteFile> inner,
                                                 const std::string& path, bool writing) {
    return std::make_unique<FaultyByteFile>(*this, std::move(inner), path, writing);
}

std::unique_ptr<ByteFile> FaultyFileSystem::openRead(const std::string& path) {
    tick(path, Operation::Open);
    return wrap(inner_.openRead(path), path, false);
}

std::unique_ptr<ByteFile> FaultyFileSystem::create(const std::string& path) {
    tick(path, Operation::Open);
    std::unique_ptr<ByteFile> inner = inner_.create(path);
    // Noted only once the inner call has succeeded, so a refused creation leaves no name to lose.
    made(path);
    return wrap(std::move(inner), path, true);
}

void FaultyFileSystem::writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) {
    // All three ticks come before the single inner call, so a failure at any of them leaves
    // nothing written.
    tick(path, Operation::Open);
    tick(path, Operation::Write);
    tick(path, Operation::Flush);
    inner_.writeScratch(path, bytes);
    // A scratch copy is not waited for.
    unflushedFiles_.insert(path);
}

std::unique_ptr<ByteFile> FaultyFileSystem::createNew(const std::string& path, NewFile kind) {
    tick(path, Operation::Open);
    std::unique_ptr<ByteFile> inner = inner_.createNew(path, kind);
    // No file was made, so no name is noted, though the attempt has been counted as an open.
    if (!inner)
        return nullptr;
    made(path);
    return wrap(std::move(inner), path, true);
}

std::unique_ptr<ByteFile> FaultyFileSystem::openWrite(const std::string& path) {
    // Unlike create(), this notes no new name; the content is marked once a write or truncation
    // ticks.
    tick(path, Operation::Open);
    return wrap(inner_.openWrite(path), path, true);
}

std::string FaultyFileSystem::makePrivateFolder(const std::string& path) {
    tick(path, Operation::Other);
    return inner_.makePrivateFolder(path);
}

bool FaultyFileSystem::makeFolder(const std::string& path) {
    tick(path, Operation::Other);
    const bool made = inner_.makeFolder(path);
    // `this->` is needed because the local result hides the method of the same name.
    if (made)
        this->made(path);
    return made;
}

void FaultyFileSystem::removeFolder(const std::string& path) {
    tick(path, Operation::Remove);
    inner_.removeFolder(path);
}

std::vector<FolderEntry> FaultyFileSystem::listFolder(const std::string& path) {
    tick(path, Operation::Open);
    return inner_.listFolder(path);
}

void FaultyFileSystem::makeSymbolicLink(const std::string& target, const std::string& path) {
    tick(path, Operation::Link);
    inner_.makeSymbolicLink(target, path);
    made(path);
}

bool FaultyFileSystem::fileExists(const std::string& path) {
    ++looks_;
    return inner_.fileExists(path);
}

void FaultyFileSystem::remove(const std::string& path) {
    tick(path, Operation::Remove);
    inner_.remove(path);
    // Content that is gone can no longer be left half written by a cut.
    unflushedFiles_.erase(path);
}

bool FaultyFileSystem::isHeld(const std::string& path) {
    ++looks_;
    return inner_.isHeld(path);
}

bool FaultyFileSystem::removeUnheldFile(const std::string& path) {
    tick(path, Operation::Remove);
    if (!inner_.removeUnheldFile(path))
        return false;
    unflushedFiles_.erase(path);
    return true;
}

void FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    // Rules and cuts for a rename match the old name, not the new one.
    tick(from, Operation::Rename);
    inner_.rename(from, to);
    moved(from, to);
}

bool FaultyFileSystem::renameToFreeName(const std::string& from, const std::string& to) {
    tick(from, Operation::Rename);
    // A refused rename moves no marks but has already been counted.
    if (!inner_.renameToFreeName(from, to))
        return false;
    moved(from, to);
    return true;
}

std::string FaultyFileSystem::currentDirectory() {
    return inner_.currentDirectory();
}

std::string FaultyFileSystem::resolveLinks(const std::string& path) {
    return inner_.resolveLinks(path);
}

void FaultyFileSystem::copyPermissions(const std::string& from, const std::string& to) {
    // The path that counts for rules is the one being changed, not the one read from.
    tick(to, Operation::Other);
    inner_.copyPermissions(from, to);
}

void FaultyFileSystem::copyOwner(const std::string& from, const std::string& to) {
    tick(to, Operation::Other);
    inner_.copyOwner(from, to);
}

}  // namespace kelvo::platform
