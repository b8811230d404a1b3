/*
 * Puts the school's genre enumeration in front of the shared table of sent letters, which stores
 * genres as integers. Each query converts its genre to an ordinal and passes it to the parent's
 * integer overload, which does the search. The conversion comes first, so a value outside the
 * enumeration raises before an index is read.
 */
#include "school/viescolaire/LettreEnvoyee.h"

#include "school/viescolaire/EnumereVersCardinal.h"

using namespace Qt::StringLiterals;

void TXiLettreEnvoyee::DeclarerReferencements() {
    TXiLettreEnvoyeeCP::DeclarerReferencements();
    // The table NumeroDestinataire points into depends on the genre stored in the same row, so the
    // number means nothing without it. The target below has its own genre field, so recipient and
    // target may be of different kinds.
    DeclarerReferencementParGenre(InfoType<TypeGenreIndividu>(), false, {u"NumeroDestinataire"_s},
                                  u"_GenreDestinataire"_s, true);
    DeclarerReferencementParGenre(InfoType<TypeGenreIndividu>(), false, {u"NumeroCible"_s},
                                  u"_GenreCible"_s, true);
}

TCardinalDynArray TXiLettreEnvoyee::LettresDeGenreDestinataireEntreDates(TypeGenreIndividu AGenre,
                                                                         double ADebut,
                                                                         double AFin) const {
    return TXiLettreEnvoyeeCP::LettresDeGenreDestinataireEntreDates(
        int32_t(EnumereVersCardinal(AGenre)), ADebut, AFin);
}

TCardinalDynArray TXiLettreEnvoyee::LettresDeDestinataire(uint32_t ADestinataire,
                                                          TypeGenreIndividu AGenre) const {
    return TXiLettreEnvoyeeCP::LettresDeDestinataire(ADestinataire,
                                                     int32_t(EnumereVersCardinal(AGenre)));
}

TCardinalDynArray TXiLettreEnvoyee::LettresDeCible(uint32_t ACible,
                                                   TypeGenreIndividu AGenre) const {
    return TXiLettreEnvoyeeCP::LettresDeCible(ACible, int32_t(EnumereVersCardinal(AGenre)));
}
