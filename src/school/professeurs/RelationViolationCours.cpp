/*
 * Stores which courses take part in which violations and finds those rows from the violation or
 * from a course in one of four roles: the course itself, its parent, the slave accomplice or that
 * accomplice's parent. Each role has its own index, led by the field for that role and followed by
 * the violation. The look-ups fill one field of an empty key and match on that leading field, so
 * rows come back whatever their violation. The involvement test runs through the same four indexes
 * but stops at the first hit.
 */
#include "school/professeurs/RelationViolationCours.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Cours.h"
#include "school/professeurs/Violation.h"

using namespace Qt::StringLiterals;

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours &ACours,
                                                               TXiViolation &AViolations)
    : TXiClientServeur(u"TXiRelationViolationCours"_s), FCours(ACours), FViolations(AViolations) {
    FIndexViolation = CreerIndex(false, {u"FNumeroViolation"_s});
    // The accomplice is part of the unique key, so a course may appear several times in one
    // violation: (5, 12, 30) and (5, 12, 31) can both exist, a second (5, 12, 30) cannot.
    FIndexViolationCoursComplice = CreerIndex(true, {u"FNumeroViolation"_s, u"FNumeroCours"_s,
                                                     u"FContribution.FNumeroCompliceEsclave"_s});
    FIndexCoursViolation = CreerIndex(false, {u"FNumeroCours"_s, u"FNumeroViolation"_s});
    FIndexCompliceViolation =
        CreerIndex(false, {u"FContribution.FNumeroCompliceEsclave"_s, u"FNumeroViolation"_s});
    FIndexCoursPereViolation = CreerIndex(false, {u"FNumeroCoursPere"_s, u"FNumeroViolation"_s});
    FIndexPereDeCompliceViolation =
        CreerIndex(false, {u"FContribution.FNumeroPereDeCompliceEsclave"_s, u"FNumeroViolation"_s});
    // FIndexViolationCoursComplice is the one left out; it begins with the same field as
    // FIndexViolation, which is proposed.
    for (auto *index : {FIndexViolation, FIndexCoursViolation, FIndexCompliceViolation,
                        FIndexCoursPereViolation, FIndexPereDeCompliceViolation})
        Referencements().ProposerIndex(*index);
}

void TXiRelationViolationCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Four of the five references point to the course table, one for each role a course can hold
    // in a row.
    DeclarerReferencement({u"FContribution.FNumeroCompliceEsclave"_s}, &FCours, true);
    DeclarerReferencement({u"FContribution.FNumeroPereDeCompliceEsclave"_s}, &FCours, true);
    DeclarerReferencement({u"FNumeroCours"_s}, &FCours, false);
    DeclarerReferencement({u"FNumeroCoursPere"_s}, &FCours, false);
    DeclarerReferencement({u"FNumeroViolation"_s}, &FViolations, false);
}

namespace {
// A relation record holds a 252-byte amount: one key per look-up, on the caller's stack.
TCardinalDynArray NumerosDeCours(const TIndexComparaison<TypeRelationViolationCours> &AIndex,
                                 uint32_t TypeRelationViolationCours::*AChamp, uint32_t ACours) {
    // AChamp must be the leading field of AIndex: the 1 passed below restricts the match to that
    // field, and the others stay at zero.
    TypeRelationViolationCours cle{};
    cle.*AChamp = ACours;
    return AIndex.NumerosDeCle(&cle, 1);
}
} // namespace

// Goes through the three-field index and not FIndexViolation, which has no further field to order
// the rows by course and accomplice.
TCardinalDynArray TXiRelationViolationCours::RelationsDeViolation(uint32_t AViolation) const {
    return NumerosDeCours(*FIndexViolationCoursComplice,
                          &TypeRelationViolationCours::FNumeroViolation, AViolation);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDeCours(uint32_t ACours) const {
    return NumerosDeCours(*FIndexCoursViolation, &TypeRelationViolationCours::FNumeroCours, ACours);
}

// The key is built here because the accomplice sits inside FContribution, and a pointer to a
// uint32_t member of the record cannot reach a nested field.
TCardinalDynArray TXiRelationViolationCours::RelationsDeCompliceEsclave(uint32_t ACours) const {
    TypeRelationViolationCours cle{};
    cle.FContribution.FNumeroCompliceEsclave = ACours;
    return FIndexCompliceViolation->NumerosDeCle(&cle, 1);
}

TCardinalDynArray
TXiRelationViolationCours::RelationsDePereDeCompliceEsclave(uint32_t ACours) const {
    TypeRelationViolationCours cle{};
    cle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
    return FIndexPereDeCompliceViolation->NumerosDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationViolationCours::RelationsDeCoursPere(uint32_t ACours) const {
    return NumerosDeCours(*FIndexCoursPereViolation, &TypeRelationViolationCours::FNumeroCoursPere,
                          ACours);
}

bool TXiRelationViolationCours::CoursImpliqueDansViolation(uint32_t ACours) const {
    // Asked for every course: a first match on each index, in the roles' order, without lists.
    TypeRelationViolationCours cle{};
    cle.FNumeroCours = ACours;
    // NumeroDeCle gives one matching row number, or 0, which is enough for a yes or no.
    if (FIndexCoursViolation->NumeroDeCle(&cle, 1) != 0) return true;
    // Clearing the key before each new role keeps it to the single field being searched.
    cle = {};
    cle.FContribution.FNumeroCompliceEsclave = ACours;
    if (FIndexCompliceViolation->NumeroDeCle(&cle, 1) != 0) return true;
    cle = {};
    cle.FContribution.FNumeroPereDeCompliceEsclave = ACours;
    if (FIndexPereDeCompliceViolation->NumeroDeCle(&cle, 1) != 0) return true;
    cle = {};
    cle.FNumeroCoursPere = ACours;
    return FIndexCoursPereViolation->NumeroDeCle(&cle, 1) != 0;
}
