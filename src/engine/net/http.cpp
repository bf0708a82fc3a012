/*
 * Hands requests to a transfer thread and settles their promises when the transfers come back.
 * `Send` files a promise under the transfer's address, and `DeliverAnswers` finds it again by that
 * address. The thread never touches the map, so the map needs no lock.
 */
#include "engine/net/http.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/net/transfer_thread.h"

namespace Engine {
namespace {

struct Network {
    std::map<const Transfer*, Promise<HttpResponse>> waiting;
    std::unique_ptr<TransferThread> thread;
};

}  // namespace

Promise<HttpResponse> Http::Send(HttpRequest request) {
    Network& network = PerRun<Network>();
    if (!network.thread) network.thread = std::make_unique<TransferThread>();

    const auto* authorities = FindService<TrustedAuthorities>();
    auto transfer = std::make_unique<Transfer>(std::move(request), authorities ? authorities->pem : "");
    // The address must be read before the transfer is moved away. The transfer outlives its entry,
    // so no two entries can share an address.
    Promise<HttpResponse> answer = network.waiting[transfer.get()];
    network.thread->Start(std::move(transfer));
    return answer;
}

Promise<std::string> Http::Fetch(HttpRequest request) {
    return Send(std::move(request)).Then([](HttpResponse& response) {
        // Whole-number division: 204 gives 2 and passes, 304 gives 3 and rejects.
        if (response.status / 100 != 2) throw HttpError("HTTP status " + std::to_string(response.status));
        return std::move(response.body);
    });
}

void Http::DeliverAnswers() {
    Network& network = PerRun<Network>();
    // The thread may not exist yet, but it does whenever something is waiting.
    if (network.waiting.empty()) return;

    for (const auto& transfer : network.thread->TakeEnded()) {
        // The entry leaves the map before the promise is settled.
        const Promise<HttpResponse> answer = network.waiting.extract(transfer.get()).mapped();
        if (transfer->Failure().empty()) {
            answer.Resolve(transfer->TakeResponse());
        } else {
            answer.Reject(HttpError(transfer->Failure()));
        }
    }
}

}  // namespace Engine
