/*
 * Links each summons to the school-life events behind it, one row per link. The constructor builds
 * one index for each direction of reading, from summons to events and from event to summonses, and
 * offers both for reference tracking. The event side has no fixed table: its number is resolved
 * through the kind stored in the same row.
 */
#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"

using namespace Qt::StringLiterals;

using TypeEvenement = TypeConvocationDirIzirorarEvenement;

TXiConvocationDirIzirorarEvenement::TXiConvocationDirIzirorarEvenement(
    TXiAbsenceEleve &, TXiAbsenceInternat &, TXiAbsenceRepas &,
    TXiConvocationDirIzirorar &AConvocations, TXiObservationIndividuEleve &, TXiPunition &,
    TXiRetard &)
    : TXiClientServeur(u"TXiConvocationDirIzirorarEvenement"_s), FConvocations(AConvocations) {
    // Unique, so a second event of the same kind on one summons is refused.
    FIndexConvocationGenre = CreerIndex(true, {u"NumeroConvocationVS"_s, u"GenreConvocationVS"_s});
    FIndexElement = CreerIndex(false, {u"GenreConvocationVS"_s, u"NumeroGenreVS"_s});
    Referencements().ProposerIndex(*FIndexConvocationGenre);
    Referencements().ProposerIndex(*FIndexElement);
}

void TXiConvocationDirIzirorarEvenement::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroConvocationVS"_s}, &FConvocations, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreConvocationDirIzirorar>(), false,
                                  {u"NumeroGenreVS"_s}, u"GenreConvocationVS"_s, true);
}

TCardinalDynArray
TXiConvocationDirIzirorarEvenement::EvenementsDeConvocation(uint32_t AConvocation) const {
    // The 1 matches on the first key field alone; the second, the kind, then orders the result.
    return NumerosDeChamp(*FIndexConvocationGenre, &TypeEvenement::NumeroConvocationVS,
                          AConvocation, 1);
}

TCardinalDynArray TXiConvocationDirIzirorarEvenement::EvenementsDeElement(
    uint32_t ANumero, TypeGenreConvocationDirIzirorar AGenre) const {
    // Both key fields are needed, as the same number can exist in the tables of several kinds.
    TypeEvenement cle{};
    cle.GenreConvocationVS = AGenre;
    cle.NumeroGenreVS = ANumero;
    return FIndexElement->NumerosDeCle(&cle);
}
