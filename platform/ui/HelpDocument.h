#pragma once

#include <string>
#include <string_view>
#include <vector>

// A help file: one HTML document whose topics are its <section id="..."> elements, in order.
// A topic's id is the context number the program opens it at ("16"), or a name for a topic
// only reached by links; the first topic is the contents. Links between topics are "#id", so
// the file also reads as one page in any browser. Sections do not nest.
struct HelpTopic {
  std::string id;
  std::string html;  // what lies between the section's tags
};

struct HelpDocument {
  std::string style;  // the text of the head's <style> element, shared by every topic
  std::vector<HelpTopic> topics;

  // The topic of that id, or null.
  const HelpTopic* find(std::string_view id) const;
};

// The topics of a help file's text; none when it has no well-formed section.
HelpDocument ParseHelpDocument(std::string_view html);
