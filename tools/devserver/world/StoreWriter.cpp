#include "devserver/world/StoreWriter.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace devserver::world {

namespace {

// A failed transaction (a full disk, a store another process holds) is tried again this soon,
// or sooner when a new change comes.
constexpr auto RETRY_AFTER = std::chrono::milliseconds(200);
// The log is copied into the database after this many transactions (a few megabytes of log).
constexpr std::uint64_t CHECKPOINT_EVERY = 200;

// A stored text never fails to be made: bytes that are no UTF-8 (a hand-edited file) are
// replaced rather than losing the part.
std::optional<std::string> storedText(const std::shared_ptr<const StoreWriter::Json>& value) {
    if (!value) return std::nullopt;
    return value->dump(-1, ' ', false, StoreWriter::Json::error_handler_t::replace);
}

// The changes as one, each part and value as it was last, in the store's terms.
WorldStore::Change merged(const std::vector<StoreWriter::Change>& changes, StoreWriter::Change& latest) {
    std::map<std::tuple<int, std::string, std::string>, std::shared_ptr<const StoreWriter::Json>> parts;
    std::map<std::string, std::shared_ptr<const StoreWriter::Json>> values;
    for (const StoreWriter::Change& change : changes) {
        for (const StoreWriter::Part& part : change.parts) parts[{part.serverId, part.openId, part.name}] = part.value;
        for (const auto& [name, value] : change.values) values[name] = value;
    }
    WorldStore::Change out;
    latest = {};
    for (auto& [key, value] : parts) {
        const auto& [serverId, openId, name] = key;
        out.parts.push_back({serverId, openId, name, storedText(value)});
        latest.parts.push_back({serverId, openId, name, std::move(value)});
    }
    for (auto& [name, value] : values) {
        out.values.emplace_back(name, storedText(value));
        latest.values.emplace_back(name, std::move(value));
    }
    return out;
}

}  // namespace

// The changes waiting for the store, and the thread that writes them.
struct StoreWriter::Queue {
    explicit Queue(WorldStore& s) : store(s) {}

    void run();
    // Copies the log into the database now and then, beside the writes.
    void checkpoints();
    // One transaction of everything queued; false when it failed (it is queued again, first).
    bool writeQueued(std::unique_lock<std::mutex>& lock);

    WorldStore& store;
    std::mutex mutex;
    std::condition_variable changed;  // a change was queued, or the writer is to stop
    std::condition_variable written;  // a transaction committed or failed
    std::vector<Change> changes;
    std::uint64_t queued = 0;
    std::uint64_t writtenUpTo = 0;
    std::uint64_t failures = 0;             // failed attempts so far
    std::uint64_t failedUpTo = 0;           // the latest change the last failed attempt held
    std::condition_variable checkpointDue;  // enough was written since the last copy
    std::uint64_t transactions = 0;         // committed so far
    std::uint64_t checkpointedAt = 0;       // the transactions when the log was last copied
    bool stopping = false;
    std::thread thread;
    std::thread checkpointer;
};

StoreWriter::StoreWriter(WorldStore& store) : queue_(std::make_unique<Queue>(store)) {
    if (!store.enabled()) return;
    queue_->thread = std::thread([q = queue_.get()] { q->run(); });
    if (store.checkpointElsewhere()) queue_->checkpointer = std::thread([q = queue_.get()] { q->checkpoints(); });
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->changed.notify_all();
    queue_->checkpointDue.notify_all();
    if (queue_->thread.joinable()) queue_->thread.join();
    if (queue_->checkpointer.joinable()) queue_->checkpointer.join();
}

std::uint64_t StoreWriter::queue(Change change) {
    Queue& q = *queue_;
    std::lock_guard lock(q.mutex);
    if (!q.thread.joinable()) return q.writtenUpTo = ++q.queued;
    q.changes.push_back(std::move(change));
    q.changed.notify_one();
    return ++q.queued;
}

std::uint64_t StoreWriter::queued() const {
    std::lock_guard lock(queue_->mutex);
    return queue_->queued;
}

bool StoreWriter::waitWritten(std::uint64_t number) {
    Queue& q = *queue_;
    std::unique_lock lock(q.mutex);
    const std::uint64_t failuresBefore = q.failures;
    q.written.wait(lock,
                   [&] { return q.writtenUpTo >= number || (q.failures > failuresBefore && q.failedUpTo >= number); });
    return q.writtenUpTo >= number;
}

bool StoreWriter::writeNow(const Change& change) {
    std::lock_guard lock(queue_->mutex);
    Change latest;
    return queue_->store.write(merged({change}, latest));
}

void StoreWriter::Queue::run() {
    std::unique_lock lock(mutex);
    bool failed = false;
    while (true) {
        if (failed && !stopping)
            changed.wait_for(lock, RETRY_AFTER);
        else
            changed.wait(lock, [&] { return stopping || !changes.empty(); });
        if (changes.empty()) {
            if (stopping) return;
            continue;
        }
        const bool failedBefore = failed;
        failed = !writeQueued(lock);
        if (failed && !failedBefore)
            std::fprintf(stderr, "devserver: %s cannot be written; the world's changes wait\n",
                         store.path().string().c_str());
        if (failed && stopping) {
            std::fprintf(stderr, "devserver: the world's last changes could not be written to %s\n",
                         store.path().string().c_str());
            return;
        }
    }
}

void StoreWriter::Queue::checkpoints() {
    std::unique_lock lock(mutex);
    while (true) {
        checkpointDue.wait(lock, [&] { return stopping || transactions - checkpointedAt >= CHECKPOINT_EVERY; });
        if (stopping) return;
        checkpointedAt = transactions;
        lock.unlock();
        store.checkpoint();
        lock.lock();
    }
}

bool StoreWriter::Queue::writeQueued(std::unique_lock<std::mutex>& lock) {
    std::vector<Change> taken;
    taken.swap(changes);
    const std::uint64_t upTo = queued;
    lock.unlock();
    Change latest;
    const bool ok = store.write(merged(taken, latest));
    lock.lock();
    if (ok) {
        writtenUpTo = upTo;
        if (++transactions - checkpointedAt >= CHECKPOINT_EVERY) checkpointDue.notify_one();
    } else {
        ++failures;
        failedUpTo = upTo;
        changes.insert(changes.begin(), std::move(latest));
    }
    written.notify_all();
    return ok;
}

}  // namespace devserver::world
