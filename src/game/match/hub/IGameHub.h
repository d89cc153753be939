/*
 * Turns each hub operation into a method id, a serialized argument and a typed completion, and
 * hands all three to one virtual Send. The public methods differ in name, argument and answer type
 * and share Call for the work. An implementation therefore deals in ids and raw bytes and never
 * sees the record types.
 */
#pragma once

#include <utility>

#include "game/match/hub/CallInvoker.h"

namespace brix::hub {

/// What a phone can ask of a match hub. An operation's name gives its method id.
class IGameHub {
public:
    using Request = const MessageRequest&;
    using Done = Completion<Nil>;

    virtual ~IGameHub() = default;

    // `__func__` is the bare name of the enclosing method, so the id follows the spelling here.
    // Renaming a method, even to mend its spelling, changes the id that is sent.
    void JoinAsyncTest(Request request, Completion<MessageTest> done = {}) { Call(__func__, request, std::move(done)); }
    void JoinAsync(Request request, Completion<MessageResponse> done = {}) { Call(__func__, request, std::move(done)); }
    void FirstTimeJoinAsync(Request request, Completion<MessageResponse> done = {}) {
        Call(__func__, request, std::move(done));
    }
    void LeaveAsync(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageAsync(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageReadyDeliveryAsync(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageDeliveryOutComeAsync(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendGameStateAsync(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendChatMessageAsync(const Text& message, Done done = {}) { Call(__func__, message, std::move(done)); }
    void GenerateException(const Text& message, Done done = {}) { Call(__func__, message, std::move(done)); }
    void SendMessageDeliverySlected(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageShotSelected(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendGameCompleteSpecial(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessagePlayRematch(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageRematchConfomation(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageRejectReMatch(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }
    void SendMessageConnectReMatch(Request request, Done done = {}) { Call(__func__, request, std::move(done)); }

    /// The same operations, sent without waiting for an answer: their completions are never called. On that view, this
    /// and the two below throw std::logic_error.
    virtual IGameHub& FireAndForget() = 0;
    virtual void Dispose() = 0;
    virtual void WaitForDisconnect(Action<> done) = 0;

protected:
    // The options serve the decoding of answers; Serialize takes none.
    explicit IGameHub(MessagePackOptions options) : serializerOptions(options) {}

    const MessagePackOptions serializerOptions;

private:
    // Private, so callers cannot pass bytes that skipped Call, while derived classes can still
    // override it.
    virtual void Send(std::int32_t methodId, Bytes argument, Completion<Bytes> done) = 0;

    // `Value` is deduced from the completion, so the type of `done` picks the decoder: JoinAsync
    // reads its answer as a MessageResponse, LeaveAsync as a Nil. The argument is encoded before
    // Send is entered, so a failure to encode sends nothing.
    template <class Argument, class Value>
    void Call(std::string_view operation, const Argument& argument, Completion<Value> done) {
        Send(MethodId(operation), MPKSerializer::Serialize(argument),
             Decoding<Value>(std::move(done), serializerOptions));
    }
};

}  // namespace brix::hub
