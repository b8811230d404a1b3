/*
 * Turns a class's sex setting into fixed French text, without any translation lookup.
 */
#include "school/previsionnel/Mixite.h"

using namespace Qt::StringLiterals;

QString TypeMixiteHelper::ToString(TypeMixite AMixite) {
    switch (AMixite) {
    case tmMixte: return u"Mixte"_s;
    case tmFille: return u"Fille"_s;
    case tmGarcon: return u"Garçon"_s;
    }
    return {};
}
