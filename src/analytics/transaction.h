#pragma once

#include <string>

namespace Dravix::Analytics {

/// A purchase in the store.
struct Transaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;  ///< In whole units of the currency.
    std::string transactionId = {};
    std::string receipt = {};
    std::string signature = {};
};

}  // namespace Dravix::Analytics
