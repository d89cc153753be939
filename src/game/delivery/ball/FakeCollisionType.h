#pragma once

namespace brix {

/// The kind of a contact-assist volume. OE is an outside edge, IE an inside edge.
enum class FakeCollisionType {
    FC_None,
    FC_Drives,
    FC_Pulls,
    FC_Cuts,
    FC_Dirves_OE,
    FC_Pulls_OE,
    FC_Cuts_OE,
    FC_IE,
    FC_CUTS_FOLLOW,
};

}  // namespace brix
