#pragma once

#include <functional>

namespace slotserver {

// One kind of database under Database: how a piece of work becomes a
// transaction. `work` reaches the database through CurrentConnection.
class Storage {
public:
    virtual ~Storage() = default;

    // Commits all `work` did, durably, or nothing when it throws (and then
    // throws that). `work` may run more than once.
    virtual void Write(const std::function<void()>& work) = 0;
    // Runs `work` on a consistent view of what was committed.
    virtual void Read(const std::function<void()>& work) = 0;
    // A Read of one statement, which is a consistent view by itself: a
    // database that would wrap it in a transaction of its own may skip that.
    virtual void ReadOne(const std::function<void()>& work) { Read(work); }
    // Whether other server processes may change the data meanwhile, so that
    // nothing read may be remembered past its transaction.
    virtual bool SharedByProcesses() const = 0;
};

}  // namespace slotserver
