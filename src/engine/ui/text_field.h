#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace kordo {

class Text;

/// A line that the player types. A click starts the typing; Enter or a click elsewhere ends it.
class TextField : public Selectable {
public:
  static void describe(Type<TextField>& type);

  const std::string& text() const;
  void setText(std::string text);

  void click() override { typing_ = true; }
  bool isTyping() const override { return typing_; }

  void onFrame() override;
  void onDisable() override;

private:
  void takeKeys();

  Ref<Text> label_;
  int limit_ = 32;  ///< In characters.
  bool typing_ = false;
  bool wasTyping_ = false;
};

}  // namespace kordo
