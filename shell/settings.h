#pragma once

// The shared settings layer: switches, haptics, language.
#include "shell/settings/in_text_language.h"
#include "shell/settings/options_intro.h"
