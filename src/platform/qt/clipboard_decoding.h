#pragma once

#include <QByteArrayView>
#include <QStringList>

#include "platform/user_interface.h"

namespace kelvo::platform {

// The formats Paste takes from other programs, in order of preference: PNG, which every
// desktop program offers, and Windows bitmaps. Others (JPEG's thousands of scans, XPM) can
// keep a decoder busy for long even at a small size, so they are not read.
const QStringList& clipboardPictureFormats();

// Untrusted bytes of one of those formats. The size comes from the header, read here before
// any decoder runs, so a picture wider or taller than `largestSide`, or more bytes than such
// a picture needs, is refused as too large without decoding; the decoder itself may not
// allocate more than a megabyte, and gets only the chunks of a PNG that make the picture.
// Damaged bytes, another format and 0x0 give no picture.
ClipboardPicture decodeClipboardPicture(QByteArrayView bytes, const QString& format,
                                        int largestSide);

}  // namespace kelvo::platform
