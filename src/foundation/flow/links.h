#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// The pages of `links` in data/settings.yaml.
namespace page {
inline constexpr Name Website = "website";
inline constexpr Name GamePage = "game_page";
inline constexpr Name Microblog = "microblog";
inline constexpr Name SocialNetwork = "social_network";
inline constexpr Name ContributorBlog = "contributor_blog";
inline constexpr Name Campaign = "campaign";
inline constexpr Name StoreVote = "store_vote";
inline constexpr Name Crowdfunding = "crowdfunding";
}  // namespace page

/// Time for a button's click to be heard before the browser takes over.
inline constexpr Seconds kLinkDelay = 0.2s;

/// Opens a page in the browser, if it has an address.
void openLink(Name page);

inline void openLinkSoon(Component& button, Name page) {
  button.callLater(kLinkDelay, [page] { openLink(page); });
}

}  // namespace kordo
