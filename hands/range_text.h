// The range text (169 entries "AA (1), AKs (0.5), ..., 22 (0), "), the weight lookup in it,
// and the range files in the folder "Ranges" beside the program.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "hands/hand_class.h"

namespace qm {

// The whole content of a file as text; "" when it is missing or cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

// The file now holds text and CR LF. Written through a temporary file, so a failure leaves
// the old content whole; false when the file could not be written.
bool WriteTextFile(std::string_view text, const std::filesystem::path& path);

// The program's folder, "Ranges", the name and ".txt", joined without any check of the name.
// A name listed from a file name that is no UTF-8 (FileNameText) leads back to that file.
std::filesystem::path GetRangePath(std::string_view name);

// The range text of the range: its file's content without the final CR LF (once); "" when
// there is no such file or it is empty.
std::string ReadRange(std::string_view name);

// Whether ReadRange of the name gives a text that is not empty.
bool RangeExists(std::string_view name);

// Writes the range text to the range's file, replacing an earlier one. False when the file
// could not be written, and for a name that is not one plain file name (an empty name, ".",
// "..", or one holding a slash or a NUL): nothing outside "Ranges" is written through a name.
bool SaveRange(std::string_view name, std::string_view text);

// The weight of a class in a range text: the number after the class name and " (" up to the
// next ")", after leading blanks only; 0 when the text lacks the class or the entry has no ")".
// The class's own entry counts: a name inside a weight's parentheses is never taken for it.
double GetHandWeight(std::string_view text, std::string_view hand);

// The weights of all 169 classes in hand-index order, each exactly as GetHandWeight reads it,
// from one pass over the text.
std::array<double, kNumHands> ReadHandWeights(std::string_view text);

// The range text of 169 weights in hand-index order, each written "1", "0.5" or "0".
std::string FormatRangeText(const std::array<double, kNumHands>& weights);

// Whether a new range may take this name; false after showing one message box.
bool ValidateRangeName(std::string_view name);

}  // namespace qm
