// File names as long as the file system takes them, for the tests of long range names.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

// The most bytes the file system of folder takes in one file name (255 on the usual ones).
inline size_t LongestFileName(const std::filesystem::path& folder) {
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<size_t>(longest) : 255;
}

// A name of exactly bytes bytes: unit (one character, in UTF-8) as often as it fits before
// ending, filled up with "a", then ending.
inline std::string NameOfBytes(std::string_view unit, size_t bytes, std::string_view ending = "") {
  std::string name;
  while (name.size() + unit.size() + ending.size() <= bytes) name += unit;
  name.resize(bytes - ending.size(), 'a');
  name += ending;
  return name;
}

// The characters that long names are made of in the tests, in UTF-8 of one to four bytes.
struct NameCharacter {
  std::string name;
  std::string unit;  // one character, or a few of them
};
inline std::vector<NameCharacter> NameCharacters() {
  return {
      {"ASCII", "a"},
      {"two-byte characters", "\xC3\xA4"},
      {"three-byte characters", "\xE2\x82\xAC"},
      {"four-byte characters", "\xF0\x9F\x82\xA1"},
      {"mixed", "x\xC3\xA4\xE2\x82\xAC\xF0\x9F\x82\xA1 "},
  };
}

}  // namespace qm::test
