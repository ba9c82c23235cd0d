#pragma once

#include <string>
#include <string_view>

namespace sg {

// How a script line splits into words and a text argument:
//   - words are separated by spaces and tabs;
//   - "#" starts a comment at the start of the line or after a space or tab ("a#b" is a word);
//   - a word or a text argument may be quoted, to hold "#", leading or trailing blanks, or
//     nothing at all: "" is the empty text. Inside quotes \" is a quote, \\ a backslash, and \n,
//     \r, \t, \0 the control characters;
//   - an unquoted text argument is the rest of the line with its inner tabs and spaces, without
//     the blanks around it.
// The functions return false with a reason in `error` for a malformed line.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view line);

  // The next word into `word`; false (with `error` empty) at the end of the line.
  bool NextWord(std::string& word, std::string& error);
  // Everything left as one text; `present` is false when nothing is left.
  bool Text(std::string& text, bool& present, std::string& error);
  bool AtEnd();

  // The text quoted so that Text reads it back exactly (for writing scripts).
  static std::string Quote(std::string_view text);

 private:
  void SkipBlanks();
  std::string_view rest_;
};

}  // namespace sg
