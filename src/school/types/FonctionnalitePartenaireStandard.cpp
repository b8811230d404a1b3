#include "school/types/FonctionnalitePartenaireStandard.h"

using namespace Qt::StringLiterals;

TypeFonctionnalitePartenaireStandard
FonctionnalitePartenaireStandardDeTexte(const QString &ATexte) {
    // Code units compared: the layer's text comparison would ignore case.
    if (ATexte == u"PLURILOGIC"_s) return psPlurilogic;
    if (ATexte == u"LAGAPEO"_s) return psLagapeo;
    return psIndefini;
}
