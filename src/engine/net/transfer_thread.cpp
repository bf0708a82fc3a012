/*
 * Runs libcurl's multi interface on one thread, with two locked lists as the way in and out.
 * `Start` puts a transfer in the first list and wakes the loop, which opens it, drives it and
 * moves it to the second list, where `TakeEnded` finds it. Ownership travels with the pointer, so
 * only one side holds a transfer at a time.
 */
#include "engine/net/transfer_thread.h"

#include <csignal>
#include <utility>

namespace Engine {
namespace {

/// libcurl wakes the thread sooner whenever it has something to do.
constexpr int kLongestSleepMilliseconds = 60'000;

/// A write to a connection that the server has closed must fail, not end the process.
void BlockBrokenPipeSignal() {
    // The mask holds for the calling thread and for threads started from it later, so this comes
    // before any transfer is opened.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::TransferThread() {
    // Never undone: a name look-up that was left behind may outlive the run.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi.reset(curl_multi_init());
    if (!_multi) throw HttpError("The HTTP client could not be started");
    _thread = std::thread(&TransferThread::Run, this);
}

TransferThread::~TransferThread() {
    // Set before the wake-up, so that the loop sees it when the poll returns. If no poll is under
    // way, libcurl remembers the wake-up and the next poll returns at once.
    _stopping = true;
    curl_multi_wakeup(_multi.get());
    _thread.join();
}

void TransferThread::Start(std::unique_ptr<Transfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _new.push_back(std::move(transfer));
    curl_multi_wakeup(_multi.get());
}

TransferThread::Transfers TransferThread::TakeEnded() {
    return Take(_ended);
}

void TransferThread::Run() {
    BlockBrokenPipeSignal();
    while (!_stopping) {
        OpenNew();
        int runningCount = 0;
        curl_multi_perform(_multi.get(), &runningCount);
        CollectEnded();
        curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    // A handle must leave the multi handle before it is cleaned up, which happens when `_running`
    // is destroyed after the join.
    for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi.get(), handle);
}

void TransferThread::OpenNew() {
    for (auto& transfer : Take(_new)) {
        CURL* handle = transfer->Open();
        if (handle && curl_multi_add_handle(_multi.get(), handle) == CURLM_OK) {
            _running[handle] = std::move(transfer);
            continue;
        }
        // Gives the transfer a failure text. When `Open` returned null, it has already set one.
        if (handle) transfer->End(CURLE_FAILED_INIT);
        HandBack(std::move(transfer));
    }
}

void TransferThread::CollectEnded() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &messagesLeft)) {
        const CURLMsg ended = *message;  // Removing the handle frees the message.
        curl_multi_remove_handle(_multi.get(), ended.easy_handle);
        std::unique_ptr<Transfer> transfer = std::move(_running.extract(ended.easy_handle).mapped());
        // `End` frees the easy handle, so it comes after the handle's removal from libcurl and
        // from the map.
        transfer->End(ended.data.result);
        HandBack(std::move(transfer));
    }
}

void TransferThread::HandBack(std::unique_ptr<Transfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _ended.push_back(std::move(transfer));
}

TransferThread::Transfers TransferThread::Take(Transfers& list) {
    const std::scoped_lock lock(_mutex);
    // The lock covers only the swap. The caller works through the list without holding up the
    // other thread.
    return std::exchange(list, {});
}

}  // namespace Engine
