// The desktop host answers the share and the print by naming the saved picture's full path.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/platform.h"
#include "hosts/host_impl.h"

namespace {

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
        engine::Log::instance().clear();
        EXPECT_TRUE(host.call(c.method, {"Image_Save.png"}));
        EXPECT_TRUE(engine::Log::instance().contains(std::string(c.method) + "(Image_Save.png)"));
        EXPECT_TRUE(
            engine::Log::instance().contains(std::string(c.says) + "/tmp/abc-desktop-host/Image_Save.png"));
    }
    files.setWritableDir(before);
}

}  // namespace
