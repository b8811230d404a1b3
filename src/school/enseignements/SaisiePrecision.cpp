/*
 * Stores what each group of a course receives from a course-resource relation, and finds these
 * rows by relation, alternance, subject, partition or weighting. One unique index identifies a row
 * by relation and group rank, and four plain ones serve the other searches. New rows start with
 * reserved values in their required fields, taken from the tables they refer to.
 */
#include "school/enseignements/SaisiePrecision.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeSaisie = TypeSaisiePrecision;

TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance &AAlternances, TXiMatiere &AMatieres,
                                                 TXiPartition &APartitions,
                                                 TXiPonderation &APonderations,
                                                 TXiRelationCoursRessource &ARelations)
    : TXiClientServeur(u"TXiSaisiePrecision"_s), FAlternances(AAlternances), FMatieres(AMatieres),
      FPartitions(APartitions), FPonderations(APonderations), FRelations(ARelations) {
    // The relation leads the key, so the same index finds one row by both fields and lists a
    // relation's rows by rank.
    FIndexRelationGroupe =
        CreerIndex(true, {u"NumeroRelationCoursRessource"_s, u"IndiceGroupePrecision"_s});
    // Not unique, since many rows may name the same alternance; the same holds for the three
    // indexes below.
    FIndexAlternance = CreerIndex(false, {u"NumeroAlternancePrecisee"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatierePrecisee"_s});
    FIndexPartition = CreerIndex(false, {u"NumeroPartitionImposee"_s});
    FIndexPonderation = CreerIndex(false, {u"NumeroPonderationPrecisee"_s});
    Referencements().ProposerIndex(*FIndexRelationGroupe);
    Referencements().ProposerIndex(*FIndexAlternance);
    Referencements().ProposerIndex(*FIndexMatiere);
    Referencements().ProposerIndex(*FIndexPartition);
    Referencements().ProposerIndex(*FIndexPonderation);
}

void TXiSaisiePrecision_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAlternancePrecisee"_s}, &FAlternances, false);
    DeclarerReferencement({u"NumeroMatierePrecisee"_s}, &FMatieres, false);
    // The one reference declared with true: a row may have no imposed partition, which is written
    // 0. The others are required.
    DeclarerReferencement({u"NumeroPartitionImposee"_s}, &FPartitions, true);
    DeclarerReferencement({u"NumeroPonderationPrecisee"_s}, &FPonderations, false);
    DeclarerReferencement({u"NumeroRelationCoursRessource"_s}, &FRelations, false);
}

void TXiSaisiePrecision::ValeursParDefautDe(TypeSaisie &ARecord) const {
    // The base defaults come first, because the lines below replace some of them.
    TXiSaisiePrecision_Base::ValeursParDefautDe(ARecord);
    // The required references start on reserved rows rather than on 0, which would stand for no
    // row.
    ARecord.NumeroMatierePrecisee = FMatieres.NumeroMatiereVide();
    ARecord.NumeroAlternancePrecisee = FAlternances.NumeroAlternancePredefinie(OCA_Vide);
    ARecord.NumeroPonderationPrecisee = FPonderations.NumeroPonderationReservee();
}

uint32_t TXiSaisiePrecision::NumeroSaisie(uint32_t ARelation, int32_t AIndice) const {
    // Both key fields are set below, and the index is unique, so at most one row can match.
    TypeSaisie cle{};
    cle.NumeroRelationCoursRessource = ARelation;
    cle.IndiceGroupePrecision = AIndice;
    return FIndexRelationGroupe->NumeroDeCle(&cle);
}

TCardinalDynArray TXiSaisiePrecision::SaisiesDeRelation(uint32_t ARelation) const {
    // The 1 limits the comparison to the relation, the first of the two index fields; the rank
    // then orders the rows.
    return NumerosDeChamp(*FIndexRelationGroupe, &TypeSaisie::NumeroRelationCoursRessource,
                          ARelation, 1);
}

TCardinalDynArray TXiSaisiePrecision::SaisiesDeAlternance(uint32_t AAlternance) const {
    return NumerosDeChamp(*FIndexAlternance, &TypeSaisie::NumeroAlternancePrecisee, AAlternance);
}

TCardinalDynArray TXiSaisiePrecision::SaisiesDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeSaisie::NumeroMatierePrecisee, AMatiere);
}

TCardinalDynArray TXiSaisiePrecision::SaisiesDePartition(uint32_t APartition) const {
    return NumerosDeChamp(*FIndexPartition, &TypeSaisie::NumeroPartitionImposee, APartition);
}

TCardinalDynArray TXiSaisiePrecision::SaisiesDePonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TypeSaisie::NumeroPonderationPrecisee, APonderation);
}
