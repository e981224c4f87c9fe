#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace quillo::runtime {

template <class T, class Tag>
class IndexedSequence;

// The links an item carries to be in one IndexedSequence of the given tag: an item derives from
// one of these for each tag, and is in at most one sequence of each tag at a time.
template <class T, class Tag>
class SequenceLinks {
  private:
    friend class IndexedSequence<T, Tag>;
    T* left_ = nullptr;
    T* right_ = nullptr;
    T* up_ = nullptr;
    std::size_t size_ = 0;  // the items of the subtree this one heads; 0 while in no sequence
    std::uint32_t priority_ = 0;
};

// Items in an order of the owner's choosing, where adding and removing an item at either end, at
// a place or beside a given item, finding the item at a place and telling an item's place all
// take time logarithmic in the length. The sequence links the items, which live elsewhere: it is
// a binary tree in their order, each link knowing the size of the subtree below it, balanced by
// random priorities kept in heap order (a treap), so that no order of adding and removing makes
// it deep. Each item it goes through counts one step on the counter it was given: the sequence's
// own work, which tests count.
template <class T, class Tag>
class IndexedSequence {
  public:
    // Goes through the items front to back; each step follows two links on the average.
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        iterator() = default;
        iterator(const IndexedSequence* sequence, T* item) : sequence_(sequence), item_(item) {}
        T* const& operator*() const { return item_; }
        iterator& operator++() {
            item_ = sequence_->next(*item_);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return item_ == other.item_; }

      private:
        const IndexedSequence* sequence_ = nullptr;
        T* item_ = nullptr;
    };

    explicit IndexedSequence(std::uint64_t* steps = nullptr) : steps_(steps) {}
    IndexedSequence(const IndexedSequence&) = delete;
    IndexedSequence& operator=(const IndexedSequence&) = delete;

    std::size_t size() const { return sizeOf(root_); }
    bool empty() const { return root_ == nullptr; }
    iterator begin() const { return {this, front()}; }
    iterator end() const { return {this, nullptr}; }
    std::vector<T*> items() const { return std::vector<T*>(begin(), end()); }

    T* front() const { return root_ ? outermost(root_, &Links::left_) : nullptr; }
    T* back() const { return root_ ? outermost(root_, &Links::right_) : nullptr; }

    // The item at place (from 0); nullptr past the end.
    T* at(std::size_t place) const {
        T* item = root_;
        while (item) {
            step();
            const std::size_t before = sizeOf(links(item).left_);
            if (place == before) return item;
            if (place < before) {
                item = links(item).left_;
            } else {
                place -= before + 1;
                item = links(item).right_;
            }
        }
        return nullptr;
    }

    // The place (from 0) of an item of this sequence.
    std::size_t placeOf(const T& item) const {
        std::size_t place = sizeOf(links(item).left_);
        const T* below = &item;
        for (const T* above = links(item).up_; above; below = above, above = links(above).up_) {
            step();
            if (links(above).right_ == below) place += sizeOf(links(above).left_) + 1;
        }
        return place;
    }

    // The item after or before an item of this sequence; nullptr at the end.
    T* next(const T& item) const { return neighbour(item, &Links::right_, &Links::left_); }
    T* previous(const T& item) const { return neighbour(item, &Links::left_, &Links::right_); }

    // How many items from the front pass the test, for a test that a leading run of the items
    // passes and the rest fail (as "comes before x" does in a sorted sequence).
    template <class Test>
    std::size_t countWhile(Test passes) const {
        std::size_t count = 0;
        for (T* item = root_; item;) {
            step();
            if (passes(item)) {
                count += sizeOf(links(item).left_) + 1;
                item = links(item).right_;
            } else {
                item = links(item).left_;
            }
        }
        return count;
    }

    // Puts the item, which is in no sequence of this tag, at place; past the end it goes last.
    void insert(std::size_t place, T& item) {
        Links& added = links(item);
        added = Links{};
        added.size_ = 1;
        added.priority_ = nextPriority();
        auto [before, after] = split(root_, place);
        setRoot(merge(merge(before, &item), after));
    }

    // Takes an item of this sequence out of it.
    void erase(T& item) {
        Links& gone = links(item);
        T* joined = merge(gone.left_, gone.right_);
        T* above = gone.up_;
        if (!above) {
            setRoot(joined);
        } else {
            Links& parent = links(above);
            (parent.left_ == &item ? parent.left_ : parent.right_) = joined;
            if (joined) links(joined).up_ = above;
            for (; above; above = links(above).up_) {
                step();
                --links(above).size_;
            }
        }
        gone = Links{};
    }

    // Lets go of every item at once, leaving them untouched.
    void clear() { root_ = nullptr; }

    // Holds the same items in this order instead.
    void assign(const std::vector<T*>& ordered) {
        clear();
        for (T* item : ordered)
            insert(size(), *item);
    }

  private:
    using Links = SequenceLinks<T, Tag>;

    static Links& links(T* item) { return *item; }
    static const Links& links(const T* item) { return *item; }
    static Links& links(T& item) { return item; }
    static const Links& links(const T& item) { return item; }
    static std::size_t sizeOf(const T* item) { return item ? links(item).size_ : 0; }

    void step() const {
        if (steps_) ++*steps_;
    }

    std::uint32_t nextPriority() {
        // xorshift: priorities that no order of adding follows.
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 7;
        seed_ ^= seed_ << 17;
        return static_cast<std::uint32_t>(seed_ >> 32);
    }

    T* outermost(T* item, T* Links::*side) const {
        while (links(item).*side) {
            step();
            item = links(item).*side;
        }
        return item;
    }

    // The nearest item on one side: the outermost of the subtree on that side, or the lowest
    // item above that has this one on its other side.
    T* neighbour(const T& item, T* Links::*side, T* Links::*other) const {
        if (T* below = links(item).*side) {
            step();
            return outermost(below, other);
        }
        const T* from = &item;
        T* above = links(item).up_;
        while (above && links(above).*side == from) {
            step();
            from = above;
            above = links(above).up_;
        }
        return above;
    }

    void setRoot(T* item) {
        root_ = item;
        if (item) links(item).up_ = nullptr;
    }

    void link(T* parent, T* Links::*side, T* child) {
        links(parent).*side = child;
        if (child) links(child).up_ = parent;
        links(parent).size_ = sizeOf(links(parent).left_) + sizeOf(links(parent).right_) + 1;
    }

    // The first `count` items of a subtree and the others, each as a subtree of its own.
    std::pair<T*, T*> split(T* item, std::size_t count) {
        if (!item) return {nullptr, nullptr};
        step();
        const std::size_t before = sizeOf(links(item).left_);
        if (count <= before) {
            auto [first, rest] = split(links(item).left_, count);
            link(item, &Links::left_, rest);
            if (first) links(first).up_ = nullptr;
            return {first, item};
        }
        auto [first, rest] = split(links(item).right_, count - before - 1);
        link(item, &Links::right_, first);
        if (rest) links(rest).up_ = nullptr;
        return {item, rest};
    }

    // One subtree of the items of two, those of `first` before those of `then`.
    T* merge(T* first, T* then) {
        if (!first) return then;
        if (!then) return first;
        step();
        if (links(first).priority_ >= links(then).priority_) {
            link(first, &Links::right_, merge(links(first).right_, then));
            return first;
        }
        link(then, &Links::left_, merge(first, links(then).left_));
        return then;
    }

    T* root_ = nullptr;
    std::uint64_t* steps_;
    std::uint64_t seed_ = 0x9e3779b97f4a7c15u;
};

}  // namespace quillo::runtime
