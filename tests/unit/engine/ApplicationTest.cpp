#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Application;

class ApplicationOpenUrl : public testing::Test {
protected:
    ApplicationOpenUrl() {
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it must be replaced before the fixture is gone.
    ~ApplicationOpenUrl() override { Application::SetUrlOpener({}); }

    std::vector<std::string> opened;
};

TEST_F(ApplicationOpenUrl, HandsWebAndMailAddressesToTheOpener) {
    // The address must arrive unchanged, shell characters included, and the scheme may be in
    // capitals.
    for (const char* url : {"https://example.org/store?id=1&x=$(id)", "http://a.b", "MAILTO:support@example.org"}) {
        EXPECT_TRUE(Application::OpenUrl(url)) << url;
    }
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/store?id=1&x=$(id)", "http://a.b",
                                        "MAILTO:support@example.org"}));
}

TEST_F(ApplicationOpenUrl, RefusesEverythingElse) {
    for (const char* url : {"", "--help", "file:///etc/passwd", "javascript:alert(1)", "https://", "/usr/bin/xterm"}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(opened.empty());
}

}  // namespace
