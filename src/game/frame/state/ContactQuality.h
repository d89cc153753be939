#pragma once

namespace brix {

/// How the bat met the ball: cleanly (0), with the cut-follow volume (1) or with an edge (2).
enum class ContactQuality { Contact_Quality_0, Contact_Quality_1, Contact_Quality_2 };

}  // namespace brix
