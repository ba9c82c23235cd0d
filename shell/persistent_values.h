#pragma once

// The values that outlive a scene or a launch: the host flags and dates, and the array encoding.
#include "platform/prefs/pref_store.h"
#include "shell/global_value.h"
#include "shell/store_arrays.h"
