#ifndef KESSAREPEATEDCOPY_H
#define KESSAREPEATEDCOPY_H

#include <QVector>

#include <google/protobuf/repeated_field.h>

#include <cstring>

// Copies a parsed array of numbers into the model's array of the same type: one
// block of exactly the size (as reserve gives it), filled by one copy without
// zeroing it first as resize would.
template<typename T>
QVector<T> kessaCopyRepeated(const google::protobuf::RepeatedField<T> &from)
{
    const int size = from.size();
    if (size == 0)
        return QVector<T>();
    QTypedArrayData<T> *block = QTypedArrayData<T>::allocate(size_t(size), QArrayData::CapacityReserved);
    Q_CHECK_PTR(block);
    std::memcpy(block->data(), from.data(), size_t(size) * sizeof(T));
    block->size = size;
    return QVector<T>(QArrayDataPointerRef<T>{block});
}

#endif // KESSAREPEATEDCOPY_H
