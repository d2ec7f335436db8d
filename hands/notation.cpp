/*
 * Turns a range text into notation by walking fixed sequences of hand indexes: the pairs, then
 * each high rank's suited classes, then its offsuit ones. Each run of consecutive classes at the
 * given weight is written as one name, "X+" or "A-B". The abbreviation joins the full and half
 * notations. Dropped hands are found by comparing two weight lists holding by holding.
 */
#include "hands/notation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hands/hand_class.h"
#include "hands/range_text.h"
#include "platform/number_text.h"

namespace qm {

namespace {

// This is what GetRangeNotation gives when all 169 classes weigh 1. Each sequence is one run from
// its start and so takes "+", except 32s and 32o, whose sequences hold one class and are written
// plainly.
constexpr std::string_view kEverythingNotation =
    "22+,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,"
    "A2o+,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,62o+,52o+,42o+,32o";

// The walks of the notation, in their order: the pairs from AA down, then for each high rank
// from A down to 3 its suited classes from the top kicker down, then the offsuit ones.
std::vector<std::vector<int>> NotationSequences() {
  std::vector<std::vector<int>> sequences;
  std::vector<int> pairs;
  // Pair p has index 14 * p, from AA at 0 to 22 at 168.
  for (int p = 0; p < 13; ++p) pairs.push_back(14 * p);
  sequences.push_back(pairs);
  for (const bool suited : {true, false}) {
    for (int high = 0; high < 12; ++high) {
      std::vector<int> sequence;
      for (int low = high + 1; low < 13; ++low)
        sequence.push_back(suited ? 13 * high + low : 13 * low + high);
      sequences.push_back(sequence);
    }
  }
  return sequences;
}

}  // namespace

std::string GetRangeNotation(std::string_view text, double weight) {
  static const std::vector<std::vector<int>> sequences = NotationSequences();
  const std::array<double, kNumHands> weights = ReadHandWeights(text);

  std::string notation;
  for (const std::vector<int>& sequence : sequences) {
    size_t runStart = 0;
    bool inRun = false;
    for (size_t at = 0; at < sequence.size(); ++at) {
      if (weights[sequence[at]] != weight) {
        inRun = false;
        continue;
      }
      if (!inRun) runStart = at, inRun = true;
      const bool runEnds = at + 1 == sequence.size() || weights[sequence[at + 1]] != weight;
      if (!runEnds) continue;
      const std::string& last = GetHandName(sequence[at]);
      // A class alone is written by its name. A run that starts at the sequence's first class
      // takes "+" after its last class, so AKs, AQs, AJs give "AJs+". Any other run is written
      // "first-last", such as "KTs-K8s".
      if (runStart == at) {
        notation += last;
      } else if (runStart == 0) {
        notation += last + "+";
      } else {
        notation += GetHandName(sequence[runStart]) + "-" + last;
      }
      notation += ",";
      inRun = false;
    }
  }
  if (notation.ends_with(',')) notation.pop_back();
  return notation;
}

std::string GetRangeAbbr(std::string_view text) {
  const std::string half = GetRangeNotation(text, 0.5);
  const std::string full = GetRangeNotation(text, 1);
  const std::string abbr = half.empty() ? full : "Full: " + full + " | Half: " + half;
  // This is compared after the Half part is added, so a range with any half class is never
  // "[Everything]".
  if (abbr == kEverythingNotation) return "[Everything]";
  if (abbr.empty()) return "[None]";
  return abbr;
}

std::string GetDroppedHands(const ComboList& current, const ComboList& calling) {
  const size_t count = std::min(current.size(), calling.size());
  std::vector<int> hands(count);
  std::vector<double> currentWeights(count), callingWeights(count);
  for (size_t k = 0; k < count; ++k) {
    // Holding k is the same in both lists, so the class can be taken from the calling one.
    hands[k] = GetHandIndex(calling[k].Hand);
    currentWeights[k] = current[k].Weight;
    callingWeights[k] = calling[k].Weight;
  }
  return ListDroppedHands(hands, currentWeights, callingWeights);
}

std::string ListDroppedHands(std::span<const int> hands, std::span<const double> current,
                             std::span<const double> calling) {
  std::array<bool, kNumHands> listed{};
  std::string dropped;
  const size_t count = std::min({hands.size(), current.size(), calling.size()});
  for (size_t k = 0; k < count; ++k) {
    const int hand = hands[k];
    // Only a full calling weight above the current one drops a class: out (0) or halved.
    if (listed[hand] || calling[k] != 1 || !(calling[k] > current[k])) continue;
    if (current[k] == 0) {
      dropped += GetHandName(hand) + ", ";
    } else if (current[k] == 0.5) {
      dropped += GetHandName(hand) + " (\u00BD'd), ";
    } else {
      continue;
    }
    // A class is listed at most once, at its first holding that qualifies; its later holdings are
    // skipped.
    listed[hand] = true;
  }
  if (dropped.ends_with(", ")) dropped.resize(dropped.size() - 2);
  return dropped;
}

// GetPercent(1, 3, 2): 33.333... rounds to 33.33.
double GetPercent(double a, double b, int digits) { return RoundHalfEven(a / b * 100, digits); }

}  // namespace qm
