/*
 * Linear scans over the signed edge list; the sign alone tells rising from falling, so an entry of
 * 0 counts as neither.
 */
#include "edgelist.h"

#include <QtGlobal>

int EdgeList::findPosEdge(int from) const
{
    for (int i = qMax(from, 0); i < m_edges.size(); ++i) {
        if (m_edges.at(i) > 0)
            return i;
    }
    return -1;
}

int EdgeList::findNegEdge(int from) const
{
    for (int i = qMax(from, 0); i < m_edges.size(); ++i) {
        if (m_edges.at(i) < 0)
            return i;
    }
    return -1;
}

int EdgeList::countPosEdges() const
{
    int count = 0;
    for (int edge : m_edges)
        count += edge > 0 ? 1 : 0;
    return count;
}

int EdgeList::countNegEdges() const
{
    int count = 0;
    for (int edge : m_edges)
        count += edge < 0 ? 1 : 0;
    return count;
}

int EdgeList::width(int i, int j) const
{
    if (i < 0 || i > j || j >= m_edges.size())
        return -1;
    // Dropping the signs leaves plain indices: entries +10 and -14 give 14 - 10 + 1 = 5, both ends
    // counted.
    return qAbs(m_edges.at(j)) - qAbs(m_edges.at(i)) + 1;
}
