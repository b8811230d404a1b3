#include "school/enseignements/OrigineCreationSurMatiere.h"

#include <array>

namespace {
constexpr std::array<const char16_t *, 8> Codes{u"",        u"",        u"",        u"FRA-RAC",
                                                u"MAT-RAC", u"LGV-RAC", u"QLM-RAC", u"ART-RAC"};
}

QString CodeOrigineCreationSurMatiere(TypeOrigineCreationSurMatiere AOrigine) {
    return size_t(AOrigine) < Codes.size() ? QString::fromUtf16(Codes[AOrigine]) : QString();
}

TypeOrigineCreationSurMatiere OrigineCreationSurMatiereDeCode(const QString &ACode) {
    for (int o = OCSMA_Primaire_FRA; o <= OCSMA_Primaire_ART; ++o)
        if (ACode == QString::fromUtf16(Codes[size_t(o)])) return TypeOrigineCreationSurMatiere(o);
    return OCSMA_Utilisateur;
}
