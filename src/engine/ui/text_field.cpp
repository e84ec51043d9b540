/*
 * Edits the text of a label while the field is selected and typing. The label holds the only copy
 * of the words, and the field keeps just the typing state. onFrame() ends the typing once the
 * selection has moved on, before any keys are taken.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace kordo {
namespace {

// In UTF-8 the later bytes of a character have 10 as their top bits: of C3 A9 only C3 starts one.
bool startsCharacter(char utf8Byte) { return (static_cast<unsigned char>(utf8Byte) & 0xC0) != 0x80; }

void dropLastCharacter(std::string& text) {
  while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
  // The loop has removed the later bytes, so this takes the first one.
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::describe(Type<TextField>& type) {
  type.inherit<Selectable>();
  type.field("label", &TextField::label_);
  type.field("limit", &TextField::limit_);
}

const std::string& TextField::text() const { return label_->text(); }

void TextField::setText(std::string text) { label_->setText(std::move(text)); }

void TextField::onFrame() {
  if (!isSelected()) typing_ = false;
  if (typing_ && wasTyping_) takeKeys();  // The key that began the typing is not part of it.
  wasTyping_ = typing_;
  label_->showCaret(typing_);
}

void TextField::takeKeys() {
  std::string line = text();
  if (input().key(Key::Backspace).down) dropLastCharacter(line);
  line += input().typedText();
  while (!line.empty() && std::ranges::count_if(line, startsCharacter) > limit_) dropLastCharacter(line);
  // This also clears the label's key, so a translated line becomes plain text once typing begins.
  setText(std::move(line));
  // Space belongs to the line, even where it is also a Submit key.
  const bool submitted = input().button("Submit").down && !input().key(Key::Space).down;
  if (submitted || input().button("Cancel").down) typing_ = false;
}

void TextField::onDisable() {
  Selectable::onDisable();
  typing_ = wasTyping_ = false;
}

KORDO_COMPONENT(TextField);

}  // namespace kordo
