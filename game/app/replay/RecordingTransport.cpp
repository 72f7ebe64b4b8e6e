/*
 * Numbers and records a request before sending it, then records its answer on delivery.
 */
#include "game/app/replay/RecordingTransport.h"

#include "game/app/replay/SessionRecorder.h"

void RecordingTransport::Send(engine::HttpRequest request, Callback callback) {
    const std::uint64_t id = _recorder.Request(request);
    engine::HttpRequest sent = request;
    _network->Send(std::move(sent),
                   [recorder = &_recorder, id, request = std::move(request),
                    callback = std::move(callback)](const engine::HttpResponse& response) {
                       // The answer is written first, so lines the callback causes, such as a
                       // follow-up request, come after it.
                       recorder->Answer(id, request, response);
                       callback(response);
                   });
}
