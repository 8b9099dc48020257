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
        tell(std::exchange(noted_, {}));
}

void ChangeReport::leave(bool tellNow) {
    if (--depth_ == 0 && tellNow)
        tell(collect());
}

namespace {

// Takes `now` as what was seen; true when it is new. Compared in place, so that a report
// copies only what changed.
template <typename T>
bool follow(T& seen, const T& now) {
    if (seen == now)
        return false;
    seen = now;
    return true;
}

}  // namespace

Changes ChangeReport::collect() {
    Changes changes = std::exchange(noted_, {});
    if (const raster::Rect pixels = doc_.picToUse.takeDirty(); !pixels.empty())
        changes.add(Change::Pixels, pixels);
    if (const raster::Rect mask = doc_.picMask.takeDirty(); !mask.empty())
        changes.add(Change::Mask, mask);
    const std::pair<bool, Change> found[] = {
        {follow(seen_.loaded, !doc_.loading), Change::Loaded},
        {follow(seen_.format, doc_.format), Change::Format},
        {follow(seen_.palette, doc_.palette), Change::Palette},
        {follow(seen_.hotSpot, raster::Point{doc_.hotSpotX, doc_.hotSpotY}), Change::HotSpot},
        {follow(seen_.fileName, doc_.fileName), Change::FileName},
        {follow(seen_.modified, steps_.modified()), Change::Modified},
        {follow(seen_.canUndo, steps_.canUndo()), Change::Steps},
        {follow(seen_.canRedo, steps_.canRedo()), Change::Steps},
        {follow(seen_.undoName, steps_.undoName()), Change::Steps},
        {follow(seen_.redoName, steps_.redoName()), Change::Steps},
        {follow(seen_.images, doc_.images), Change::Images},
        {follow(seen_.currentImage, doc_.currentImage), Change::CurrentImage},
    };
    for (const auto& [changed, change] : found)
        if (changed)
            changes.add(change);
    return changes;
}

// What the listeners change while they are told is told next, in a report of its own; they
// change the document only through a scope, after which the document is looked at again.
void ChangeReport::tell(Changes changes) {
    struct Telling {
        int& depth;
        explicit Telling(int& d) : depth(++d) {}
        ~Telling() { --depth; }
    };
    while (!changes.empty()) {
        const int opened = scopesOpened_;
        {
            const Telling telling(depth_);
            for (std::size_t i = 0; i < listeners_.size(); ++i)
                listeners_[i]->documentChanged(changes);
        }
        changes = scopesOpened_ != opened ? collect() : std::exchange(noted_, {});
    }
}

}  // namespace kelvo::document
