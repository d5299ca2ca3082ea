/*
 * Cuts a help file's text into its style and its topics by plain searching, without a full HTML
 * parser. ParseHelpDocument first drops the comments, then takes the first style element, then
 * walks the sections in order, each search starting where the last section ended. Tag names and
 * the id attribute match in any case. Malformed input raises no error: the parse keeps what it had
 * found up to there.
 */
#include "platform/ui/HelpDocument.h"

#include <algorithm>
#include <cctype>

namespace {

// The position of `needle` in `text` from `from` on, ignoring case; npos when absent.
std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from) {
  // tolower is undefined for negative values, which bytes beyond ASCII can be in a plain char,
  // hence the casts.
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  if (from > text.size()) return std::string_view::npos;
  const auto found = std::search(text.begin() + from, text.end(), needle.begin(), needle.end(), sameLetter);
  return found == text.end() ? std::string_view::npos : std::size_t(found - text.begin());
}

// An element's start tag from `from` on ("<section" then blanks or ">", not "<sections"):
// the positions of its '<' and of its closing '>'.
struct StartTag {
  std::size_t begin = std::string_view::npos;
  std::size_t end = std::string_view::npos;
};

StartTag findStartTag(std::string_view html, std::string_view name, std::size_t from) {
  const std::string opening = "<" + std::string(name);
  for (std::size_t at = findNoCase(html, opening, from); at != std::string_view::npos;
       at = findNoCase(html, opening, at + 1)) {
    // The character after the name decides: "<section>" and "<section id" pass, while "<sections"
    // is skipped and the search goes on one character later.
    const std::size_t after = at + opening.size();
    if (after < html.size() && (html[after] == '>' || std::isspace(static_cast<unsigned char>(html[after])))) {
      const std::size_t close = html.find('>', after);
      if (close == std::string_view::npos) return {};
      return {at, close};
    }
  }
  return {};
}

// The value of id="..." (or id='...') inside a start tag's text; empty when it has none.
std::string idOf(std::string_view tag) {
  for (std::size_t at = findNoCase(tag, "id", 0); at != std::string_view::npos; at = findNoCase(tag, "id", at + 2)) {
    // Only an "id" after a blank starts an attribute, so the one inside "data-id" or "width" is
    // passed over.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + 2;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return {};
    return std::string(tag.substr(i + 1, end - i - 1));
  }
  return {};
}

// The text without its comments, which may show markup as an example.
std::string withoutComments(std::string_view html) {
  std::string text;
  std::size_t from = 0;
  for (std::size_t open = html.find("<!--"); open != std::string_view::npos; open = html.find("<!--", from)) {
    text += html.substr(from, open - from);
    const std::size_t close = html.find("-->", open + 4);
    // A comment that is not closed swallows the rest of the text. Otherwise "a<!--b-->c" becomes
    // "ac".
    if (close == std::string_view::npos) return text;
    from = close + 3;
  }
  text += html.substr(from);
  return text;
}

}  // namespace

const HelpTopic* HelpDocument::find(std::string_view id) const {
  // When two topics share an id, the first one wins.
  for (const HelpTopic& topic : topics)
    if (topic.id == id) return &topic;
  return nullptr;
}

HelpDocument ParseHelpDocument(std::string_view text) {
  const std::string uncommented = withoutComments(text);
  // The view points into `uncommented`, which must stay alive and unchanged through the parse; the
  // document gets copies.
  const std::string_view html = uncommented;
  HelpDocument document;
  if (const StartTag style = findStartTag(html, "style", 0); style.end != std::string_view::npos) {
    const std::size_t end = findNoCase(html, "</style>", style.end);
    // In "<style>p{}</style>" the tag closes at 6 and the end tag starts at 10, so 3 characters
    // from 7 on are taken.
    if (end != std::string_view::npos) document.style = html.substr(style.end + 1, end - style.end - 1);
  }
  for (StartTag section = findStartTag(html, "section", 0); section.end != std::string_view::npos;) {
    const std::size_t end = findNoCase(html, "</section>", section.end);
    if (end == std::string_view::npos) break;
    std::string id = idOf(html.substr(section.begin, section.end - section.begin));
    // A section without an id, or with an empty one, is left out, since nothing could address it.
    if (!id.empty())
      document.topics.push_back({std::move(id), std::string(html.substr(section.end + 1, end - section.end - 1))});
    section = findStartTag(html, "section", end);
  }
  return document;
}
