// Draws every image of the skin at both sizes, and packs them into the file that the editor embeds.

#include "backgrounds.h"
#include "control_images.h"
#include "editor/layout/main_screen.h"
#include "png_writer.h"

#include <fstream>
#include <future>
#include <iostream>

namespace {

using namespace velmora;
using namespace velmora::layout;
using namespace velmora::skin;

/// Draws the images of one size.
class Artist {
public:
    // The main screen is drawn once and kept, because every panel starts from a copy of it.
    explicit Artist(SkinSize size) : size(size), mainScreen(size) { drawMainScreen(mainScreen); }

    Canvas draw(SkinImage image) const {
        switch (image) {
        case SkinImage::MainBackground: return mainScreen.finish();
        case SkinImage::ModPanel: return panel(kLowerLeftPanel, drawModPanel);
        case SkinImage::ArpPanel: return panel(kLowerLeftPanel, drawArpPanel);
        case SkinImage::AdvancedPanel: return panel(kLowerRightPanel, drawAdvancedPanel);
        case SkinImage::PresetPanel: return panel(kLowerRightPanel, drawPresetPanel);
        case SkinImage::AboutBackground: return screen(drawAboutScreen);
        case SkinImage::ManagerBackground: return screen(drawManagerScreen);
        case SkinImage::HelpBackground: return drawHelpBackground(size);
        // The effect panels are a run of images, one for each type, so they are told apart by
        // range rather than by a case of their own.
        default: return runOf(SkinImage::FxPanel).holds(image) ? fxPanel(image) : drawControlImage(image, size);
        }
    }

private:
    // Full screens start from a bare chassis instead of the main screen.
    Canvas screen(void (*drawOn)(Faceplate&)) const {
        Faceplate face(size);
        drawOn(face);
        return face.finish();
    }

    template <typename Draw>
    Canvas panel(const LayoutEntry& place, Draw drawOn) const {
        // Each panel gets its own copy, so neither its drawing nor its captions reach the main
        // screen or another panel.
        Faceplate face = mainScreen.forPanel(pixelsOf(place, size));
        drawOn(face);
        return face.finish();
    }

    Canvas fxPanel(SkinImage image) const {
        // This relies on the panel images having the order of FxType: the image two after FxPanel
        // belongs to the type of value 2.
        const auto type = static_cast<FxType>(static_cast<int>(image) - static_cast<int>(SkinImage::FxPanel));
        return panel({kFxPanel.tag, kFxPanel.x, kFxPanel.y, image},
                     [type](Faceplate& face) { drawFxPanel(face, type); });
    }

    SkinSize size;
    Faceplate mainScreen;
};

/// Each image is a line with its id and its length, followed by that many bytes of PNG.
std::string packImages(SkinSize size) {
    const Artist artist(size);
    std::string pack;
    for (const ImageRun& run : kImageRuns) {
        for (int nth = 0; nth < run.count; ++nth) {
            const std::string id = std::to_string(skinBitmapId(run.first + nth, size));
            try {
                const std::string png = encodePng(artist.draw(run.first + nth));
                // The length is needed because PNG data may itself contain line breaks: after "7
                // 1234" and a line break, a reader takes 1234 bytes and finds the next header
                // there.
                pack += id + ' ' + std::to_string(png.size()) + '\n' + png;
            } catch (const std::exception& error) {
                // Errors from drawing, such as a caption in the way, don't say which image they
                // concern, so the id is added here.
                throw std::runtime_error("image " + id + ": " + error.what());
            }
        }
    }
    return pack;
}

void writePack(const char* path) {
    // The big size is drawn on a second thread while this one draws the normal size. Each has an
    // Artist of its own. get waits for the result and throws again whatever went wrong there; the
    // normal images still come first in the file.
    auto big = std::async(std::launch::async, packImages, SkinSize::Big);
    std::string pack = packImages(SkinSize::Normal);
    pack += big.get();
    // Flushing before the test brings out write errors that would otherwise stay hidden in the
    // buffer.
    if (!(std::ofstream(path, std::ios::binary) << pack << std::flush))
        throw std::runtime_error(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for a wrong call, 1 for a failure and 0 for success.
    if (argc != 2) {
        std::cerr << "usage: velmora-skin PACK_FILE\n";
        return 2;
    }
    try {
        writePack(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "velmora-skin: " << error.what() << '\n';
        return 1;
    }
}
