#pragma once

namespace brix {

namespace detail {
void AtEngineEnd(void (*release)());
}

/// The one `T` of the running engine: made on first use, destroyed with the Engine.
template <class T>
T& EngineState() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        detail::AtEngineEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

}  // namespace brix
