#pragma once

#include <string>

#include "server/http/HttpRequest.h"
#include "server/http/HttpResponse.h"

namespace slotserver {

// What the HTTP layer hands its requests to.
class HttpHandler {
public:
    virtual ~HttpHandler() = default;

    // Whether serving `request` may wait for something else, such as the
    // database's writing thread.
    virtual bool MayBlock(const HttpRequest& request) const = 0;
    // Who sent `request`, when that is known without serving it: requests of
    // one sender that may block are served one after another, and only so
    // many wait (429 beyond). Empty: served at once.
    virtual std::string QueueOf(const HttpRequest& request) const = 0;
    // The answer to a request that found its sender's queue full, before
    // the layer adds when to come back.
    virtual HttpResponse Busy(const HttpRequest& request) = 0;
    // A whole request; runs on a worker thread when it may block, otherwise
    // on the I/O thread that read it.
    virtual HttpResponse Serve(const HttpRequest& request) = 0;
    // A request the layer refused before it was read whole (`request` holds
    // what was read of it); runs on an I/O thread and must not block.
    virtual HttpResponse Refuse(const HttpRequest& request, int status, const std::string& reason) = 0;
};

}  // namespace slotserver
