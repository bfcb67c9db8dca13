/*
 * Stores the text, converted by KessaFileText::toFile, as the message's string.
 */
#include "kessapbdatetime.h"

#include "kessafiletext.h"

KessaPBDateTime::KessaPBDateTime(const QString &text)
{
    set_str(KessaFileText::toFile(text));
}
