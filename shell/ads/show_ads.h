#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Service;

// The ad service as games see it. It sits next to the host bridge and makes sure there is one:
// when its scene starts it adds a `Service` to the main camera if that has none. Interstitials
// go to the host through the bridge. There is no banner on the desktop, so HideBanner is a
// deliberate no-op kept as the seam a banner-showing host would fill.
class ShowAds : public Component {
 public:
  ShowAds();
  Ref<Service> service;

  void Start() override;
  // Asks the host for an interstitial advert ("show_Inter_Ad").
  void CallShowAds();
  // Hides the advert banner. Static: screens ask for it without holding an ad component.
  static void HideBanner() {}

  // The main camera's ad component, or null.
  static ShowAds* OnMainCamera();
};

}  // namespace sg
