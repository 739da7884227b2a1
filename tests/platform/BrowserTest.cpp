/*
 * Feeds page and mail addresses to a browser that records them, then compares the record with the
 * exact encoded strings.
 */
#include "platform/browser/RecordingBrowser.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Browser, OpensOnlyEncodedWebAndMailAddresses) {
    RecordingBrowser browser;
    for (const char* refused : {"", "--help", "file:///etc/passwd", "/usr/bin/true"}) {
        browser.OpenPage(refused);
    }
    browser.OpenPage("https://example.org/a b/ü?x=1&y=%20#`top`");
    browser.ComposeMail("bugs@example.org?cc=x", "Bug Report 1&bcc=y", "a\nb");
    // ElementsAre also fixes the count, so a refused string that got through would fail here.
    EXPECT_THAT(browser.Opened,
                testing::ElementsAre("https://example.org/a%20b/%C3%BC?x=1&y=%20#%60top%60",
                                     "mailto:bugs@example.org%3Fcc%3Dx?subject=Bug%20Report%201%26bcc%3Dy&body=a%0Ab"));
}

} // namespace
} // namespace Platform
