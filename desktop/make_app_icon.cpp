// Draws the editor's own icon: a tile of enlarged pixels with a pencil across it, as PNG at
// the sizes desktops ask for and as a 32x32 256-colour .ico the editor itself opens.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The drawing in a 64x64 design space; `smooth` is off for the palette image.
QImage drawIcon(int size, bool smooth) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.scale(size / 64.0, size / 64.0);

    // The tile: a white board of 4x4 cells, some of them painted.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 6, 6);
    const QColor cells[4][4] = {
        {Qt::white, QColor(0, 120, 215), QColor(0, 120, 215), Qt::white},
        {QColor(0, 120, 215), QColor(255, 200, 0), Qt::white, QColor(0, 170, 80)},
        {QColor(0, 120, 215), Qt::white, QColor(220, 40, 40), QColor(0, 170, 80)},
        {Qt::white, QColor(0, 170, 80), QColor(0, 170, 80), Qt::white},
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            p.setBrush(cells[row][col]);
            p.drawRect(QRectF(8 + col * 12.5, 8 + row * 12.5, 11, 11));
        }

    // The pencil, from the lower left corner up to the right.
    p.translate(34, 30);
    p.rotate(-45);
    p.setBrush(QColor(250, 190, 30));
    p.setPen(QPen(QColor(90, 60, 0), 1.5));
    p.drawRect(QRectF(-4, -5, 30, 10));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(26, -5, 5, 10));
    QPainterPath tip;
    tip.moveTo(-4, -5);
    tip.lineTo(-14, 0);
    tip.lineTo(-4, 5);
    tip.closeSubpath();
    p.setBrush(QColor(235, 205, 160));
    p.drawPath(tip);
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    QPainterPath lead;
    lead.moveTo(-10.5, -1.8);
    lead.lineTo(-14, 0);
    lead.lineTo(-10.5, 1.8);
    lead.closeSubpath();
    p.drawPath(lead);
    return image;
}

void put16(Bytes& out, unsigned value) {
    out.push_back((unsigned char)(value & 0xFF));
    out.push_back((unsigned char)(value >> 8 & 0xFF));
}
void put32(Bytes& out, unsigned value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// One 32x32 image of 256 colours with its mask; a transparent pixel is black under a set
// mask bit, and entry 0 of the table is black.
Bytes iconFile(const QImage& art) {
    std::vector<QRgb> table{qRgb(0, 0, 0)};
    std::vector<int> index(32 * 32, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = art.pixel(x, y);
            if (qAlpha(c) < 128)
                continue;
            const QRgb opaque = qRgb(qRed(c), qGreen(c), qBlue(c));
            std::size_t i = 0;
            while (i < table.size() && table[i] != opaque) ++i;
            if (i == table.size())
                table.push_back(opaque);
            index[std::size_t(y * 32 + x)] = int(i);
        }
    if (table.size() > 256)
        return {};
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    out.insert(out.end(), {32, 32, 0, 0});
    put16(out, 1);  // planes
    put16(out, 8);  // bits per pixel
    put32(out, 40 + 1024 + 1024 + 128);
    put32(out, 22);
    put32(out, 40);
    put32(out, 32);
    put32(out, 64);  // colour rows and mask rows
    put16(out, 1);
    put16(out, 8);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    for (std::size_t i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        out.insert(out.end(),
                   {(unsigned char)qBlue(c), (unsigned char)qGreen(c), (unsigned char)qRed(c), 0});
    }
    for (int y = 31; y >= 0; --y)
        for (int x = 0; x < 32; ++x) out.push_back((unsigned char)index[std::size_t(y * 32 + x)]);
    for (int y = 31; y >= 0; --y)
        for (int byte = 0; byte < 4; ++byte) {
            unsigned char bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (qAlpha(art.pixel(byte * 8 + bit, y)) < 128)
                    bits = (unsigned char)(bits | 0x80 >> bit);
            out.push_back(bits);
        }
    return out;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_app_icon OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    for (int size : {16, 32, 48, 256}) {
        const QString path =
            QString::fromStdString(out) + QString("/kelvo-editor-%1.png").arg(size);
        if (!drawIcon(size, true).save(path, "PNG")) {
            std::fprintf(stderr, "make_app_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const Bytes ico = iconFile(drawIcon(32, false));
    if (ico.empty() || !writeFile(out + "/kelvo-editor.ico", ico)) {
        std::fprintf(stderr, "make_app_icon: cannot write the .ico\n");
        return 1;
    }
    return 0;
}
