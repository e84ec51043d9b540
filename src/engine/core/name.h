/*
 * Stands for a word by its 64-bit hash, so that equality and hash maps need not look at the
 * letters. A literal is hashed in place and keeps pointing at its own characters, while run-time
 * text is interned first. Both ways use hashOf, so the same word compares equal however it was
 * made.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kordo {

/// An interned word: an object's name, a tag, a message, an animator parameter. Comparing two costs one integer
/// comparison, and making one from a literal costs nothing.
class Name {
public:
  constexpr Name() = default;
  // Only the address is kept, so the array must outlive the name, as a string literal does.
  template <std::size_t N>
  constexpr Name(const char (&literal)[N]) : text_(literal), hash_(hashOf(literal)) {}
  Name(std::string_view text);
  Name(const std::string& text) : Name(std::string_view(text)) {}

  constexpr std::string_view view() const { return text_; }
  std::string str() const { return text_; }
  constexpr std::uint64_t hash() const { return hash_; }
  constexpr bool empty() const { return *text_ == '\0'; }

  constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }
  template <class... Names>
  constexpr bool isOneOf(const Names&... names) const {
    return ((*this == Name(names)) || ...);
  }

private:
  static constexpr std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // Without the cast, bytes above 127 would be sign-extended where char is signed, and hash
    // differently there.
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
  }

  const char* text_ = "";
  std::uint64_t hash_ = hashOf("");
};

std::ostream& operator<<(std::ostream& out, Name name);

}  // namespace kordo

template <>
struct std::hash<kordo::Name> {
  std::size_t operator()(kordo::Name name) const { return name.hash(); }
};

template <>
struct fmt::formatter<kordo::Name> : fmt::formatter<std::string_view> {
  auto format(kordo::Name name, format_context& context) const {
    return formatter<std::string_view>::format(name.view(), context);
  }
};
