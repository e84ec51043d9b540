#pragma once

#include <vector>

#include "engine/core/failed_call.h"
#include "engine/core/random.h"

namespace kordo {

/// An editor list: a vector that counts in ints and whose indices are checked.
template <class T>
class List : public std::vector<T> {
public:
  using std::vector<T>::vector;

  int count() const { return static_cast<int>(this->size()); }
  bool hasIndex(int index) const { return index >= 0 && index < count(); }
  decltype(auto) operator[](int index) { return std::vector<T>::operator[](checked(index)); }
  decltype(auto) operator[](int index) const { return std::vector<T>::operator[](checked(index)); }
  /// Any entry, each as likely as the next.
  decltype(auto) pick() const { return (*this)[randomInt(0, count())]; }

private:
  std::size_t checked(int index) const {
    if (!hasIndex(index)) failIndex(index, count());
    return static_cast<std::size_t>(index);
  }
};

}  // namespace kordo
