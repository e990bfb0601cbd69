// One player action that changes several stored keys (a purchase: money
// and what was bought) as one write. The setters stay write-through in
// memory; the file takes every set of the scope at Commit, or none of them:
// a kill before Commit, or a scope left by an exception, leaves the file as
// it was (and an exception also puts the store's memory back).
//
//   engine::store::StoreTransaction purchase(store);
//   save.SetMoney(...);  trucks.SetBuyTruckValue(...);
//   purchase.Commit();
//
// Scopes nest: an inner scope joins the outer one, and the outer one writes.
#pragma once

#include "engine/store/pref_store.h"

namespace engine::store {

class StoreTransaction {
 public:
  explicit StoreTransaction(PrefStore& store);
  // Rolls back unless Commit ran.
  ~StoreTransaction();
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

  // False when the writes could not be made durable (they live on in
  // memory, as a failed set does) or an inner scope rolled back.
  bool Commit();

 private:
  void Rollback();

  PrefStore* store_;
  bool done_ = false;
};

}  // namespace engine::store
