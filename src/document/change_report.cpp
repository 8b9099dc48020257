#include "document/change_report.h"

#include <algorithm>

#include "document/edit_steps.h"

namespace kelvo::document {

void ChangeReport::unsubscribe(ChangeListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
}

void ChangeReport::note(Change change, raster::Rect area) {
    noted_.add(change, area);
    if (depth_ == 0)
        tell();
}

void ChangeReport::leave(bool tellNow) {
    if (--depth_ == 0 && tellNow)
        tell();
}

ChangeReport::Seen ChangeReport::seeNow() const {
    Seen now;
    now.format = doc_.format;
    now.palette = doc_.palette;
    now.hotSpot = {doc_.hotSpotX, doc_.hotSpotY};
    now.fileName = doc_.fileName;
    now.loaded = !doc_.loading;
    now.modified = steps_.modified();
    now.canUndo = steps_.canUndo();
    now.canRedo = steps_.canRedo();
    now.undoName = steps_.undoName();
    now.redoName = steps_.redoName();
    return now;
}

Changes ChangeReport::collect() {
    Changes changes = std::exchange(noted_, {});
    if (const raster::Rect pixels = doc_.picToUse.takeDirty(); !pixels.empty())
        changes.add(Change::Pixels, pixels);
    if (const raster::Rect mask = doc_.picMask.takeDirty(); !mask.empty())
        changes.add(Change::Mask, mask);
    Seen now = seeNow();
    if (now == seen_)
        return changes;
    if (now.loaded != seen_.loaded)
        changes.add(Change::Loaded);
    if (now.format != seen_.format)
        changes.add(Change::Format);
    if (now.palette != seen_.palette)
        changes.add(Change::Palette);
    if (now.hotSpot != seen_.hotSpot)
        changes.add(Change::HotSpot);
    if (now.fileName != seen_.fileName)
        changes.add(Change::FileName);
    if (now.modified != seen_.modified)
        changes.add(Change::Modified);
    if (now.canUndo != seen_.canUndo || now.canRedo != seen_.canRedo ||
        now.undoName != seen_.undoName || now.redoName != seen_.redoName)
        changes.add(Change::Steps);
    seen_ = std::move(now);
    return changes;
}

// What the listeners change while they are told is told next, in a report of its own.
void ChangeReport::tell() {
    struct Telling {
        int& depth;
        explicit Telling(int& d) : depth(++d) {}
        ~Telling() { --depth; }
    };
    for (Changes changes = collect(); !changes.empty(); changes = collect()) {
        const Telling telling(depth_);
        const std::vector<ChangeListener*> listeners = listeners_;
        for (ChangeListener* listener : listeners) listener->documentChanged(changes);
    }
}

}  // namespace kelvo::document
