/*
 * Holds one personal note per individual, found by the pair of number and genre. ContenuDePostit
 * relies on NumeroDePostit to find the row, then reads its text.
 */
#include "school/communication/Postit.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPostit_Base::TXiPostit_Base(TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiPostit"_s), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    // Unique on the pair: individuals numbered 5 in two genres can each have a note.
    FIndexIndividu = CreerIndex(true, {u"NumeroIndividu"_s, u"GenreIndividu"_s});
}

void TXiPostit_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

uint32_t TXiPostit::NumeroDePostit(uint32_t ANumeroIndividu,
                                   TypeGenreIndividuAuteur AGenreIndividu) const {
    TypePostit cle{};
    cle.NumeroIndividu = ANumeroIndividu;
    cle.GenreIndividu = AGenreIndividu;
    return FIndexIndividu->NumeroDeCle(&cle);
}

QString TXiPostit::ContenuDePostit(uint32_t ANumeroIndividu,
                                   TypeGenreIndividuAuteur AGenreIndividu) const {
    // Without a note the number is 0, which Get finds no row for, so ChampOu supplies the empty
    // text.
    return ChampOu(Get(NumeroDePostit(ANumeroIndividu, AGenreIndividu)), &TypePostit::Contenu);
}
