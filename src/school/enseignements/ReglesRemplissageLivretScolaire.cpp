#include "school/enseignements/ReglesRemplissageLivretScolaire.h"

using namespace Qt::StringLiterals;

TypeRegleRemplissageLivretSolaire RegleRemplissageDeCode(const QString &ACode) {
    if (ACode == u"R03"_s) return trrlsR03;
    if (ACode == u"R04"_s) return trrlsR04;
    if (ACode == u"R05"_s) return trrlsR05;
    if (ACode == u"R06"_s) return trrlsR06;
    return trrlsR00;
}
