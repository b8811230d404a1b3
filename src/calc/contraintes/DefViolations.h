/*
 * Declares the family of potential violations, each answering what one course contributes through
 * the same overridden method. Three branches leave the common base: violations tied to two given
 * courses, violations tied to a subject-pair constraint, and independent ones that only change the
 * quantity or the weeks. An override starts from its parent's answer, so a change in an
 * intermediate class reaches all the classes below it. Some objects keep state between calls,
 * namely the subject weeks and the evaluated place, so the order of calls on one object matters.
 */
#pragma once

#include "calc/contraintes/ViolationPotentielle.h"

#include <cstdint>

// A forward declaration is enough, since the header only handles pointers to it.
struct TypeContrainteMatiereClasse;

// The kinds of potential violation of the timetable calculation, each with its own
// contribution of a course, registered by diagnostic.

// Declares every kind below for its diagnostics, after clearing the registry.
void DeclarerClassesViolationCalcul();

// 0: no solver run; 1 resolution or placement; 2 optimisation; 3 listing of a course's
// solutions.
extern uint8_t MarqueurCalcul;

// A violation between two given courses: the master contributes, the slave follows it.
class TViolationMaitreEsclave : public TViolationPotentielle {
public:
    // Takes both course numbers from the pre-violation; the constructor does not look the courses
    // up.
    TViolationMaitreEsclave(TBaseViVur &ABase, const TypePreViolation &APreViolation);
    // ANumeroMaitre is an output: it receives the master's number when ACours is the slave, and 0
    // when ACours is neither of the two.
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
    // Also the same master and the same slave.
    bool EstFusionnableAvec(const TViolationPotentielle &AViolation) const override;

    // Course numbers rather than pointers; the courses are looked up in the base when they are
    // needed.
    uint32_t FCoursMaitre;
    uint32_t FCoursEsclave;
};

// Counts for one, in the weeks where the master has subject 1 and the slave has subject 2. The
// roles are not interchangeable: swapping the two courses changes which subject is read from each.
class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Counts the master and the slave for one each, without regard to the length of the course or to
// subjects.
class TViolationSite : public TViolationMaitreEsclave {
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// A rule between the two subjects of a subject-pair constraint of a class.
class TViolationCumulMatiere : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    // Appends " cmat %u (%u+%u)".
    QString FormatViolation() const override;
    // Fills FDomaineMat1 and FDomaineMat2 as a side effect, which the subclasses rely on once this
    // call returns.
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;

    // The course's weeks of subject 1 and of subject 2 of the constraint.
    void DomainesMatieres(const TypeCours &ACours, const TypeInfosPoseViolation &AInfosPose,
                          TypeDomaine &ADomaine1, TypeDomaine &ADomaine2) const;
    // Null when the identity carries no constraint number, so test the result before use.
    const TypeContrainteMatiereClasse *Contrainte() const;

    // Weeks of subject 1 in the last course asked about, emptied when the violation's resource
    // does not have that subject in it.
    TypeDomaine FDomaineMat1;
    // The same for subject 2. Both domains can hold the same week when the course teaches both
    // subjects.
    TypeDomaine FDomaineMat2;
};

// Treats the two subjects alike: the course contributes in the weeks where it has either of them,
// and keeps the quantity of the base class.
class TViolationCumulMatiereSymetrique : public TViolationCumulMatiere {
public:
    using TViolationCumulMatiere::TViolationCumulMatiere;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Same weeks as its parent, but a positive number of places is brought down to 1, so presence
// matters and length does not.
class TViolationIncompatibiliteMatieres : public TViolationCumulMatiereSymetrique {
public:
    using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Counts a course once in the weeks of either subject, with the same cap on places as the
// incompatibility.
class TViolationSuccessionImposee : public TViolationCumulMatiereSymetrique {
public:
    using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Subject 1 before subject 2 in the week: the evaluated course's place is kept so that its
// accomplices are asked after it.
class TViolationOrdreHebdo : public TViolationCumulMatiere {
public:
    TViolationOrdreHebdo(TBaseViVur &ABase, const TypePreViolation &APreViolation);
    // Call it for the evaluated course before its accomplices; an accomplice is compared with the
    // place stored by that call.
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;

    // True when the accomplices are read for subject 1 and the evaluated course for subject 2;
    // false for the reverse.
    bool FComplicesSontMat1;
    // Holds the largest 32-bit value until an evaluated course is asked about, then the place of
    // the latest one.
    uint32_t FPlaceCoursEvalue;
};

// Multiplies the places by the weight of the course for the violation's resource, so its totals
// are weighted places.
class TViolationPoidsPedagogiques : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Counts the relations between the course and the resource instead of places; a base quantity of 0
// is left at 0.
class TViolationPicOccurrences : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Fills per-day flags in the quantity rather than Places. A long course can belong to the morning,
// the midday break and the evening at once.
class TViolationRepartitionDemiJournees : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Fills an early and a late flag for the day of the course, and drops its weeks when neither is
// raised.
class TViolationJoursEcourtesGarantis : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};

// Its quantity is the set of services the course overlaps, numbered 0 to 3; an empty set also
// empties the weeks.
class TViolationDemiPension : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    TypeContributionViolation ContributionCours(const TypeCours &ACours,
                                                TypeInfosPoseViolation &AInfosPose,
                                                bool AEstCoursEvalue,
                                                uint32_t &ANumeroMaitre) override;
};
