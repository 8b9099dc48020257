// `KelvoEdit --make-icon` making the Windows application icon set, from a 1024x1024 PNG
// beside ImageMagick's `convert -define icon:auto-resize` on the same picture, and from an
// SVG beside rsvg-convert drawing it at 1024 followed by that convert; each pair timed
// alternately in one run, whole processes as a script runs them.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSizes = "256,48,32,24,16";

const char* const kLogoSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024">
<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7">
<stop offset="0" stop-color="#ffd35c"/><stop offset="1" stop-color="#d2321e"/></radialGradient></defs>
<rect x="96" y="96" width="832" height="832" rx="160" fill="#1d4e89" fill-opacity="0.85"/>
<circle cx="512" cy="512" r="320" fill="url(#g)"/>
<circle cx="512" cy="512" r="380" fill="none" stroke="#ffffff" stroke-width="40"/>
<path d="M352 640 L512 288 L672 640 Z" fill="#ffffff" fill-opacity="0.9"/></svg>)svg";

// The same logo drawn as a raster picture with alpha.
QImage logoPng() {
    QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x4e, 0x89, 217));
    painter.drawRoundedRect(96, 96, 832, 832, 160, 160);
    QRadialGradient gradient(410, 358, 717);
    gradient.setColorAt(0, QColor(0xffd35c));
    gradient.setColorAt(1, QColor(0xd2321e));
    painter.setBrush(gradient);
    painter.drawEllipse(QPoint(512, 512), 320, 320);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 40));
    painter.drawEllipse(QPoint(512, 512), 380, 380);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawPolygon(QPolygon({QPoint(352, 640), QPoint(512, 288), QPoint(672, 640)}));
    painter.end();
    return image;
}

// A folder holding the logo as PNG and SVG, removed at the end.
class LogoFolder {
  public:
    LogoFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-make-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
        if (!logoPng().save(QString::fromStdString((path_ / "logo.png").string()), "png"))
            throw std::runtime_error("cannot write the logo");
        std::ofstream(path_ / "logo.svg") << kLogoSvg;
    }
    ~LogoFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    LogoFolder(const LogoFolder&) = delete;
    LogoFolder& operator=(const LogoFolder&) = delete;

    // A file's name as a shell argument.
    std::string file(const std::string& name) const { return "'" + (path_ / name).string() + "'"; }

  private:
    fs::path path_;
};

// Fails unless the command succeeds; the editor's status 1 only says its check found
// something in the file made.
void run(const std::string& command) {
    const int status = std::system((command + " > /dev/null 2>&1").c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error("failed: " + command);
}

// The editor runs in the build's run folder, where it finds its data files.
std::string makeIcon(const LogoFolder& folder, const char* picture) {
    return std::string("cd '") + KELVO_RUN_DIR + "' && '" + KELVO_EDIT_PROGRAM + "' --make-icon " +
           folder.file(picture) + " " + folder.file("made.ico");
}

std::string convert(const LogoFolder& folder, const char* picture) {
    return "convert " + folder.file(picture) + " -define icon:auto-resize=" + kSizes + " " +
           folder.file("converted.ico");
}

void MakeIconFromPng(benchmark::State& state) {
    const LogoFolder folder;
    kelvo::bench::sideBySide(
        state, [&] { run(makeIcon(folder, "logo.png")); },
        [&] { run(convert(folder, "logo.png")); });
}
BENCHMARK(MakeIconFromPng)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void MakeIconFromSvg(benchmark::State& state) {
    const LogoFolder folder;
    const std::string rsvg = "rsvg-convert -w 1024 -h 1024 " + folder.file("logo.svg") + " -o " +
                             folder.file("drawn.png");
    kelvo::bench::sideBySide(
        state, [&] { run(makeIcon(folder, "logo.svg")); },
        [&] {
            run(rsvg);
            run(convert(folder, "drawn.png"));
        });
}
BENCHMARK(MakeIconFromSvg)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
