/*
 * Checks which addresses the opener accepts, and what the program it starts receives.
 */
#include <filesystem>
#include <thread>

#include "platform/desktop/desktop_url_opener.h"
#include "tests/support/base_test.h"

namespace mg {
namespace {

using UrlOpenerTest = BaseTest;

TEST_F(UrlOpenerTest, OpensOnlyWebStoreAndMailAddresses) {
  // The program "true" succeeds without doing anything, so no browser opens.
  DesktopUrlOpener opener("true");
  for (const char* url : {"https://a.test", "HTTP://a.test", "market://details?id=a", "mailto:?subject=a"}) {
    EXPECT_TRUE(opener.Open(url)) << url;
  }
  for (const char* url :
       {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:a()", " https://a.test"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  EXPECT_FALSE(DesktopUrlOpener(folder.Path() + "/absent").Open("https://a.test"));
}

TEST_F(UrlOpenerTest, PassesTheAddressAsOneUninterpretedArgument) {
  const std::string program =
      folder.Write("open", "#!/bin/sh\nprintf '%s|' \"$@\" >$0.tmp; mv $0.tmp $0.seen\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  ASSERT_TRUE(DesktopUrlOpener(program).Open("mailto:?subject=a#é&body=$(id); b"));
  // The program may still be running when Open returns, so its file is awaited for up to 30
  // seconds.
  for (int tries = 0; tries < 3000 && !ReadFile(program + ".seen"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Shell characters pass unchanged, while the hash, the accent and the space are percent-encoded.
  // The single bar shows a single argument.
  EXPECT_EQ(ReadFile(program + ".seen"), "mailto:?subject=a%23%C3%A9&body=$(id);%20b|");
}

}  // namespace
}  // namespace mg
