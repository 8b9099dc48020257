// The New from picture form following a change of set on a 1024x1024 picture: from the
// choice in its list to the form painted again with every image and the check, beside the
// same images, file and check made by the model alone, the floor the form cannot go below.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <memory>

#include "document/check_report.h"
#include "document/made_file.h"
#include "document/picture_choices.h"
#include "document/ui/picture_form.h"
#include "platform/file_system.h"
#include "side_by_side.h"

namespace {

using namespace kelvo;

// A logo with smooth edges and alpha, as the pictures people make icons from are.
std::shared_ptr<const platform::Picture> logo() {
    QImage image(1024, 1024, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x4e, 0x89, 217));
    painter.drawRoundedRect(96, 96, 832, 832, 160, 160);
    painter.setBrush(QColor(0xd2, 0x32, 0x1e));
    painter.drawEllipse(QPoint(512, 512), 320, 320);
    painter.end();
    raster::RgbaImage pixels(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) pixels.setPixel(x, y, image.pixel(x, y));
    return std::make_shared<platform::RasterPicture>(std::move(pixels));
}

document::DefaultPalettes palettes() {
    platform::PosixFileSystem files;
    return document::readDefaultPalettes(files, KELVO_RUN_DIR);
}

void FormFollowsAChangeOfSet(benchmark::State& state) {
    const auto picture = logo();
    document::PictureChoices choices(picture, palettes(), "logo");
    ui::PictureForm form(choices, raster::kWhite, "logo.png");
    form.show();
    QApplication::processEvents();
    auto* sets = form.findChild<QComboBox*>("PictureSet");
    int next = 0;
    const int choicesOf[] = {int(document::SetChoice::Favicon),
                             int(document::SetChoice::WindowsApplicationIcon)};
    document::PictureSet set = document::presetSet(document::Preset::Favicon);
    const document::DefaultPalettes floorPalettes = palettes();
    kelvo::bench::sideBySide(
        state,
        [&] {
            sets->setCurrentIndex(choicesOf[next++ % 2]);
            form.repaint();
            QApplication::processEvents();
        },
        [&] {
            set = document::presetSet(next % 2 ? document::Preset::Favicon
                                               : document::Preset::WindowsApplicationIcon);
            const auto images = document::makeImages(*picture, set, floorPalettes);
            const auto bytes = document::madeFileBytes(images, set.kind);
            benchmark::DoNotOptimize(document::checkIconBytes(bytes, "logo.ico"));
        });
}
BENCHMARK(FormFollowsAChangeOfSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
