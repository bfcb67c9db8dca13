#ifndef EDGELIST_H
#define EDGELIST_H

#include "kessawidgets_export.h"

#include <QList>

// Edges in the order found: +k a rising edge at convolution index k, -k a falling one.
class KESSAWIDGETS_EXPORT EdgeList
{
public:
    EdgeList() = default;
    explicit EdgeList(const QList<int> &edges) : m_edges(edges) {}

    // Index of the first rising (falling) entry at or after from; -1 when none.
    int findPosEdge(int from) const;
    int findNegEdge(int from) const;
    int countPosEdges() const;
    int countNegEdges() const;
    // |entry j| - |entry i| + 1, or -1 unless 0 <= i <= j < size.
    int width(int i, int j) const;

    const QList<int> &edges() const { return m_edges; }
    int size() const { return m_edges.size(); }
    bool isEmpty() const { return m_edges.isEmpty(); }
    int at(int i) const { return m_edges.at(i); }
    void append(int edge) { m_edges.append(edge); }
    void clear() { m_edges.clear(); }

    bool operator==(const EdgeList &other) const { return m_edges == other.m_edges; }
    bool operator!=(const EdgeList &other) const { return !(*this == other); }

private:
    QList<int> m_edges;
};

#endif // EDGELIST_H
