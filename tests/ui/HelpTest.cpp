#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>

#include <fstream>
#include <vector>

#include "platform/ui/Help.h"
#include "support/TempDirectory.h"

namespace {

QTextBrowser* shownViewer() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<QTextBrowser*>(widget); viewer && viewer->isVisible()) return viewer;
  return nullptr;
}

TEST(HelpTest, TheRecorderSeesEveryCallAndGivesTheResult) {
  std::vector<HelpCall> calls;
  SetHelpRecorder([&](const HelpCall& call) {
    calls.push_back(call);
    return call.command != HELP_QUIT;
  });
  EXPECT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 34));
  EXPECT_FALSE(WinHelp(nullptr, "", HELP_QUIT, 0));
  SetHelpRecorder({});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].file, "lumavist.hlp");
  EXPECT_EQ(calls[0].command, HELP_CONTEXT);
  EXPECT_EQ(calls[0].data, 34u);
  EXPECT_EQ(shownViewer(), nullptr);
}

TEST(HelpTest, TheViewerOpensOnTheHelpFileOfTheDataDirectoryAndQuits) {
  TempHome home;
  EXPECT_FALSE(WinHelp(nullptr, "lumavist.hlp", HELP_INDEX, 0)) << "no help file yet";
  std::ofstream(home.path() / "lumavist.hlp") << "<html><body><h1>Lumavist Help</h1><a name=\"34\">Setup</a></body></html>";
  EXPECT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 34));
  QTextBrowser* viewer = shownViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->toPlainText().contains("Lumavist Help"));
  EXPECT_TRUE(WinHelp(nullptr, "", HELP_QUIT, 0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shownViewer(), nullptr);
}

}  // namespace
