#pragma once

namespace kelvo::platform {
class FormRunner;
}

namespace kelvo::ui {

class TChildForm;

// Image > Add image...: asks for the format, the first one the file lacks chosen at first,
// and adds the image to the window's document.
void addImageByDialog(TChildForm& window, platform::FormRunner& forms);
// Image > Next image and Previous image.
void showNextImage(TChildForm& window, int step);

}  // namespace kelvo::ui
