/*
 * Names the sequence table and gives it a unique code index.
 */
#include "school/horaires/Sequence.h"

using namespace Qt::StringLiterals;

TXiSequence_Base::TXiSequence_Base() : TXiClientServeur(u"TXiSequence"_s) {
    FIndexCode = CreerIndex(true, {u"CodeSequence"_s});
}
