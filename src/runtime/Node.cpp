/*
 * A tree node that keeps its siblings in an IndexedSequence: its parent's children, or the tree's
 * roots for a top-level node. Place, neighbours and ends are therefore logarithmic lookups in that
 * sequence. Changes to text, expansion, selection and sorting are passed to the owning TreeView. A
 * text change in an unsorted sibling list is reported as one replaced entry; in a sorted list, the
 * siblings are re-sorted and the whole tree is reported changed.
 */
#include "runtime/Node.h"

#include "runtime/TreeView.h"

namespace quillo::runtime {

Node::Node(TreeView& tree, long id, std::string key, std::string text, std::uint64_t* steps)
    : tree_(&tree), id_(id), key_(std::move(key)), text_(std::move(text)), children_(steps) {}

void Node::setText(std::string value) {
    text_ = std::move(value);
    // Root nodes take their sortedness from the tree; all other nodes take it from their parent.
    bool sorted = parent_ ? parent_->sorted_ : tree_->Sorted();
    if (!sorted) {
        // The place is read after the text is set but with no re-sort, so it is the node's
        // unchanged position.
        tree_->nodeChanged({EntryChange::Kind::Replaced, place(), id_});
        return;
    }
    NodeCollection::sortByText(tree_->Nodes.siblingsOf(parent_));
    tree_->nodesChanged();
}

const NodeSiblings& Node::siblings() const {
    return parent_ ? parent_->children_ : tree_->Nodes.roots();
}

int Node::place() const {
    return static_cast<int>(siblings().placeOf(*this));
}

Node* Node::Next() const {
    return siblings().next(*this);
}

Node* Node::Previous() const {
    return siblings().previous(*this);
}

Node* Node::FirstSibling() const {
    return siblings().front();
}

Node* Node::LastSibling() const {
    return siblings().back();
}

Node* Node::Root() const {
    const Node* top = this;
    while (top->parent_)
        top = top->parent_;
    return const_cast<Node*>(top);
}

std::string Node::FullPath() const {
    std::string path = text_;
    for (const Node* up = parent_; up; up = up->parent_)
        path = up->text_ + tree_->PathSeparator() + path;
    return path;
}

int Node::Index() const {
    return tree_->Nodes.indexOf(*this);
}

void Node::setExpanded(bool value) {
    // Setting the same value again sends no notification.
    if (expanded_ == value) return;
    expanded_ = value;
    tree_->nodeChanged({EntryChange::Kind::Expanded, -1, id_});
}

bool Node::Selected() const {
    return tree_->SelectedItem() == this;
}

void Node::setSelected(bool value) {
    if (value)
        tree_->setSelectedItem(this);
    else if (Selected())
        tree_->setSelectedItem(nullptr);
}

void Node::setSorted(bool value) {
    sorted_ = value;
    if (!sorted_) return;
    NodeCollection::sortByText(children_);
    tree_->nodesChanged();
}

void Node::EnsureVisible() {
    // Only the ancestors are expanded; the node itself keeps its state.
    for (Node* up = parent_; up; up = up->parent_)
        up->setExpanded(true);
}

}  // namespace quillo::runtime
