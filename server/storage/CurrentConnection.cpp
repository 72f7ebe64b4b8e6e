/*
 * Keeps one current connection per thread; each guard restores the one it replaced, so nested
 * guards must end in reverse order.
 */
#include "server/storage/CurrentConnection.h"

namespace slotserver {

namespace {

thread_local Connection* current = nullptr;

}  // namespace

CurrentConnection::CurrentConnection(Connection& connection) : _previous(current) { current = &connection; }

CurrentConnection::~CurrentConnection() { current = _previous; }

Connection* CurrentConnection::Get() { return current; }

}  // namespace slotserver
