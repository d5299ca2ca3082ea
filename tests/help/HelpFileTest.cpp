// GCC 12 with the sanitizers reports a member of a std::function inside libstdc++'s regex
// compiler as maybe used uninitialized: a false positive in the library's own code, which this
// file's includes bring in from before <regex>.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "decode/PictureKind.h"
#include "platform/ui/HelpDocument.h"
#include "resources/HelpContexts.h"

namespace {

// The help file as the build puts it beside the program.
HelpDocument builtHelpFile() {
  std::ifstream file(std::string(LUMAVIST_BINARY_DIR) + "/" + kHelpFile);
  std::ostringstream text;
  text << file.rdbuf();
  return ParseHelpDocument(text.str());
}

TEST(HelpFileTest, EveryContextTheDialogsOpenHasItsTopic) {
  const HelpDocument help = builtHelpFile();
  ASSERT_FALSE(help.topics.empty());
  EXPECT_EQ(help.topics.front().id, "contents");
  for (const uint32_t context : kHelpContexts) {
    const HelpTopic* topic = help.find(std::to_string(context));
    ASSERT_NE(topic, nullptr) << context;
    EXPECT_NE(topic->html.find("<h1>"), std::string::npos) << context;
  }
}

TEST(HelpFileTest, EveryLinkLeadsToATopicAndEveryTopicIsReachedFromTheContents) {
  const HelpDocument help = builtHelpFile();
  const std::regex link(R"re(href="#([^"]*)")re");
  std::set<std::string> linked;
  for (const HelpTopic& topic : help.topics) {
    EXPECT_EQ(help.find(topic.id), &topic) << "one topic per id: " << topic.id;
    for (auto found = std::sregex_iterator(topic.html.begin(), topic.html.end(), link); found != std::sregex_iterator();
         ++found) {
      EXPECT_NE(help.find((*found)[1].str()), nullptr) << topic.id << " links to " << (*found)[1];
      if (topic.id == "contents") linked.insert((*found)[1].str());
    }
  }
  for (const HelpTopic& topic : help.topics) {
    if (topic.id != "contents") {
      EXPECT_TRUE(linked.contains(topic.id)) << topic.id << " is not in the contents";
    }
  }
}

// The editor's Files list offers exactly the table's endings; its help names every one of them.
TEST(HelpFileTest, TheEditorsFilesEntryNamesEveryEndingALibraryEntryMayHave) {
  const HelpDocument help = builtHelpFile();
  const HelpTopic* editor = help.find(std::to_string(HelpLibraryEditor));
  ASSERT_NE(editor, nullptr);
  const std::regex filesEntry(R"re(<dt>Files</dt>\s*<dd>([\s\S]*?)</dd>)re");
  std::smatch entry;
  ASSERT_TRUE(std::regex_search(editor->html, entry, filesEntry));
  const std::regex word(R"re(\.[a-z0-9]+\b)re");
  std::set<std::string> named;
  const std::string text = entry[1].str();
  for (auto found = std::sregex_iterator(text.begin(), text.end(), word); found != std::sregex_iterator(); ++found) {
    named.insert(found->str());
  }
  std::set<std::string> accepted;
  for (const EntryEnding& row : kEntryEndings) accepted.insert(std::string(row.ending));
  EXPECT_EQ(named, accepted) << "the Files entry of the Edit Library topic lists the endings of kEntryEndings";
}

}  // namespace
