/*
 * Keeps the subjects of each imported pupil in ranked order. The main index runs by pupil, rank
 * and subject, which yields a pupil's list already sorted and lets a subject recur at another
 * rank. A separate index answers the reverse question, from the subject to its rows.
 */
#include "school/enseignements/RelationMatiereEleveGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationMatiereEleveGEP;

TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base(TXiEleveGEP &AElevesGEP,
                                                                 TXiMatiereGEP &AMatieresGEP)
    : TXiClientServeur(u"TXiRelationMatiereEleveGEP"_s), FElevesGEP(AElevesGEP),
      FMatieresGEP(AMatieresGEP) {
    // The election modality is left out of the unique key, so two rows cannot differ by it alone.
    FIndexEleveRangMatiere =
        CreerIndex(true, {u"NumeroEleveGEP"_s, u"Rang"_s, u"NumeroMatiereGEP"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiereGEP"_s});
    Referencements().ProposerIndex(*FIndexEleveRangMatiere);
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiRelationMatiereEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleveGEP"_s}, &FElevesGEP, false);
    DeclarerReferencement({u"NumeroMatiereGEP"_s}, &FMatieresGEP, false);
}

uint32_t TXiRelationMatiereEleveGEP::NumeroRelation(uint32_t AEleveGEP, uint32_t ARang,
                                                    uint32_t AMatiereGEP) const {
    // Filled by name because the structure declares Rang before the pupil, unlike the index.
    TypeRelation cle{};
    cle.NumeroEleveGEP = AEleveGEP;
    cle.Rang = ARang;
    cle.NumeroMatiereGEP = AMatiereGEP;
    return FIndexEleveRangMatiere->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::RelationsDEleveGEP(uint32_t AEleveGEP) const {
    return NumerosDeChamp(*FIndexEleveRangMatiere, &TypeRelation::NumeroEleveGEP, AEleveGEP, 1);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::RelationsDeMatiereGEP(uint32_t AMatiereGEP) const {
    // This index has a single field, so no count of leading fields is given, unlike the search by
    // pupil.
    return NumerosDeChamp(*FIndexMatiere, &TypeRelation::NumeroMatiereGEP, AMatiereGEP);
}

TCardinalDynArray TXiRelationMatiereEleveGEP::MatieresDEleveGEP(uint32_t AEleveGEP) const {
    TCardinalDynArray r = RelationsDEleveGEP(AEleveGEP);
    // Turns the relations into subjects in place, keeping rank order and repeats: ranks 1, 2, 3
    // holding subjects 8, 5, 8 give 8, 5, 8.
    for (uint32_t &n : r) n = Get(n)->NumeroMatiereGEP;
    return r;
}
