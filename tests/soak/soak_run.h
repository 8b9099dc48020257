#pragma once

#include <QPoint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "app/main_form.h"
#include "platform/file_system.h"
#include "platform/qt/qt_settings_store.h"
#include "random_user.h"

class QWidget;

namespace kelvo::soak {

// Uses the editor at random through its real widgets, as a user would: strokes on the view
// with either button, tools, palette and background choices, every command of the menus and
// the Window menu, text with OK or Cancel, and other programs' pictures on the clipboard.
// After every action it checks what must always hold.
class SoakRun {
  public:
    SoakRun(std::uint32_t seed, std::string home);
    ~SoakRun();

    // Runs `count` actions; the first broken rule with the actions that led to it, or empty.
    std::string run(long count);

  private:
    struct Snapshot {
        raster::Bitmap colour;
        raster::Bitmap mask;
        raster::Point hotSpot;  // for cursors; an icon's file keeps none
        bool stale = false;     // changed since; the next unmodified state is a save
    };

    void act();
    void stroke(QWidget* target);
    void send(QWidget* target, int type, QPoint at, int button, int buttons, bool shift);
    void clickTool();
    void chooseBackColour();
    void runCommand();
    void chooseWindow();
    void answerText();
    void chooseFinding(ui::TChildForm* active);
    void offerPicture();
    void note(std::string action);
    // One line on the error stream: the action, or "-" for none, and every document's state.
    void trace(long number, bool acted);

    std::string check();
    std::string checkClosedAsked(bool asked);
    std::string checkTempBitmaps();
    std::string checkSnapshot(ui::TChildForm* window);
    std::string reopensAsSaved(const document::Document& doc);

    std::mt19937 random_;
    std::string home_;
    RandomUser user_;
    platform::PosixFileSystem files_;
    platform::QtSettingsStore settings_;
    std::unique_ptr<ui::TMainForm> frame_;
    std::map<ui::TChildForm*, Snapshot> snapshots_;
    // Whether each window's document was modified at the last check.
    std::map<ui::TChildForm*, bool> lastModified_;
    std::deque<std::string> recent_;
    long noted_ = 0;
    const bool tracing_;
};

}  // namespace kelvo::soak
