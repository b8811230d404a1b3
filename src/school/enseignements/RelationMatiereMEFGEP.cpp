/*
 * Links imported subjects to imported MEFs, with the modality under which the subject is taken.
 * The modality is part of the unique key, so one subject may have several rows in the same MEF.
 * Searches therefore use one, two or all three fields of that index, depending on how much is
 * known. Only the search by MEF alone needs another index.
 */
#include "school/enseignements/RelationMatiereMEFGEP.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationMatiereMEFGEP;

namespace {
// Builds a search key for the main index. The default modality suits searches that compare only
// the first two fields.
TypeLien Cle(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite = SansModalite) {
    TypeLien cle{};
    cle.NumeroMatiereGEP = AMatiere;
    cle.NumeroMEFGEP = AMEF;
    cle.ModaliteDElection = AModalite;
    return cle;
}
} // namespace

TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP &AMatieres,
                                                             TXiMEFGEP &AMEFs)
    : TXiClientServeur(u"TXiRelationMatiereMEFGEP"_s), FMatieres(AMatieres), FMEFs(AMEFs),
      FIndexMatiereMEFModalite(
          CreerIndex(true, {u"NumeroMatiereGEP"_s, u"NumeroMEFGEP"_s, u"ModaliteDElection"_s})),
      FIndexMEF(CreerIndex(false, {u"NumeroMEFGEP"_s})) {
    Referencements().ProposerIndex(*FIndexMatiereMEFModalite);
    Referencements().ProposerIndex(*FIndexMEF);
}

void TXiRelationMatiereMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiereGEP"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroMEFGEP"_s}, &FMEFs, false);
}

uint32_t TXiRelationMatiereMEFGEP::NumeroRelation(uint32_t AMatiere, uint32_t AMEF,
                                                  TypeModaliteDElection AModalite) const {
    // The modality counts here: the same subject and MEF under another modality is a different
    // row.
    const TypeLien cle = Cle(AMatiere, AMEF, AModalite);
    return FIndexMatiereMEFModalite->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::RelationsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereMEFModalite, &TypeLien::NumeroMatiereGEP, AMatiere, 1);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::RelationsDuMEF(uint32_t AMEF) const {
    return NumerosDeChamp(*FIndexMEF, &TypeLien::NumeroMEFGEP, AMEF);
}

TCardinalDynArray TXiRelationMatiereMEFGEP::RelationsDeLaMatiereDansLeMEF(uint32_t AMatiere,
                                                                          uint32_t AMEF) const {
    const TypeLien cle = Cle(AMatiere, AMEF);
    // The 2 compares subject and MEF only, so the modality placed in the key is ignored and the
    // rows of every modality are returned.
    return FIndexMatiereMEFModalite->NumerosDeCle(&cle, 2);
}

TypeEnsembleCardinal TXiRelationMatiereMEFGEP::MEFsDeLaMatiere(uint32_t AMatiere) const {
    TypeEnsembleCardinal r;
    // A set is needed because a MEF recurs once per modality: rows for MEFs 3, 3, 7 give 3 and 7.
    for (const uint32_t n : RelationsDeLaMatiere(AMatiere)) r.Add(Get(n)->NumeroMEFGEP);
    return r;
}

TypeModaliteDElection TXiRelationMatiereMEFGEP::ModaliteDansLeMEF(uint32_t AMatiere, uint32_t AMEF,
                                                                  bool ADepuisObligatoire) const {
    // The key marks where the walk starts and need not exist. Starting from Obligatoire passes
    // over the rows whose modality sorts before it.
    const TypeLien cle = Cle(AMatiere, AMEF, ADepuisObligatoire ? Obligatoire : SansModalite);
    TParcoursIndex parcours;
    parcours.InitSurCle(*FIndexMatiereMEFModalite, &cle);
    // No row at or after the key: the search has reached the end of the index.
    if (!parcours.Suivant()) return SansModalite;
    const TypeLien &lien = *Get(parcours.Numero);
    // The row found may already belong to the next MEF or subject, so both are checked.
    // SansModalite can thus mean either no suitable row or a row that carries that value.
    return lien.NumeroMatiereGEP == AMatiere && lien.NumeroMEFGEP == AMEF ? lien.ModaliteDElection
                                                                          : SansModalite;
}
