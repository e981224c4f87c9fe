/*
 * Keeps a tree's nodes in indexes that Add and Remove update together: owned_ by id, which also
 * owns each node; order_ in addition order for Index; keys_ for nonempty keys; and roots_ with
 * each node's children_ in display order. Every change ends in one nodeChanged report to the tree,
 * and any node that goes is first passed to the tree's nodeRemoving.
 */
#include "runtime/NodeCollection.h"

#include <algorithm>

#include "runtime/PathResolver.h"
#include "runtime/TreeView.h"

namespace quillo::runtime {

namespace {

// Letter case is ignored through LowerAscii: "apple" and "Apple" compare equal, so neither comes
// before the other and a stable sort keeps them in the order they had.
bool textBefore(const Node* a, const Node* b) {
    return LowerAscii(a->Text()) < LowerAscii(b->Text());
}

}  // namespace

void NodeCollection::sortByText(NodeSiblings& nodes) {
    std::vector<Node*> sorted = nodes.items();
    std::stable_sort(sorted.begin(), sorted.end(), textBefore);
    nodes.assign(sorted);
}

std::size_t NodeCollection::insertSibling(NodeSiblings& siblings, Node* node, std::size_t place,
                                          bool sorted) {
    // A place past the end means the end, and in sorted siblings the place is then held within the
    // run of equal texts. Example: with siblings a, b, b, c and a new node B at place 0, first is
    // 1 and last is 3, so the node goes to 1, before the other b's; at place 9 it goes to 3, after
    // them.
    place = std::min(place, siblings.size());
    if (sorted) {
        // As a stable sort of the siblings with the node at place would put it.
        const std::size_t first =
            siblings.countWhile([node](const Node* sibling) { return textBefore(sibling, node); });
        const std::size_t last =
            siblings.countWhile([node](const Node* sibling) { return !textBefore(node, sibling); });
        place = std::clamp(place, first, last);
    }
    siblings.insert(place, *node);
    return place;
}

bool NodeCollection::owns(const Node* node) const {
    // The id must map back to this very pointer, so a node of another tree with the same id is
    // refused.
    return node && byId(node->id()) == node;
}

std::pair<Node*, std::size_t> NodeCollection::placeFor(Node* relative, int relationship) {
    if (!relative) return {nullptr, relationship == tvwFirst ? 0 : roots_.size()};
    if (relationship == tvwChild) return {relative, relative->children_.size()};
    Node* parent = relative->parent_;
    switch (relationship) {
        case tvwFirst:
            return {parent, 0};
        case tvwNext:
            return {parent, static_cast<std::size_t>(relative->place()) + 1};
        case tvwPrevious:
            return {parent, static_cast<std::size_t>(relative->place())};
        default:
            return {parent, siblingsOf(parent).size()};
    }
}

Node* NodeCollection::Add(Node* relative, int relationship, std::string key, std::string text) {
    // Both checks come before the node is made, so a refused Add changes nothing and uses up no
    // id.
    if (!key.empty() && Item(key)) return nullptr;
    if (relative && !owns(relative)) return nullptr;
    auto [parent, place] = placeFor(relative, relationship);
    auto owned =
        std::make_unique<Node>(*tree_, nextId_++, std::move(key), std::move(text), &steps_);
    Node* node = owned.get();
    owned_.emplace(node->id(), std::move(owned));
    order_.insert(order_.size(), *node);
    if (!node->Key().empty()) keys_.emplace(node->Key(), node);
    node->parent_ = parent;
    place =
        insertSibling(siblingsOf(parent), node, place, parent ? parent->sorted_ : tree_->Sorted());
    // The place reported is where the node went, which in sorted siblings can differ from the one
    // asked for.
    tree_->nodeChanged({EntryChange::Kind::Inserted, static_cast<int>(place), node->id()});
    return node;
}

Node* NodeCollection::Add(const std::string& relativeKey, int relationship, std::string key,
                          std::string text) {
    Node* relative = nullptr;
    if (!relativeKey.empty()) {
        relative = Item(relativeKey);
        if (!relative) return nullptr;
    }
    return Add(relative, relationship, std::move(key), std::move(text));
}

Node* NodeCollection::Item(const std::string& key) const {
    auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

Node* NodeCollection::Item(int index) const {
    if (index < 1 || index > Count()) return nullptr;
    return order_.at(static_cast<std::size_t>(index - 1));
}

Node* NodeCollection::byId(long id) const {
    auto found = owned_.find(id);
    return found == owned_.end() ? nullptr : found->second.get();
}

int NodeCollection::indexOf(const Node& node) const {
    return owns(&node) ? static_cast<int>(order_.placeOf(node)) + 1 : 0;
}

void NodeCollection::collect(Node* node, std::vector<Node*>& subtree) const {
    subtree.push_back(node);
    for (Node* child : node->children_)
        collect(child, subtree);
}

bool NodeCollection::Remove(Node* node) {
    if (!owns(node)) return false;
    std::vector<Node*> subtree;
    collect(node, subtree);
    for (Node* gone : subtree)
        tree_->nodeRemoving(*gone);
    // The place and id are read while the node is still among its siblings and alive, because
    // owned_.erase below frees it.
    const int place = node->place();
    const long id = node->id();
    siblingsOf(node->parent_).erase(*node);
    // The nodes below go with their parent: their own sibling lists need no changes.
    for (Node* gone : subtree) {
        order_.erase(*gone);
        if (!gone->Key().empty()) keys_.erase(gone->Key());
        // Erasing from owned_ comes last for each node, since it frees the node whose key was just
        // read.
        owned_.erase(gone->id());
    }
    tree_->nodeChanged({EntryChange::Kind::Removed, place, id});
    return true;
}

void NodeCollection::Clear() {
    for (const Node* node : order_)
        tree_->nodeRemoving(*node);
    // The sequences are emptied before owned_ frees the nodes they hold.
    roots_.clear();
    order_.clear();
    owned_.clear();
    keys_.clear();
    tree_->nodeChanged({EntryChange::Kind::Cleared});
}

}  // namespace quillo::runtime
