#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/transfer.h"

namespace Engine {

/// Carries transfers out, all at once, on a thread of its own. So a handshake costs no frame, and a request that
/// is made as the app goes to the background still leaves.
class TransferThread {
public:
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    TransferThread();
    /// Drops what is under way, and waits for no server.
    ~TransferThread();

    void Start(std::unique_ptr<Transfer> transfer);
    Transfers TakeEnded();

private:
    void Run();
    void OpenNew();
    void CollectEnded();
    void HandBack(std::unique_ptr<Transfer> transfer);
    Transfers Take(Transfers& list);

    std::unique_ptr<CURLM, CurlDeleter<curl_multi_cleanup>> _multi;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;  ///< The thread's alone.

    std::mutex _mutex;  ///< Guards the two lists.
    Transfers _new;
    Transfers _ended;

    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
