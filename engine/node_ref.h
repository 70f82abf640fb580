// A handle to a node that something outside the scene graph keeps (a process-wide global, a
// helper): it reads as empty once the node is gone, so it can never point at freed memory.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/node.h"

namespace engine {

template <class T>
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    // A node that no shared_ptr owns cannot be watched, so the handle stays empty.
    NodeRef(T* node) { *this = node; }

    NodeRef& operator=(T* node) {
        ptr_ = node;
        node_ = node ? node->weak_from_this() : std::weak_ptr<Node>();
        return *this;
    }
    NodeRef& operator=(std::nullptr_t) {
        ptr_ = nullptr;
        node_.reset();
        return *this;
    }

    // The node, or nullptr once it is gone (or was never set).
    T* get() const { return node_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* node) const { return get() == node; }

  private:
    std::weak_ptr<Node> node_;
    T* ptr_ = nullptr;
};

}  // namespace engine
