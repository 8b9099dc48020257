#pragma once

namespace kelvo::ui {

class FrameServices;
class TChildForm;

// Copy, Cut and Paste of a document window's floating selection. The system clipboard gets
// the selection's colour pixels; the frame keeps the editor's own copy with its mask.
void copySelection(TChildForm& window, FrameServices& frame);
void cutSelection(TChildForm& window, FrameServices& frame);
void pasteClipboard(TChildForm& window, FrameServices& frame);

}  // namespace kelvo::ui
