#include "foundation/flow/links.h"

#include "engine/host/host.h"

namespace kordo {
namespace {

const Data& addressOf(Name page) { return dataFile("settings.yaml")["links"][page.str()]; }

/// Hides its object while the page that it leads to has no address.
class LinkButton : public Component {
public:
  static void describe(Type<LinkButton>& type) {
    type.field("page", &LinkButton::page);
    type.shorthand("page");
  }

private:
  void onEnable() override {
    if (addressOf(page).isNothing()) object().setActive(false);
  }

  Name page;
};

KORDO_COMPONENT(LinkButton);

}  // namespace

void openLink(Name page) {
  if (const Data& address = addressOf(page); !address.isNothing()) host().openInBrowser(address.text());
}

}  // namespace kordo
