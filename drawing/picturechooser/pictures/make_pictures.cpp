// Build tool: draws the picture collection of the installation medium.
// make_pictures OUT: OUT/A, OUT/B, OUT/C with 96 x 96 24-bit BMP pictures, and OUT/bmps.ext.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "drawing/picturechooser/collectionindex.h"
#include "drawing/picturechooser/pictures/picturedrawings.h"
#include "platform/fileio.h"

namespace {

// Drawings are made in a 100-by-100 box, and this side is the pixel size they are scaled to.
constexpr int kSide = 96;

bool drawPicture(const picturechooser::PictureDrawing& drawing, const std::string& path) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter is limited to this block, so it has finished with the image before the image
        // is converted and saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A factor of 0.96 maps the drawings' 100-unit box onto 96 pixels.
        painter.scale(kSide / 100.0, kSide / 100.0);
        drawing.paint(painter);
    }
    // RGB888 keeps the file at 24 bits a pixel.
    return image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "BMP");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUT\n");
        // Exit status 2 means bad usage; 1 means a folder or file could not be written.
        return 2;
    }
    const std::string root = argv[1];
    picturechooser::CollectionIndex index;
    for (const auto& group : picturechooser::collectionDrawings()) {
        const std::string folder = root + "/" + group.folder;
        if (!platform::makeDirectories(folder)) {
            std::fprintf(stderr, "make_pictures: cannot create %s\n", folder.c_str());
            return 1;
        }
        // Folder and caption are copied from the drawing table, so the index names exactly the
        // files drawn here, in table order.
        picturechooser::IndexGroup entry{group.folder, group.caption, {}};
        for (const auto& drawing : group.pictures) {
            const std::string path = folder + "/" + drawing.fileName;
            if (!drawPicture(drawing, path)) {
                std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
                return 1;
            }
            entry.pictures.push_back({drawing.fileName, drawing.caption});
        }
        index.groups.push_back(std::move(entry));
    }
    std::string error;
    // The index is written last, and only after every picture was saved.
    if (!platform::writeFileAtomically(root + "/bmps.ext",
                                       picturechooser::writeCollectionIndex(index), &error)) {
        std::fprintf(stderr, "make_pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
