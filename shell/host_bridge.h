#pragma once

// How game code reaches the host activity: the bridge component and the ad helpers.
#include "shell/ads/show_ads.h"
#include "shell/service.h"
