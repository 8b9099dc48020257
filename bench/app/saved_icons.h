#pragma once

// A start-up folder for the frame benchmarks: the data files and a number of saved 32x32
// icons, made the current folder, removed at the end. It lies in memory where the machine
// has a tmpfs, as the runtime folder that holds an installed editor's temporary bitmaps
// does: on a disk's file system, creating the files of hundreds of documents again and
// again times the file system's search for free inodes more than the editor.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/document_io.h"
#include "platform/file_system.h"

namespace kelvo::bench {

struct SavedIcons {
    explicit SavedIcons(int count) {
        namespace fs = std::filesystem;
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
        std::string pattern = (base / "kelvo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path = pattern;
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, path / name);
        fs::current_path(path);
        document::TempNamePool temps(path.string());
        for (int i = 0; i < count; ++i) {
            const std::string name = fileName(i);
            document::Document doc;
            document::createNewDocument(doc, files, temps, document::Kind::Icon, 0, name);
            document::saveDocument(doc, files, temps, name);
            files.remove(doc.temp.body);
            files.remove(doc.temp.mask);
            files.remove(doc.temp.palette);
            temps.release(doc.temp);
        }
    }
    ~SavedIcons() { std::filesystem::remove_all(path); }

    std::string fileName(int i) const {
        std::string name = "w";
        name += std::to_string(i);
        name += ".ico";
        return (path / name).string();
    }

    std::vector<std::string> firstFiles(int n) const {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.push_back(fileName(i));
        return names;
    }

    std::filesystem::path path;
    platform::PosixFileSystem files;
};

}  // namespace kelvo::bench
