// The desktop host answers the share and the print by naming the saved picture's full path, and
// asks its exit prompt and shows the game's message boxes over the scene.
#include <gtest/gtest.h>

#include <optional>

#include "engine/log.h"
#include "engine/platform.h"
#include "hosts/host_impl.h"

namespace {

// Calls DesktopHost by method name, as the game does, and checks what comes out: log lines for the
// share and the print, and boxes in an overlay that the test shares with the host. Holding that
// overlay lets a test press the buttons itself, and a quit callback that sets a flag stands for
// leaving. The first test changes the global writable folder and puts it back at the end; it needs
// neither the folder nor the picture to exist.
TEST(HostsDesktopHost, ShareAndPrintNameTheSavedPictureWithItsFullPath) {
    struct Case {
        const char* method;
        const char* says;
    };
    const Case cases[] = {
        {"Open_Share_Sheet", "share sheet: no sharing on the desktop; the picture is "},
        {"printImage", "print: no printing on the desktop; the sheet is "},
    };
    auto& files = engine::Files::instance();
    const std::string before = files.writableDir();
    files.setWritableDir("/tmp/abc-desktop-host");
    hosts::DesktopHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Cleared for each case, so a line logged by the one before can't satisfy the checks.
        engine::Log::instance().clear();
        EXPECT_TRUE(host.call(c.method, {"Image_Save.png"}));
        EXPECT_TRUE(engine::Log::instance().contains(std::string(c.method) + "(Image_Save.png)"));
        EXPECT_TRUE(
            engine::Log::instance().contains(std::string(c.says) + "/tmp/abc-desktop-host/Image_Save.png"));
    }
    files.setWritableDir(before);
}

// The "getInstance" call raises the prompt and returns at once; leaving is decided later by the
// box's answer. Only button 1 quits, so button 0 and the back key's -1 both stay.
TEST(HostsDesktopHost, TheExitPromptLeavesOnYesOnly) {
    struct Case {
        const char* what;
        std::optional<int> button;  // none: the back key
        bool quits;
    };
    const Case cases[] = {{"yes", 1, true}, {"no", 0, false}, {"back key", std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto boxes = std::make_shared<hosts::BoxOverlay>();
        hosts::DesktopHost host;
        host.setBoxes(boxes);
        bool quit = false;
        host.setQuit([&] { quit = true; });
        EXPECT_TRUE(host.call("getInstance", {}));
        ASSERT_EQ(boxes->boxes().size(), 1u);
        // Refers to the open box, so it is read before the click or the back key removes that box.
        const auto& box = boxes->boxes()[0];
        EXPECT_EQ(box.title, "ABC");
        EXPECT_EQ(box.text, "Do you want to leave the game?");
        EXPECT_EQ(box.buttons, (std::vector<std::string>{"No", "Yes"}));
        EXPECT_FALSE(quit) << "asking does not leave";
        if (c.button) {
            // Copied out of a temporary layout, so it stays valid through both mouse calls.
            const auto r = boxes->layout().buttons.at(*c.button);
            boxes->mouseDown(r.x + r.w / 2, r.y + r.h / 2);
            boxes->mouseUp(r.x + r.w / 2, r.y + r.h / 2);
        } else {
            boxes->backKey();
        }
        EXPECT_FALSE(boxes->isOpen());
        EXPECT_EQ(quit, c.quits);
    }
}

TEST(HostsDesktopHost, AGameMessageBoxIsLoggedAndOpenedWithOneButton) {
    auto boxes = std::make_shared<hosts::BoxOverlay>();
    hosts::DesktopMessageBox messages;
    messages.setBoxes(boxes);
    engine::Log::instance().clear();
    messages.show("You can choose maximum of 12 letters and numbers", "Notice");
    // The log puts the title first, although show takes the text first.
    EXPECT_TRUE(engine::Log::instance().contains("Notice: You can choose maximum of 12 letters and numbers"));
    ASSERT_EQ(boxes->boxes().size(), 1u);
    EXPECT_EQ(boxes->boxes()[0].title, "Notice");
    EXPECT_EQ(boxes->boxes()[0].text, "You can choose maximum of 12 letters and numbers");
    EXPECT_EQ(boxes->boxes()[0].buttons, std::vector<std::string>{"OK"});
}

}  // namespace
