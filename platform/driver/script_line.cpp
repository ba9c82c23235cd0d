/*
 * Cuts one script line into words and texts by shortening a view from the front. The constructor
 * first removes the comment, then each NextWord or Text call takes its piece off rest_ and leaves
 * the remainder to the next call. Only a view is kept, so the caller's line must outlive the
 * object. Quote goes the other way and must escape in step with what Unquote understands.
 */
#include "platform/driver/script_line.h"

namespace sg {

namespace {

// Carriage return counts as blank, so lines from a file with CRLF endings read the same.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The line without its comment.
std::string_view StripComment(std::string_view line) {
  bool tokenStart = true, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
      continue;
    }
    if (IsBlank(c)) {
      tokenStart = true;
      continue;
    }
    if (c == '#' && tokenStart)
      return line.substr(0, i);
    // A quote opens only at the start of a token: in `a"b #c` it is a plain character and the
    // comment still starts at #.
    quoted = c == '"' && tokenStart;
    tokenStart = false;
  }
  return line;
}

// Reads the quoted text at the start of `s` (which starts with a quote) and drops it from `s`.
bool Unquote(std::string_view& s, std::string& out, std::string& error) {
  out.clear();
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      if (!s.empty() && !IsBlank(s.front())) {
        error = "text after a closing quote";
        return false;
      }
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A lone backslash at the end falls out of the loop to the unclosed-quote error.
    if (++i >= s.size())
      break;
    switch (s[i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '0':
        out += '\0';
        break;
      case '"':
      case '\\':
        out += s[i];
        break;
      default:
        error = std::string("unknown escape \\") + s[i] + " in quoted text";
        return false;
    }
  }
  error = "a quote is not closed";
  return false;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) : rest_(StripComment(line)) {}

void ScriptLine::SkipBlanks() {
  while (!rest_.empty() && IsBlank(rest_.front()))
    rest_.remove_prefix(1);
  while (!rest_.empty() && IsBlank(rest_.back()))
    rest_.remove_suffix(1);
}

bool ScriptLine::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

bool ScriptLine::NextWord(std::string& word, std::string& error) {
  error.clear();
  SkipBlanks();
  if (rest_.empty())
    return false;
  if (rest_.front() == '"')
    return Unquote(rest_, word, error);
  size_t end = 0;
  while (end < rest_.size() && !IsBlank(rest_[end]))
    ++end;
  word = std::string(rest_.substr(0, end));
  rest_.remove_prefix(end);
  return true;
}

bool ScriptLine::Text(std::string& text, bool& present, std::string& error) {
  error.clear();
  SkipBlanks();
  // Set before the quotes are read, so `""` yields empty text with `present` true.
  present = !rest_.empty();
  text.clear();
  if (!present)
    return true;
  if (rest_.front() != '"') {
    text = std::string(rest_);
    rest_ = {};
    return true;
  }
  if (!Unquote(rest_, text, error))
    return false;
  // Unquote only checks the character right after the quote; this catches `"a" b`.
  if (!AtEnd()) {
    error = "text after a closing quote";
    return false;
  }
  return true;
}

// Line breaks must be escaped because ParseScript splits the script at them; # needs nothing, as
// StripComment ignores it inside quotes.
std::string ScriptLine::Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace sg
