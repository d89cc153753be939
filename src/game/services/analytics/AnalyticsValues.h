/*
 * Lists the enumerations whose member names double as the text sent in analytics parameters, so
 * renaming a member changes the reported value.
 */
#pragma once

#include "game/frame/util/NamedEnum.h"

namespace brix {

// Enumerations whose member names are sent as parameter values.

#define BRIX_BOWLING_TYPES(X) X(fast) X(spin) X(no_input)
// ToString on a value gives its member name: BowlingType::no_input is sent as "no_input".
BRIX_NAMED_ENUM(BowlingType, BRIX_BOWLING_TYPES)

#define BRIX_INNINGS_END_REASONS(X) X(nil) X(bowled_out) X(caught_out) X(out_of_balls)
BRIX_NAMED_ENUM(InningsEndReason, BRIX_INNINGS_END_REASONS)

#define BRIX_INNINGS_SELECTION_TYPES(X) X(fast) X(spin) X(not_required) X(no_input)
BRIX_NAMED_ENUM(InningsSelectionType, BRIX_INNINGS_SELECTION_TYPES)

#define BRIX_POPUP_ACTION_TYPES(X) X(trigger) X(click) X(next)
BRIX_NAMED_ENUM(PopupActionType, BRIX_POPUP_ACTION_TYPES)

}  // namespace brix
