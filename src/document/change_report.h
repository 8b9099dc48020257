#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "raster/geometry.h"

namespace kelvo::document {

class EditSteps;

// What changed in a document, or in what shows it. The report finds the document's own
// changes itself; the parts that show the document note theirs.
enum class Change : std::uint32_t {
    Pixels = 1u << 0,  // colour pixels, within the report's area
    Mask = 1u << 1,    // mask bits, within the report's area
    HotSpot = 1u << 2,
    Format = 1u << 3,   // the kind, the detail and the sizes it gives
    Palette = 1u << 4,  // the colour table and its grid
    Modified = 1u << 5,
    FileName = 1u << 6,
    Saved = 1u << 7,          // the document was written to its file
    Steps = 1u << 8,          // what Undo and Redo would take
    Loaded = 1u << 9,         // the document was built
    Images = 1u << 15,        // images were added, removed or kept with other pixels
    CurrentImage = 1u << 16,  // another image is the one edited
    // Noted by the document window's parts.
    Selection = 1u << 10,  // a floating selection moved or took another picture
    Paints = 1u << 11,
    Text = 1u << 12,        // the pending text over the image
    Background = 1u << 13,  // the colour transparent pixels show
    Cell = 1u << 14,        // the pointer went over another cell of the view
};

// One report: the kinds of change and where the pixels changed.
class Changes {
  public:
    Changes() = default;
    Changes(std::initializer_list<Change> changes) {
        for (const Change change : changes) add(change);
    }

    void add(Change change) { bits_ |= std::uint32_t(change); }
    void add(Change change, raster::Rect area) {
        add(change);
        area_ = area_.united(area);
    }
    void add(const Changes& other) {
        bits_ |= other.bits_;
        area_ = area_.united(other.area_);
    }
    bool has(Change change) const { return (bits_ & std::uint32_t(change)) != 0; }
    bool hasAny(const Changes& changes) const { return (bits_ & changes.bits_) != 0; }
    bool empty() const { return bits_ == 0; }
    // Where pixels or mask bits changed; empty when none did.
    raster::Rect area() const { return area_; }
    friend bool operator==(const Changes&, const Changes&) = default;

  private:
    std::uint32_t bits_ = 0;
    raster::Rect area_;
};

class ChangeListener {
  public:
    virtual ~ChangeListener() = default;
    virtual void documentChanged(const Changes& changes) = 0;
};

// The one report of one document's changes to those who show it. What changes while a
// scope is open is reported once, when the outermost scope ends: a command, a press or an
// undo gives one report however many changes it makes.
class ChangeReport {
  public:
    class Scope {
      public:
        explicit Scope(ChangeReport& report)
            : report_(&report), exceptions_(std::uncaught_exceptions()) {
            ++report.depth_;
            ++report.scopesOpened_;
        }
        Scope(Scope&& other) noexcept
            : report_(std::exchange(other.report_, nullptr)), exceptions_(other.exceptions_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        // Left by an exception, it leaves the report to the next scope.
        ~Scope() {
            if (report_)
                report_->leave(std::uncaught_exceptions() == exceptions_);
        }

      private:
        ChangeReport* report_;
        int exceptions_;
    };

    // `steps`: whose Undo, Redo and Modified it reports.
    ChangeReport(Document& doc, const EditSteps& steps) : doc_(doc), steps_(steps) {}

    // Listeners are told in the order they subscribed; each must outlive the report or
    // unsubscribe first.
    void subscribe(ChangeListener& listener) { listeners_.push_back(&listener); }
    void unsubscribe(ChangeListener& listener);

    [[nodiscard]] Scope scope() { return Scope(*this); }
    // A change the report cannot find in the document. Outside a scope it is reported at
    // once, alone: the document changes only inside scopes, whose end looks for it.
    void note(Change change, raster::Rect area = {});

  private:
    // The document's state as last reported.
    struct Seen {
        Format format;
        PaletteBytes palette{};
        raster::Point hotSpot;
        std::string fileName;
        bool loaded = false;
        bool modified = false;
        bool canUndo = false;
        bool canRedo = false;
        std::string undoName;
        std::string redoName;
        std::vector<DocumentImage> images;
        std::size_t currentImage = 0;
    };

    // What changed since the last report, which it becomes.
    Changes collect();
    void leave(bool tellNow);
    void tell(Changes changes);

    Document& doc_;
    const EditSteps& steps_;
    std::vector<ChangeListener*> listeners_;
    int depth_ = 0;
    int scopesOpened_ = 0;
    Changes noted_;
    Seen seen_;
};

}  // namespace kelvo::document
