#pragma once

namespace brix {

/// The field editor: the ground from above, and beside it how to set the field.
void RegisterFieldSetupScreen();

}  // namespace brix
