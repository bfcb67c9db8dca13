#ifndef FLAGONDELETE_H
#define FLAGONDELETE_H

#include <utility>

// A Base that sets *deleted as it is destroyed, to see who frees what:
//     new FlagOnDelete<QwtSymbol>(&deleted, QwtSymbol::Ellipse)
template <typename Base>
class FlagOnDelete : public Base
{
public:
    template <typename... Args>
    explicit FlagOnDelete(bool *deleted, Args &&...args)
        : Base(std::forward<Args>(args)...)
        , m_deleted(deleted)
    {
    }
    ~FlagOnDelete() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

private:
    bool *m_deleted;
};

#endif // FLAGONDELETE_H
