#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Node.h"

namespace quillo::runtime {

class TreeView;

// The nodes of a tree view, in the order they were added (Index from 1), and the top-level
// nodes in display order. Removing a node removes everything below it. A node is found by its id
// or key at once; by its Index, its Index told, and a node added or removed anywhere among its
// siblings, in time logarithmic in the number of nodes.
class NodeCollection {
  public:
    explicit NodeCollection(TreeView& tree) : tree_(&tree) {}
    NodeCollection(const NodeCollection&) = delete;
    NodeCollection& operator=(const NodeCollection&) = delete;

    // Adds a node placed by relationship to relative (none: at the top level, first for
    // tvwFirst and last otherwise). Returns nullptr, adding nothing, when the key is not empty
    // and taken already, or when a relative is named but not found.
    Node* Add(Node* relative, int relationship, std::string key, std::string text);
    // The relative named by its key; the empty key names none.
    Node* Add(const std::string& relativeKey, int relationship, std::string key, std::string text);

    int Count() const { return static_cast<int>(order_.size()); }
    // The node with this key, or at this position (from 1); nullptr when there is none.
    Node* Item(const std::string& key) const;
    Node* Item(int index) const;
    Node* operator()(const std::string& key) const { return Item(key); }
    Node* operator()(int index) const { return Item(index); }
    // Removes the node and all below it; false when it is not in the tree.
    bool Remove(Node* node);
    bool Remove(const std::string& key) { return Remove(Item(key)); }
    bool Remove(int index) { return Remove(Item(index)); }
    void Clear();

    const NodeSiblings& roots() const { return roots_; }
    Node* byId(long id) const;
    int indexOf(const Node& node) const;
    // Puts a node among siblings at the given place, or in sorted siblings at its sorted place
    // (next to the given one among siblings of the same text); returns where it went.
    static std::size_t insertSibling(NodeSiblings& siblings, Node* node, std::size_t place,
                                     bool sorted);
    static void sortByText(NodeSiblings& nodes);
    NodeSiblings& siblingsOf(Node* parent) { return parent ? parent->children_ : roots_; }
    // The nodes that the collection and its nodes have gone through so far to find or change a
    // place: the tree's own work, apart from its peer's.
    std::uint64_t steps() const { return steps_; }

  private:
    bool owns(const Node* node) const;
    // The parent and the place among its children where a new node goes.
    std::pair<Node*, std::size_t> placeFor(Node* relative, int relationship);
    void collect(Node* node, std::vector<Node*>& subtree) const;

    TreeView* tree_;
    std::uint64_t steps_ = 0;
    std::unordered_map<long, std::unique_ptr<Node>> owned_;
    IndexedSequence<Node, AdditionOrder> order_{&steps_};
    NodeSiblings roots_{&steps_};
    std::unordered_map<std::string, Node*> keys_;
    long nextId_ = 1;
};

}  // namespace quillo::runtime
