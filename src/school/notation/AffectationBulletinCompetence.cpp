/*
 * Keeps the links between competence bulletins and level–pillar relations and reads them from
 * either end. The two indexes hold the same pair of columns in opposite order, so each direction
 * searches on a leading column. The methods giving relations or bulletins first get the link rows,
 * then replace each with the number at its other end.
 */
#include "school/notation/AffectationBulletinCompetence.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeAffectation = TypeAffectationBulletinCompetence;

TXiAffectationBulletinCompetence_Base::TXiAffectationBulletinCompetence_Base(
    TXiBulletin &ABulletins, TXiRelationPalierPilierDeCompetence &ARelations)
    : TXiClientServeur(u"TXiAffectationBulletinCompetence"_s), FBulletins(ABulletins),
      FRelations(ARelations) {
    const QString bulletin = u"NumeroBulletinCompetence"_s,
                  relation = u"NumeroRelationPalierPilierDeCompetence"_s;
    // Uniqueness of the pair means a bulletin can't hold the same relation twice.
    FIndexBulletinRelation = CreerIndex(true, {bulletin, relation});
    FIndexRelationBulletin = CreerIndex(true, {relation, bulletin});
}

void TXiAffectationBulletinCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroBulletinCompetence"_s}, &FBulletins, false);
    // False for both references: a link with either end at 0 has no meaning.
    DeclarerReferencement({u"NumeroRelationPalierPilierDeCompetence"_s}, &FRelations, false);
}

uint32_t
TXiAffectationBulletinCompetence::AffectationDeBulletinEtRelation(uint32_t ABulletin,
                                                                  uint32_t ARelation) const {
    TypeAffectation cle{};
    cle.NumeroBulletinCompetence = ABulletin;
    cle.NumeroRelationPalierPilierDeCompetence = ARelation;
    return FIndexBulletinRelation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiAffectationBulletinCompetence::AffectationsDeBulletin(uint32_t ABulletin) const {
    // The final 1 limits the search to the first index column, leaving the relation free.
    return NumerosDeChamp(*FIndexBulletinRelation, &TypeAffectation::NumeroBulletinCompetence,
                          ABulletin, 1);
}

TCardinalDynArray
TXiAffectationBulletinCompetence::AffectationsDeRelation(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationBulletin,
                          &TypeAffectation::NumeroRelationPalierPilierDeCompetence, ARelation, 1);
}

TypeListeCardinal TXiAffectationBulletinCompetence::RelationsDeBulletin(uint32_t ABulletin) const {
    TypeListeCardinal r;
    // The numbers come straight from this table's index, so the rows are read without a null test.
    // As pairs are unique, no relation comes twice.
    for (const uint32_t n : AffectationsDeBulletin(ABulletin))
        r.Add(Get(n)->NumeroRelationPalierPilierDeCompetence);
    return r;
}

TypeListeCardinal TXiAffectationBulletinCompetence::BulletinsDeRelation(uint32_t ARelation) const {
    TypeListeCardinal r;
    for (const uint32_t n : AffectationsDeRelation(ARelation))
        r.Add(Get(n)->NumeroBulletinCompetence);
    return r;
}
