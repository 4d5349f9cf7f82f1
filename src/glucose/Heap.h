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
    int operator[](int i) const { return heap[i]; }

    double key(int v) const { return act[v] + w * det[v]; }

    void insert(int v) {
        pos.growTo(v + 1, -1);
        if (pos[v] >= 0) return;
        pos[v] = heap.size();
        heap.push(v);
        up(pos[v]);
    }
    // Adds v without restoring the order: call rebuild() before the next removeTop().
    void append(int v) {
        pos.growTo(v + 1, -1);
        if (pos[v] >= 0) return;
        pos[v] = heap.size();
        heap.push(v);
    }
    // The key of v grew: move it toward the top.
    void raised(int v) {
        if (inHeap(v)) up(pos[v]);
    }
    // The key of v shrank: move it toward the bottom.
    void lowered(int v) {
        if (inHeap(v)) down(pos[v]);
    }
    int removeTop() {
        int top = heap[0];
        int last = heap.last();
        heap.pop();
        pos[top] = -1;
        if (heap.size() > 0) {
            heap[0] = last;
            pos[last] = 0;
            down(0);
        }
        return top;
    }
    // Restores the order after many keys changed at once.
    void rebuild() {
        for (int i = heap.size() / 2 - 1; i >= 0; i--) down(i);
    }
    void build(const Minisat::vec<int>& vars) {
        clear();
        for (int i = 0; i < vars.size(); i++) {
            int v = vars[i];
            pos.growTo(v + 1, -1);
            if (pos[v] >= 0) continue;
            pos[v] = heap.size();
            heap.push(v);
        }
        rebuild();
    }
    void clear() {
        for (int i = 0; i < heap.size(); i++) pos[heap[i]] = -1;
        heap.clear();
    }

private:
    void up(int i) {
        int v = heap[i];
        double k = key(v);
        while (i > 0) {
            int parent = (i - 1) >> 1;
            int pv = heap[parent];
            if (!(k > key(pv))) break;
            heap[i] = pv;
            pos[pv] = i;
            i = parent;
        }
        heap[i] = v;
        pos[v] = i;
    }
    void down(int i) {
        int v = heap[i];
        double k = key(v);
        int n = heap.size();
        for (;;) {
            int child = 2 * i + 1;
            if (child >= n) break;
            double ck = key(heap[child]);
            if (child + 1 < n) {
                double rk = key(heap[child + 1]);
                if (rk > ck) {
                    child++;
                    ck = rk;
                }
            }
            if (!(ck > k)) break;
            heap[i] = heap[child];
            pos[heap[i]] = i;
            i = child;
        }
        heap[i] = v;
        pos[v] = i;
    }

    const Minisat::vec<double>& act;
    const Minisat::vec<double>& det;
    const double& w;
    Minisat::vec<int> heap;
    Minisat::vec<int> pos;
};

}  // namespace Glucose_3_0
