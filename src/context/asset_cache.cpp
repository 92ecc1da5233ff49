#include <list>
#include <unordered_map>

#include "context/asset_table.h"

namespace quarn::context {

// Most recently served first; the map finds an entry's place in that order.
struct AssetCache::Kept {
  struct Item {
    const AssetEntry* entry;
    Bytes bytes;
  };
  std::list<Item> order;
  std::unordered_map<const AssetEntry*, std::list<Item>::iterator> where;
};

AssetCache::~AssetCache() { delete kept_; }

AssetCache::Bytes AssetCache::find(const AssetEntry& e) {
  std::lock_guard lock(mutex_);
  if (!kept_) return nullptr;
  auto it = kept_->where.find(&e);
  if (it == kept_->where.end()) return nullptr;
  kept_->order.splice(kept_->order.begin(), kept_->order, it->second);
  return it->second->bytes;
}

void AssetCache::keep(const AssetEntry& e, Bytes bytes) {
  if (!bytes || bytes->size() > limit_) return;
  std::lock_guard lock(mutex_);
  if (!kept_) kept_ = new Kept;
  if (kept_->where.contains(&e)) return;  // another thread served it meanwhile
  held_ += bytes->size();
  kept_->order.push_front({&e, std::move(bytes)});
  kept_->where.emplace(&e, kept_->order.begin());
  // Bytes still being copied out stay alive through their shared pointer.
  while (held_ > limit_) {
    const Kept::Item& last = kept_->order.back();
    held_ -= last.bytes->size();
    kept_->where.erase(last.entry);
    kept_->order.pop_back();
  }
}

std::size_t AssetCache::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace quarn::context
