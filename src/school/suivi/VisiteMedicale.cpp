/*
 * Keeps the table of medical visits. The constructor creates the indexes, the two lookups read
 * them instead of scanning rows, and the reference declarations tie each visit to its pupil and
 * its visitor.
 */
#include "school/suivi/VisiteMedicale.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiVisiteMedicale_Base::TXiVisiteMedicale_Base(TXiEleve &AEleves, TXiPersonnel &APersonnels,
                                               TXiPersonnelHistorique &APersonnelsHistorique)
    : TXiClientServeur(u"TXiVisiteMedicale"_s), FEleves(AEleves), FPersonnels(APersonnels),
      FPersonnelsHistorique(APersonnelsHistorique) {
    // Two visits of one pupil cannot carry the same Date value. The "!" sorts the dates downwards.
    FIndexEleveDate = CreerIndex(true, {u"NumeroEleve"_s, u"!Date"_s});
    FIndexDate =
        CreerIndex(false, {u"Date"_s, u"NumeroEleve"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexEleveDate);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiVisiteMedicale_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // Unlike the pupil, the visitor may be 0, for a visit whose visitor was not recorded.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

TCardinalDynArray TXiVisiteMedicale::VisitesDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveDate, &TypeVisiteMedicale::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiVisiteMedicale::VisitesDeIndividu(uint32_t ANumeroIndividu,
                                                       TypeGenreIndividuAuteur AGenre) const {
    // Genre and number go together, as the same number can exist in the tables of two genres.
    TypeVisiteMedicale cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}
