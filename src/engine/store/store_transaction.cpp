/*
 * Nested scopes share the store's depth count: the outermost one begins and ends the write group,
 * while an inner rollback only marks it doomed.
 */
#include "engine/store/store_transaction.h"

namespace engine::store {

StoreTransaction::StoreTransaction(PrefStore& store) : store_(&store) {
  if (store_->depth_++ == 0) {
    store_->doomed_ = false;
    store_->before_.clear();
    store_->BeginWrites();
  }
}

StoreTransaction::~StoreTransaction() {
  if (!done_) Rollback();
}

bool StoreTransaction::Commit() {
  if (done_) return false;
  done_ = true;
  if (--store_->depth_ > 0) return !store_->doomed_;
  if (store_->doomed_) {
    // Rollback lowers the depth itself, so it is raised to 1 again to make that call the outermost
    // one.
    store_->depth_ = 1;
    done_ = false;
    Rollback();
    return false;
  }
  store_->before_.clear();
  return store_->CommitWrites();
}

void StoreTransaction::Rollback() {
  done_ = true;
  if (--store_->depth_ > 0) {
    store_->doomed_ = true;
    return;
  }
  store_->RollbackWrites();
  for (const auto& [key, value] : store_->before_) store_->Restore(key, value);
  store_->before_.clear();
  store_->doomed_ = false;
  if (store_->rollbackListener_) store_->rollbackListener_();
}

}  // namespace engine::store
