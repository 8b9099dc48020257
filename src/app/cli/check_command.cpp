/*
 * Runs the check mode: the files named are checked in the order given, and their reports are
 * either printed one by one as text or gathered into a single JSON or SARIF document. The exit
 * status is worked out from the whole set of reports, whichever form was written.
 */
#include "app/cli/check_command.h"

#include "app/cli/check_json.h"
#include "app/cli/check_sarif.h"
#include "document/check_report.h"
#include "document/icon_check.h"

namespace kelvo::app {

namespace {

int runCheck(const ModeRun& run) {
    const bool json = run.options.isSet("json");
    const bool sarif = run.options.isSet("sarif");
    // Refused before a file is read, so the output stays empty.
    if (json && sarif) {
        run.err << "KelvoEdit: --json and --sarif cannot be combined\n"
                << usageLine(checkMode()).toStdString() << "\n";
        return kUsageError;
    }
    std::vector<document::CheckReport> reports;
    reports.reserve(run.arguments.size());
    for (const std::string& name : run.arguments) {
        reports.push_back(document::checkIconFile(run.files, name));
        // Text goes out as each file is done; the two document forms need the complete list and
        // wait until after the loop.
        if (!json && !sarif)
            (reports.back().error ? run.err : run.out) << document::reportText(reports.back());
    }
    if (json)
        run.out << checkJson(reports).toStdString();
    if (sarif)
        run.out << checkSarif(reports, run.files.currentDirectory()).toStdString();
    return document::checkStatus(reports);
}

}  // namespace

ProgramMode checkMode() {
    return {"check",
            "Checks icon and cursor files for what other programs trip over, without opening a "
            "window. Exit status 0: nothing found, 1: findings, 2: a file could not be read.",
            "[--json | --sarif] FILE...",
            1,
            {{"json", "With --check: the reports as one JSON document."},
             {"sarif", "With --check: the reports as a SARIF 2.1.0 log for code scanning."}},
            runCheck};
}

}  // namespace kelvo::app
