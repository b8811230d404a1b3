/*
 * Records the last change made to each course and answers what it was, when it happened and who
 * made it. The constructor creates one index by course and one by author. The questions about a
 * course find the row's number through the first index, then read the row, with a fallback value
 * when there is none; the search by author uses the second.
 */
#include "school/cours/ModificationCours.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiModificationCours_Base::TXiModificationCours_Base(TXiCopieUtilisateur &ACopiesUtilisateurs,
                                                     TXiCours &ACours, TXiPersonnel &APersonnels,
                                                     TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiModificationCours"_s), FCopiesUtilisateurs(ACopiesUtilisateurs),
      FCours(ACours), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
    FIndexCours = CreerIndex(true, {u"NumeroCours"_s});
    // The genre is part of the key because the same number can name different people in different
    // author tables.
    FIndexModifiant = CreerIndex(false, {u"GenreModifiant"_s, u"NumeroModifiant"_s});
    Referencements().ProposerIndex(*FIndexCours);
    Referencements().ProposerIndex(*FIndexModifiant);
}

void TXiModificationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferenceAuteur(*this, u"NumeroModifiant"_s, u"GenreModifiant"_s, true);
}

// The base's defaults go first, so that the two assignments below have the last word.
void TXiModificationCours::ValeursParDefautDe(TypeModificationCours &ARecord) const {
    TXiModificationCours_Base::ValeursParDefautDe(ARecord);
    ARecord.OperationCours = opcInconnue;
    ARecord.GenreModifiant = GIA_Utilisateur;
}

uint32_t TXiModificationCours::ModificationDuCours(uint32_t ACours) const {
    return NumeroDeChamp(*FIndexCours, &TypeModificationCours::NumeroCours, ACours);
}

TCardinalDynArray
TXiModificationCours::ModificationsDuModifiant(uint32_t AModifiant,
                                               TypeGenreIndividuAuteur AGenre) const {
    // Only the two fields of FIndexModifiant matter in this search key; the braces zero the others
    // so that none is left uninitialised.
    TypeModificationCours cle{};
    cle.GenreModifiant = AGenre;
    cle.NumeroModifiant = AModifiant;
    return FIndexModifiant->NumerosDeCle(&cle);
}

TypeIndividuAuteur TXiModificationCours::ModifiantDuCours(uint32_t ACours) const {
    if (const TypeModificationCours *r = Get(ModificationDuCours(ACours)))
        return {r->GenreModifiant, r->NumeroModifiant};
    return {GIA_Utilisateur, 0};
}

TypeOperationCours TXiModificationCours::OperationDuCours(uint32_t ACours) const {
    return ChampOu(Get(ModificationDuCours(ACours)), &TypeModificationCours::OperationCours,
                   opcNulle);
}

double TXiModificationCours::DateModificationDuCours(uint32_t ACours) const {
    return ChampOu(Get(ModificationDuCours(ACours)), &TypeModificationCours::DateModification);
}
