/*
 * Gives access to detached-course rows, by number or by subject. One index on subject and place
 * serves both the reference to the subject table and the ordered lookup. The getters go through
 * ChampOu, which accepts the null row of an absent number and gives the field's default.
 */
#include "school/cahierdetextes/DetachementCDT.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_DetachementCDT, RS_CahiersDeTexteSansCours,
              "Cahiers de textes sans cours affectés")

QString TXiDetachementCDT::LibelleCahiersDeTexteSansCours() {
    return ChargerChaineRessourceTraduite(TableVuz_DetachementCDT_RS_CahiersDeTexteSansCours);
}

TXiDetachementCDT_Base::TXiDetachementCDT_Base(TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiDetachementCDT"_s), FMatieres(AMatieres) {
    FIndexMatierePlace = CreerIndex(false, {u"NumeroMatiere"_s, u"Place"_s});
    Referencements().ProposerIndex(*FIndexMatierePlace);
}

void TXiDetachementCDT_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The false makes the subject required, so 0 is no valid value here.
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
}

// The final 1 limits the comparison to the first key column, and rows come back sorted by Place:
// subject 5 with places 12 and 3 gives the row at 3 first.
TCardinalDynArray TXiDetachementCDT::NumerosDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatierePlace, &TypeDetachementCDT::NumeroMatiere, AMatiere, 1);
}

uint32_t TXiDetachementCDT::GetNumeroMatiere(uint32_t ADetachement) const {
    return ChampOu(Get(ADetachement), &TypeDetachementCDT::NumeroMatiere);
}

uint32_t TXiDetachementCDT::GetPlace(uint32_t ADetachement) const {
    return ChampOu(Get(ADetachement), &TypeDetachementCDT::Place);
}

TypeDomaine TXiDetachementCDT::GetDomaineDetachement(uint32_t ADetachement) const {
    return ChampOu(Get(ADetachement), &TypeDetachementCDT::DomaineDetachement);
}

void TXiDetachementCDT::GetDomainesAppel(uint32_t ADetachement, TypeDomaine &ADomaineAppel,
                                         TypeDomaine &ADomaineAppelSaisieProprietaire) const {
    // One read serves both domains, and both outputs are overwritten even when the row is absent.
    const TypeDetachementCDT *r = Get(ADetachement);
    ADomaineAppel = ChampOu(r, &TypeDetachementCDT::DomaineAppel);
    ADomaineAppelSaisieProprietaire =
        ChampOu(r, &TypeDetachementCDT::DomaineAppelSaisieProprietaire);
}
