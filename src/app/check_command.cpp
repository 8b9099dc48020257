/*
 * Runs a batch check of icon files from the command line. The arguments are first searched for
 * "--check"; without it nothing is returned. Otherwise they are parsed into a request, each named
 * file is checked in order, and its text goes out at once or, for JSON, all reports go out
 * together at the end. The exit status is computed from all the reports, or is 2 for a usage
 * error.
 */
#include "app/check_command.h"

#include <algorithm>

#include "document/check_report.h"
#include "document/icon_check.h"

namespace kelvo::app {

namespace {

constexpr const char* kUsage = "Usage: KelvoEdit --check [--json] FILE...\n";
constexpr int kCannotRead = 2;

struct CheckRequest {
    bool json = false;
    std::vector<std::string> files;
    // Keeps the first unknown option only. A later one lands among the files, but none of them is
    // checked once this is set.
    std::string refused;  // an argument that is no option of the check
};

// Options come before "--"; everything after it is a file name, even "--json".
CheckRequest parseCheckArguments(const std::vector<std::string>& arguments) {
    CheckRequest request;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--")
            options = false;
        else if (options && argument == "--json")
            request.json = true;
        else if (options && argument == "--check")
            continue;
        else if (options && argument.starts_with("--") && request.refused.empty())
            request.refused = argument;
        else
            request.files.push_back(argument);
    }
    return request;
}

}  // namespace

std::optional<int> runCheckCommand(const std::vector<std::string>& arguments,
                                   platform::FileSystem& files, std::ostream& out,
                                   std::ostream& err) {
    // The search stops at "--", so "-- --check" names a file called "--check" and does not ask for
    // a check.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    if (std::find(arguments.begin(), end, "--check") == end)
        return std::nullopt;
    const CheckRequest request = parseCheckArguments(arguments);
    if (!request.refused.empty()) {
        err << "KelvoEdit: unknown option " << request.refused << "\n" << kUsage;
        return kCannotRead;
    }
    if (request.files.empty()) {
        err << kUsage;
        return kCannotRead;
    }
    std::vector<document::CheckReport> reports;
    reports.reserve(request.files.size());
    for (const std::string& name : request.files) {
        reports.push_back(document::checkIconFile(files, name));
        if (!request.json)
            (reports.back().error ? err : out) << document::reportText(reports.back());
    }
    if (request.json)
        out << document::reportJson(reports);
    return document::checkStatus(reports);
}

}  // namespace kelvo::app
