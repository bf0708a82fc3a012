#pragma once

#include <string>

/// The events of a shop that sells for resources.
namespace Dravix::Analytics::ShopEvents {

/// An amount of the resource `name` has come or gone. `kind` says how, and ends the event's name.
void Resources(const std::string& kind, const std::string& name, int amount, const std::string& itemType,
               const std::string& itemId);

void TryBuy(const std::string& item);
void Buy(const std::string& item);
void ErrorBuy(const std::string& item, const std::string& reason);
void Unlock(const std::string& type, const std::string& name);

}  // namespace Dravix::Analytics::ShopEvents
