/*
 * Holds the tree view's selection, drop highlight and running label edit as pointers into its
 * Nodes, and turns the backend's user input into events run through the application's dispatch.
 * Property changes reach the peer through changed, and nodeRemoving clears any of the three
 * pointers before its node is freed.
 */
#include "runtime/TreeView.h"

#include "runtime/Application.h"

namespace quillo::runtime {

TreeView::TreeView(Form& form, std::string name, int index, Control* container)
    : Control(form, ControlKind::TreeView, std::move(name), index, container), Nodes(*this) {}

TreeView::~TreeView() = default;

void TreeView::setSelectedItem(Node* node) {
    if (selected_ == node) return;
    selected_ = node;
    changed(Property::ListIndex);
}

void TreeView::setDropHighlight(Node* node) {
    if (dropHighlight_ == node) return;
    dropHighlight_ = node;
    changed(Property::DropHighlight);
}

Node* TreeView::HitTest(double x, double y) const {
    if (!peer()) return nullptr;
    return Nodes.byId(peer()->itemAt(*this, x, y));
}

void TreeView::StartLabelEdit() {
    if (!selected_) return;
    int cancel = 0;
    form().application().dispatch([&] { BeforeLabelEdit(cancel); });
    // This is checked again after the handler, which may cancel or may leave no node selected.
    if (cancel != 0 || !selected_) return;
    editing_ = selected_;
    changed(Property::LabelEdit);
}

void TreeView::setLabelEdit(int value) {
    labelEdit_ = value;
    changed(Property::Style);
}

void TreeView::setPathSeparator(std::string value) {
    pathSeparator_ = std::move(value);
}

void TreeView::setSorted(bool value) {
    sorted_ = value;
    if (!sorted_) return;
    // Only the top-level nodes are sorted here, and only once; turning Sorted off keeps the order
    // they have.
    NodeCollection::sortByText(Nodes.siblingsOf(nullptr));
    nodesChanged();
}

void TreeView::addVisible(const NodeSiblings& nodes, std::vector<Node*>& shown) const {
    for (Node* node : nodes) {
        shown.push_back(node);
        // A collapsed node is listed but nothing below it is, not even an expanded child.
        if (node->Expanded()) addVisible(node->children(), shown);
    }
}

std::vector<Node*> TreeView::visibleNodes() const {
    std::vector<Node*> shown;
    addVisible(Nodes.roots(), shown);
    return shown;
}

void TreeView::fireNodeClick(Node& node) {
    form().application().dispatch([this, &node] {
        // The node is selected first, so NodeClick handlers see the clicked node as SelectedItem.
        setSelectedItem(&node);
        NodeClick(node);
    });
}

void TreeView::fireExpand(Node& node) {
    form().application().dispatch([this, &node] {
        node.setExpanded(true);
        Expand(node);
    });
}

void TreeView::fireCollapse(Node& node) {
    form().application().dispatch([this, &node] {
        node.setExpanded(false);
        Collapse(node);
    });
}

void TreeView::endLabelEdit(std::optional<std::string> newText) {
    if (!editing_) return;
    long id = editing_->id();
    // The edit ends before the handler runs, and only the node's id is kept, because the handler
    // may remove the node and byId then finds nothing. Example: if AfterLabelEdit sets cancel to
    // 1, or newText is empty, the text stays as it was.
    editing_ = nullptr;
    changed(Property::LabelEdit);
    form().application().dispatch([&, this] {
        int cancel = 0;
        AfterLabelEdit(cancel, newText);
        // The handler may have rebuilt the tree: the node keeps its text only if it is still there.
        Node* node = Nodes.byId(id);
        if (cancel == 0 && newText && node) node->setText(*newText);
    });
}

void TreeView::nodeRemoving(const Node& node) {
    if (selected_ == &node) setSelectedItem(nullptr);
    if (dropHighlight_ == &node) setDropHighlight(nullptr);
    if (editing_ == &node) {
        editing_ = nullptr;
        changed(Property::LabelEdit);
    }
}

}  // namespace quillo::runtime
