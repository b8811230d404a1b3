#pragma once

#include "school/cours/HeterogeneiteCours.h"
#include "school/types/DateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

class TBaseViVur;

// The homogeneity of father courses during a calculation: a homogeneous father (its
// children cover each of its resources at every place, with one subject per resource, its
// site and its weeks) lets the constraints treat it as a whole. Fixer classifies the fathers
// concerned and the ghost parts once, on the outermost call; the classifications stay in the
// course and part records. Kept in the base's object-by-class dictionary.
class TOptimisationsCoursPeres : public TObjetInterfacable {
    TAV_CLASSE(TOptimisationsCoursPeres, TObjetInterfacable)
public:
    explicit TOptimisationsCoursPeres(TBaseViVur &ABase);
    // The base's object, made and registered when missing.
    static TOptimisationsCoursPeres &DeBase(TBaseViVur &ABase);

    // Enters an optimised period; ANumeroCours 0 classifies every father of normal
    // teaching, another course the fathers of the courses sharing its resources.
    void FixerOptimisationsCoursPeres(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                      const TypeDateEffet &ADateEffet);
    void LibererOptimisationsCoursPeres();
    // The global switch is on and a Fixer is not yet released.
    bool AvecOptimisationCoursPeres() const;
    // True for a course that is not a father; a father only when optimised, classified
    // homogeneous and not the one whose child is being changed.
    bool EstCoursTotalementHomogene(uint32_t ANumeroCours) const;

    uint32_t PereDontFilsModifie() const { return FPereDontFilsModifie; }
    int32_t Compteur() const { return FCompteurOptimisationsCoursPeres; }

private:
    TBaseViVur &FBase;
    int32_t FCompteurOptimisationsCoursPeres = 0;
    uint32_t FPereDontFilsModifie = 0;
};

// The homogeneity of a father at the date; AHomogeneOccupation tells whether its children
// cover its resources. The first heterogeneity found is answered.
TypeHeterogeneiteCours AnalyserHeterogeneiteCoursPere(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                      const TypeDateEffet &ADateEffet,
                                                      bool &AHomogeneOccupation);
// Stores the homogeneity of a normal father whose weeks meet ADomaine; anything else is
// left alone. A missing course raises EExceptionArticleInexistant.
void AnalyserCoursPere(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine,
                       const TypeDateEffet &ADateEffet);
// Stores whether the part is a ghost on ADomaine: every father it is in is homogeneous and
// holds all its sister parts with it.
void CalculerFantomitudePartie(TBaseViVur &ABase, const TOptimisationsCoursPeres &AOptimisations,
                               uint32_t ANumeroPartie, TypeDomaine ADomaine);
