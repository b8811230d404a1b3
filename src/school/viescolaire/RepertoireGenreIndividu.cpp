#include "school/viescolaire/RepertoireGenreIndividu.h"

#include <array>

namespace {
using TypeNoms = std::array<const char16_t *, 10>; // by TypePaysDistribution

//                                FRANCE          ITALIE       BELGIQUE        SUISSE
//                                PAYSBAS         ALLEMAGNE    ANGLETERRE      MAROC
//                                CANADA          USA
constexpr TypeNoms Professeurs{u"ENSEIGNANTS", u"DOCENTI",   u"ENSEIGNANTS", u"ENSEIGNANTS",
                               u"LEERKRACHTEN", u"ENSEIGNANTS", u"TEACHERS", u"ENSEIGNANTS",
                               u"ENSEIGNANTS", u"TEACHERS"};
constexpr TypeNoms Eleves{u"ELEVES",      u"ALUNNI", u"ELEVES",  u"ELEVES", u"LEEERLINGEN",
                          u"ELEVES",      u"STUDENT", u"ELEVES", u"ELEVES", u"STUDENT"};
constexpr TypeNoms Personnels{u"PERSONNELS", u"PERSONALE",  u"PERSONNELS", u"PERSONNELS",
                              u"PERSONEEL",  u"PERSONNELS", u"STAFF",      u"PERSONNELS",
                              u"PERSONNELS", u"STAFF"};
} // namespace

QString NomRepertoireGenreIndividu(TypeGenreIndividu AGenre, TypePaysDistribution APays) {
    const TypeNoms *noms = AGenre == GI_Professeur ? &Professeurs
                           : AGenre == GI_Eleve    ? &Eleves
                           : AGenre == GI_Personnel ? &Personnels
                                                    : nullptr;
    if (!noms || size_t(APays) >= noms->size()) return QString();
    return QString::fromUtf16((*noms)[APays]);
}
