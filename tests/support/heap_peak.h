// The most memory held through operator new while a piece of code runs. Linking this library
// replaces the program's operator new and delete with ones that count the bytes they hand out.
#pragma once

#include <cstddef>

namespace qm::test {

// Counts from its making: Rise() is the most that was held at any moment since then, above what
// was held when it was made. One at a time.
class HeapPeak {
 public:
  HeapPeak();
  std::size_t Rise() const;

 private:
  std::size_t start_;
};

}  // namespace qm::test
