#pragma once

namespace kelvo::ui {

class TChildForm;

// Copy, Cut and Paste of a document window's floating selection. The system clipboard gets
// the selection's colour pixels; the frame keeps the editor's own copy with its mask.
void copySelection(TChildForm& window);
void cutSelection(TChildForm& window);
void pasteClipboard(TChildForm& window);

}  // namespace kelvo::ui
