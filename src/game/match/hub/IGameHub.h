#pragma once

#include "game/match/hub/CallInvoker.h"

namespace brix::hub {

/// What a phone can ask of a match hub. An operation's name gives its method id.
class IGameHub {
public:
    using Request = const MessageRequest&;
    using Done = Completion<Nil>;

    virtual ~IGameHub() = default;

    void JoinAsyncTest(Request request, Completion<MessageTest> done = {}) { Call(__func__, request, done); }
    void JoinAsync(Request request, Completion<MessageResponse> done = {}) { Call(__func__, request, done); }
    void FirstTimeJoinAsync(Request request, Completion<MessageResponse> done = {}) { Call(__func__, request, done); }
    void LeaveAsync(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageAsync(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageReadyDeliveryAsync(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageDeliveryOutComeAsync(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendGameStateAsync(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendChatMessageAsync(Text message, Done done = {}) { Call(__func__, message, done); }
    void GenerateException(Text message, Done done = {}) { Call(__func__, message, done); }
    void SendMessageDeliverySlected(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageShotSelected(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendGameCompleteSpecial(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessagePlayRematch(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageRematchConfomation(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageRejectReMatch(Request request, Done done = {}) { Call(__func__, request, done); }
    void SendMessageConnectReMatch(Request request, Done done = {}) { Call(__func__, request, done); }

    /// The same operations, sent without waiting for an answer: their completions are never called. On that view, this
    /// and the two below throw std::logic_error.
    virtual IGameHub& FireAndForget() = 0;
    virtual void Dispose() = 0;
    virtual void WaitForDisconnect(Action<> done) = 0;

protected:
    explicit IGameHub(MessagePackOptions options) : serializerOptions(options) {}

    const MessagePackOptions serializerOptions;

private:
    virtual void Send(std::int32_t methodId, Bytes argument, Completion<Bytes> done) = 0;

    template <class Argument, class Value>
    void Call(std::string_view operation, const Argument& argument, Completion<Value> done) {
        Send(MethodId(operation), MPKSerializer::Serialize(argument), Decoding<Value>(done, serializerOptions));
    }
};

}  // namespace brix::hub
