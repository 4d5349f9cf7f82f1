// Priority queue of decision variables. The key of v is
// activity[v] + weight * detector[v]; the largest key sits at the top.
#pragma once

#include "glucose/Vec.h"

namespace Glucose_3_0 {

class VarHeap {
public:
    VarHeap(const Minisat::vec<double>& activity, const Minisat::vec<double>& detector, const double& weight)
        : act(activity), det(detector), w(weight) {}

    int size() const { return heap.size(); }
    bool empty() const { return heap.size() == 0; }
    bool inHeap(int v) const { return v < pos.size() && pos[v] >= 0; }
    int operator[](int i) const { return heap[i].var; }

    double key(int v) const { return act[v] + w * det[v]; }

    void insert(int v) {
        pos.growTo(v + 1, -1);
        if (pos[v] >= 0) return;
        pos[v] = heap.size();
        heap.push(Entry{key(v), v});
        up(pos[v]);
    }
    // Adds v without its key or the order: call rebuild() before the next removeTop().
    void append(int v) {
        pos.growTo(v + 1, -1);
        if (pos[v] >= 0) return;
        pos[v] = heap.size();
        heap.push(Entry{0.0, v});
    }
    // The key of v grew: move it toward the top.
    void raised(int v) {
        if (!inHeap(v)) return;
        heap[pos[v]].key = key(v);
        up(pos[v]);
    }
    // The key of v shrank: move it toward the bottom.
    void lowered(int v) {
        if (!inHeap(v)) return;
        heap[pos[v]].key = key(v);
        down(pos[v]);
    }
    int removeTop() {
        int top = heap[0].var;
        Entry last = heap.last();
        heap.pop();
        pos[top] = -1;
        if (heap.size() > 0) {
            heap[0] = last;
            pos[last.var] = 0;
            down(0);
        }
        return top;
    }
    // Every key was multiplied by f > 0: the order stays.
    void scaled(double f) {
        for (int i = 0; i < heap.size(); i++) heap[i].key *= f;
    }
    // Restores the order after many keys changed at once.
    void rebuild() {
        for (int i = 0; i < heap.size(); i++) heap[i].key = key(heap[i].var);
        for (int i = heap.size() / 2 - 1; i >= 0; i--) down(i);
    }
    void build(const Minisat::vec<int>& vars) {
        clear();
        for (int i = 0; i < vars.size(); i++) {
            int v = vars[i];
            pos.growTo(v + 1, -1);
            if (pos[v] >= 0) continue;
            pos[v] = heap.size();
            heap.push(Entry{0.0, v});
        }
        rebuild();
    }
    void clear() {
        for (int i = 0; i < heap.size(); i++) pos[heap[i].var] = -1;
        heap.clear();
    }

private:
    // The key sits beside its variable: a sift compares neighbouring entries instead of
    // looking up two activities per variable anywhere in memory.
    struct Entry {
        double key;
        int var;
    };

    void up(int i) {
        const Entry e = heap[i];
        while (i > 0) {
            int parent = (i - 1) >> 1;
            if (!(e.key > heap[parent].key)) break;
            heap[i] = heap[parent];
            pos[heap[i].var] = i;
            i = parent;
        }
        heap[i] = e;
        pos[e.var] = i;
    }
    void down(int i) {
        const Entry e = heap[i];
        int n = heap.size();
        for (;;) {
            int child = 2 * i + 1;
            if (child >= n) break;
            if (child + 1 < n && heap[child + 1].key > heap[child].key) child++;
            if (!(heap[child].key > e.key)) break;
            heap[i] = heap[child];
            pos[heap[i].var] = i;
            i = child;
        }
        heap[i] = e;
        pos[e.var] = i;
    }

    const Minisat::vec<double>& act;
    const Minisat::vec<double>& det;
    const double& w;
    Minisat::vec<Entry> heap;
    Minisat::vec<int> pos;
};

}  // namespace Glucose_3_0
