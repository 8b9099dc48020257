#include "document/document_files.h"

namespace kelvo::document {

using platform::Button;
using platform::MessageKind;

void tellFileAlreadyOpen(platform::UserInterface& ui, const std::string& name) {
    ui.message(MessageKind::Error, name + "\r\nFile already open.", unsigned(Button::Ok));
}

bool mayWriteTo(platform::UserInterface& ui, platform::FileSystem& files, const std::string& name,
                bool alreadyOpen) {
    if (files.fileExists(name) &&
        ui.message(MessageKind::Warning,
                   name + "\r\nThis file already exists.\r\n\r\nReplace existing file?",
                   Button::Yes | Button::No) == Button::No)
        return false;
    if (alreadyOpen) {
        tellFileAlreadyOpen(ui, name);
        return false;
    }
    return true;
}

void removeTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps) {
    for (const std::string* name : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette})
        if (!name->empty() && files.fileExists(*name))
            files.remove(*name);
    temps.release(doc.temp);
    doc.temp = {};
}

}  // namespace kelvo::document
