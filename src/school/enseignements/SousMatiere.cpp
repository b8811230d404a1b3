/*
 * Keeps the sub-subjects of each subject, with two views of the label: an exact one that enforces
 * uniqueness and a caseless one for tolerant searches and sorted lists. Both indexes start with
 * the mother subject, so a search never leaves the subject it was given.
 */
#include "school/enseignements/SousMatiere.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiSousMatiere"_s), FMatieres(AMatieres) {
    // Labels differing by case only are two sub-subjects; the "^" key still finds either.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexMatiereLibelle = CreerIndex(true, {u"NumeroMatiereMere"_s, u"Libelle"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexMatiereLibelleSansCasse = CreerIndex(false, {u"NumeroMatiereMere"_s, u"Libelle^"_s});
    // The mother subject is the table's one reference, and this index leads with that column.
    Referencements().ProposerIndex(*FIndexMatiereLibelle);
}

void TXiSousMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiereMere"_s}, &FMatieres, false);
}

bool TXiSousMatiere::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    // Only a clash on subject and exact label can be cured by relabelling; any other refusing
    // index gets false and the row stays untouched.
    if (AIndexRefusant != FIndexMatiereLibelle) return false;
    auto *r = static_cast<TypeSousMatiere *>(ARecord);
    // The row is changed in place, and the new label is derived from the old one alone. The mother
    // subject is kept.
    r->Libelle = TexteDedoublonne(r->Libelle);
    return true;
}

uint32_t TXiSousMatiere::NumeroSousMatiere(uint32_t AMatiere, const QString &ALibelle) const {
    return TrouverSousMatiere(AMatiere, ALibelle, false);
}

uint32_t TXiSousMatiere::TrouverSousMatiere(uint32_t AMatiere, const QString &ALibelle,
                                            bool AIgnorerCasse) const {
    // Filled by position: Ident, NumeroMatiereMere, Libelle. Reordering the struct's fields would
    // silently change this key.
    const TypeSousMatiere cle{0, AMatiere, ALibelle};
    return TUtilRechercheArticle<TypeSousMatiere>::TrouverNumeroDIndex(
        cle, *FIndexMatiereLibelle, *FIndexMatiereLibelleSansCasse, AIgnorerCasse);
}

TCardinalDynArray TXiSousMatiere::SousMatieresDeLaMatiere(uint32_t AMatiere) const {
    // The exact index would find the same rows, but in case-sensitive order; this one gives the
    // caseless order.
    return NumerosDeChamp(*FIndexMatiereLibelleSansCasse, &TypeSousMatiere::NumeroMatiereMere,
                          AMatiere, 1);
}

uint32_t TXiSousMatiere::NumeroMatiereMere(uint32_t ASousMatiere) const {
    return ChampOu(Get(ASousMatiere), &TypeSousMatiere::NumeroMatiereMere);
}

QString TXiSousMatiere::GetLibelle(uint32_t ASousMatiere) const {
    return ChampOu(Get(ASousMatiere), &TypeSousMatiere::Libelle);
}
