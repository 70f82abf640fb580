// The sheet's print: one host call with the bare file name, the picture four times the screen,
// upright and corner to corner, without the six left-out nodes, and a failed save that hands the
// host nothing.
#include "minigames/sheet/sheet_print.h"

#include <filesystem>

#include "minigames/sheet/phase6_printer_view.h"
#include "tests/minigames/sheet_fixture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class SheetPrint : public MinigameFixture {
  protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        v = open<Phase6_printerView>();
        stepSeconds(2.0);  // the print button's pulse is at rest
        tap(v->tiles[2]->position());
        tap(v->tiles[11]->position());
        tap(v->frameButton->position());
        stepSeconds(0.5);
    }
    std::vector<Node*> leftOut() const {
        return {v->previousButton, v->frameButton, v->nextButton,
                v->clearButton,    v->printButton, v->printCaption};
    }
    fs::path saved() const { return Files::instance().writablePath("Image_Save.png"); }
    void print() { tap(v->printButton->position()); }
    void comparePrintWithScreen();
    Phase6_printerView* v = nullptr;
};

TEST_F(SheetPrint, PrintsTheScreenFourTimesAsLargeUprightWithoutTheLeftOutNodes) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty sheet" : "two characters");
        if (empty) {
            tap(v->clearButton->position());
            stepSeconds(0.5);
            host->calls.clear();
            audio().reset();
        }
        comparePrintWithScreen();
    }
}

void SheetPrint::comparePrintWithScreen() {
    // The same frame drawn as the screen shows it, the six nodes hidden.
    for (Node* n : leftOut()) n->setVisible(false);
    TexturePtr screen = shot();
    for (Node* n : leftOut()) n->setVisible(true);

    const int sounds = effects("tap button.mp3");
    print();
    auto prints = hostCalls("printImage");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].args, std::vector<std::string>{"Image_Save.png"});
    EXPECT_EQ(effects("tap button.mp3"), sounds + 1);
    for (Node* n : leftOut()) EXPECT_TRUE(n->isVisible()) << n->displayName();
    EXPECT_EQ(v->previousButton->position(), Vec2(1e8f, 1e8f));

    TexturePtr image = Texture::loadPng(saved().string());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 4096);
    ASSERT_EQ(image->height(), 3072);
    // Every screen pixel becomes a 4 x 4 block of the same pixel, corner to corner.
    int differ = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const Color4B a = screen->pixel(x, y);
            const int bx = 4 * x + (x + y) % 4, by = 4 * y + (x * 3 + y) % 4;  // a point of its block
            if (image->pixel(bx, by) != a && ++differ <= 5)
                ADD_FAILURE() << "screen " << x << "," << y << " differs from print " << bx << "," << by;
        }
    EXPECT_EQ(differ, 0);

    // And the left-out nodes really are out: where the print button stands the picture shows
    // what lies beneath it, not the button.
    TexturePtr withButtons = shot();
    Vec2 p = v->printButton->position();
    Color4B button = withButtons->pixel(int(p.x), 768 - int(p.y));
    Color4B printed = image->pixel(4 * int(p.x) + 2, 4 * (768 - int(p.y)) + 2);
    EXPECT_NE(button, printed);
    stepSeconds(0.5);
}

TEST_F(SheetPrint, TwoPrintsLeaveOneFileAndOneCallEach) {
    print();
    stepSeconds(0.5);
    tap(v->tiles[5]->position());
    print();
    EXPECT_EQ(hostCalls("printImage").size(), 2u);
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(saved().parent_path()))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(std::count(files.begin(), files.end(), "Image_Save.png"), 1);
    for (const std::string& f : files) EXPECT_EQ(f.find(".saving"), std::string::npos) << f;
}

TEST_F(SheetPrint, APrintThatCannotBeSavedIsLoggedAndNotHandedToTheHost) {
    fs::create_directories(saved());  // a folder where the file belongs
    print();
    EXPECT_TRUE(hostCalls("printImage").empty());
    EXPECT_TRUE(Log::instance().contains("Print Capture Failed"));
    EXPECT_TRUE(fs::is_directory(saved()));
    for (Node* n : leftOut()) EXPECT_TRUE(n->isVisible()) << n->displayName();
    EXPECT_EQ(effects("tap button.mp3"), 2) << "the button still answers";
    EXPECT_EQ(sceneName(), "Phase6_printerView");
}

TEST_F(SheetPrint, AHostWithoutPrintingStillGetsTheFile) {
    host->missing.push_back("printImage");
    print();
    EXPECT_TRUE(hostCalls("printImage").empty());
    EXPECT_FALSE(Log::instance().contains("Print Capture Failed"));
    EXPECT_TRUE(fs::is_regular_file(saved()));
    stepSeconds(0.2);
    EXPECT_NEAR(v->printButton->scaleX(), 1.1f, 0.05);
}

}  // namespace
