/*
 * Checks the help viewer through WinHelp. Each test has a temporary home, where writeHelp places
 * lumavist.hlp. WinHelp reads that file and shows one section of it in a viewer window, or puts up
 * a box, which RecordedBoxes catches, and gives false. It does not hand back the viewer, so the
 * helpers look it up among the application's windows and then read or click its child widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <fstream>
#include <vector>

#include "platform/ui/Help.h"
#include "platform/ui/HelpViewerWidget.h"
#include "support/RecordedBoxes.h"
#include "support/TempDirectory.h"

namespace {

// The comment at the top holds a false section 16 ahead of the real one, so a reader that did not
// skip comments would show "markup" for that topic. #later is an anchor within the contents topic,
// not a topic of its own.
constexpr const char* kHelpFile = R"(<!DOCTYPE html>
<!-- A comment may show <section id="16">markup</section> without making a topic. -->
<html><head><title>Help</title><style>h1 { color: navy; }</style></head><body>
<section id="contents"><h1>Contents</h1><p>See <a href="#16">the effects</a> or <a href="#later">below</a>.</p>
<p id="later">Later part</p></section>
<section class="topic" id="16"><h1>Effects topic</h1><p>Back to <a href="#contents">contents</a>.</p></section>
<SECTION ID='34'><h1>Setup topic</h1></SECTION>
</body></html>)";

// Null when no viewer is visible; a closed one that still waits for its deletion does not count.
HelpViewerWidget* shownViewer() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* viewer = dynamic_cast<HelpViewerWidget*>(widget); viewer && viewer->isVisible()) return viewer;
  return nullptr;
}

std::string shownText(HelpViewerWidget& viewer) {
  return viewer.findChild<QTextBrowser*>()->toPlainText().toStdString();
}

void clickButton(HelpViewerWidget& viewer, const char* name) {
  QTest::mouseClick(viewer.findChild<QPushButton*>(name), Qt::LeftButton);
}

bool enabled(HelpViewerWidget& viewer, const char* name) { return viewer.findChild<QPushButton*>(name)->isEnabled(); }

// Clicks the link whose text begins with `text`, as the user would.
void clickLink(HelpViewerWidget& viewer, const QString& text) {
  auto* browser = viewer.findChild<QTextBrowser*>();
  // The search ignores case and takes the first match, so the text must not occur earlier on the
  // page: "contents" works on topic 16, but on the contents page it would hit the heading. A
  // failed ASSERT leaves only this helper, and the test goes on.
  const QTextCursor found = browser->document()->find(text);
  ASSERT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor at(browser->document());
  // One character past the start, so that the click lands inside the link and not on its edge.
  at.setPosition(found.selectionStart() + 1);
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(at).center());
}

class HelpTest : public ::testing::Test {
 protected:
  // Closes the viewer and forces its pending deletion, so the next test cannot find a window left
  // over from this one.
  void TearDown() override {
    WinHelp(nullptr, "", HELP_QUIT, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void writeHelp(const std::string& text) { std::ofstream(home.path() / "lumavist.hlp") << text; }
  TempHome home;
  RecordedBoxes recorded;
};

TEST_F(HelpTest, TheRecorderSeesEveryCallAndGivesTheResult) {
  std::vector<HelpCall> calls;
  SetHelpRecorder([&](const HelpCall& call) {
    calls.push_back(call);
    // False for HELP_QUIT shows that the recorder's answer is what WinHelp gives back.
    return call.command != HELP_QUIT;
  });
  EXPECT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 34));
  EXPECT_FALSE(WinHelp(nullptr, "", HELP_QUIT, 0));
  // Must happen before the test ends: the recorder refers to the local calls, and TearDown calls
  // WinHelp once more.
  SetHelpRecorder({});
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].file, "lumavist.hlp");
  EXPECT_EQ(calls[0].command, HELP_CONTEXT);
  EXPECT_EQ(calls[0].data, 34u);
  EXPECT_EQ(shownViewer(), nullptr);
  EXPECT_TRUE(recorded.boxes.empty());
}

TEST_F(HelpTest, EachCallShowsOneTopicAndQuitCloses) {
  writeHelp(kHelpFile);
  const struct {
    unsigned command;
    uint32_t data;
    const char* topic;
    const char* heading;
  } cases[] = {
      {HELP_CONTEXT, 16, "16", "Effects topic"},
      {HELP_CONTEXT, 34, "34", "Setup topic"},  // upper-case tags, single quotes
      {HELP_INDEX, 0, "contents", "Contents"},
      {HELP_CONTEXT, 99, "contents", "Contents"},  // no such topic
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WinHelp(nullptr, "lumavist.hlp", c.command, c.data)) << c.topic;
    HelpViewerWidget* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentTopic(), c.topic);
    const std::string text = shownText(*viewer);
    // rfind from position 0 matches only at the start, so the text must begin with the heading.
    EXPECT_EQ(text.rfind(c.heading, 0), 0u) << text;
    // The headings of topics 16 and 34 both contain the word "topic", so finding it past the
    // expected heading means that another section is shown as well.
    EXPECT_EQ(text.find("topic", std::string(c.heading).size()), std::string::npos) << "one topic only: " << text;
  }
  EXPECT_TRUE(recorded.boxes.empty());
  EXPECT_TRUE(WinHelp(nullptr, "", HELP_QUIT, 0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shownViewer(), nullptr);
}

TEST_F(HelpTest, LinksBackForwardAndContentsMoveBetweenTopics) {
  writeHelp(kHelpFile);
  ASSERT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_INDEX, 0));
  HelpViewerWidget& viewer = *shownViewer();
  EXPECT_FALSE(enabled(viewer, "back"));
  clickLink(viewer, "below");  // an anchor inside the topic stays on it
  EXPECT_EQ(viewer.currentTopic(), "contents");
  clickLink(viewer, "the effects");
  EXPECT_EQ(viewer.currentTopic(), "16");
  clickLink(viewer, "contents");
  EXPECT_EQ(viewer.currentTopic(), "contents");
  // The history is now contents, 16, contents. Back gives 16, and Forward returns to the last
  // entry, after which there is nothing further to go to.
  clickButton(viewer, "back");
  EXPECT_EQ(viewer.currentTopic(), "16");
  EXPECT_EQ(shownText(viewer).rfind("Effects topic", 0), 0u);
  EXPECT_TRUE(enabled(viewer, "forward"));
  clickButton(viewer, "forward");
  EXPECT_EQ(viewer.currentTopic(), "contents");
  EXPECT_FALSE(enabled(viewer, "forward"));

  // A later call from a dialog opens its topic in the same viewer, and Back returns from it.
  ASSERT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 34));
  EXPECT_EQ(shownViewer(), &viewer);
  EXPECT_EQ(viewer.currentTopic(), "34");
  clickButton(viewer, "back");
  EXPECT_EQ(viewer.currentTopic(), "contents");
  clickButton(viewer, "contents");
  EXPECT_EQ(viewer.currentTopic(), "contents");
}

TEST_F(HelpTest, TheFileIsReadAgainAtEveryCall) {
  writeHelp(kHelpFile);
  ASSERT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 16));
  // Asks for the same topic again, so a viewer that took it as already shown would keep the old
  // heading.
  writeHelp(R"(<section id="16"><h1>Effects, revised</h1></section>)");
  ASSERT_TRUE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 16));
  EXPECT_EQ(shownText(*shownViewer()), "Effects, revised");
}

TEST_F(HelpTest, AMissingOrUnreadableFileIsReportedInABox) {
  // An empty path means the file was not found.
  EXPECT_EQ(FindHelpFile("lumavist.hlp"), std::filesystem::path());
  EXPECT_FALSE(WinHelp(nullptr, "lumavist.hlp", HELP_CONTEXT, 16));
  ASSERT_EQ(recorded.boxes.size(), 1u);
  EXPECT_EQ(recorded.boxes[0].caption, "Lumavist Help");
  const std::string& text = recorded.boxes[0].text;
  EXPECT_EQ(text.rfind("Cannot find the help file lumavist.hlp.", 0), 0u) << text;
  EXPECT_NE(text.find(home.path().string()), std::string::npos) << "names where it belongs: " << text;

  // A file that is there but has no section counts as unreadable and gets another text than a
  // missing one.
  writeHelp("<html><body>no sections here</body></html>");
  EXPECT_EQ(FindHelpFile("lumavist.hlp"), home.path() / "lumavist.hlp");
  EXPECT_FALSE(WinHelp(nullptr, "lumavist.hlp", HELP_INDEX, 0));
  ASSERT_EQ(recorded.boxes.size(), 2u);
  EXPECT_EQ(recorded.boxes[1].text, "The help file " + (home.path() / "lumavist.hlp").string() + " cannot be read.");
  EXPECT_EQ(shownViewer(), nullptr);
}

}  // namespace
