#pragma once

#include "engine/scene/Template.h"

namespace brix {

/// The holder of the account prompts: sign-in, terms, network error, maintenance, forced update and sign-out.
Template AccountPromptsTemplate();

}  // namespace brix
