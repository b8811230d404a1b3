#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/StatutCours.h"
#include "school/types/PrecisionDroit.h"

#include <QList>

#include <cstddef>
#include <cstdint>

// Working records of the substitution services while they create or place a substitute or
// temporary history course; never stored in the base.

// The course to create.
struct TypeModeleSubstitutTmp {
    TypeStatutCours StatutCours;
    uint32_t Duree;
    TypeDomaine Domaine;
    uint32_t NumeroMatiere;
    uint32_t NumeroSite;
    uint32_t NumeroPonderation;
    uint32_t NumeroModalite;
    bool EstPermanence;
    bool CoEnseignement;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;
    uint32_t IdentifiantCours;
};

// Its resource relations: per genre, the resources and, at the same positions, their weeks.
struct TypeRecModelesRCRTmp {
    TCardinalDynArray ModelesProfesseur;
    QList<TypeDomaine> DomainesRelationProf;
    TCardinalDynArray ModelesGroupe;
    QList<TypeDomaine> DomainesRelationGroupe;
    TCardinalDynArray ModelesClasse;
    QList<TypeDomaine> DomainesRelationClasse;
    TCardinalDynArray ModelesPartieDivision;
    QList<TypeDomaine> DomainesRelationPartie;
    TCardinalDynArray ModelesSalle;
    QList<TypeDomaine> DomainesRelationSalle;
    TCardinalDynArray ModelesPersonnel;
    QList<TypeDomaine> DomainesRelationPersonnel;
    TCardinalDynArray ModelesMateriel;
    QList<TypeDomaine> DomainesRelationMateriel;
};

// One rights precision to give the new course: the right, the holder's kind (which is the
// element's category, the array of TypeRecModelePrecisionsDroitsTmp it belongs to) and the
// holder's number. Eight bytes, laid out as the windows send them.
struct TypeModelePrecisionDroitsTmp {
    TypeGenrePrecisionDroit GenreDroit;
    TypeGenrePrecisionDroitPour GenrePour;
    uint32_t NumeroPour;

    // 0 to 5 for a valid holder's kind.
    uint8_t Categorie() const { return uint8_t(GenrePour); }
    friend bool operator==(const TypeModelePrecisionDroitsTmp &,
                           const TypeModelePrecisionDroitsTmp &) = default;
};
static_assert(sizeof(TypeModelePrecisionDroitsTmp) == 8);
static_assert(offsetof(TypeModelePrecisionDroitsTmp, NumeroPour) == 4);

using TypeModelePrecisionsDroitsTmp = QList<TypeModelePrecisionDroitsTmp>;

// The rights precisions sorted by kind of user, in category order.
struct TypeRecModelePrecisionsDroitsTmp {
    TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
    TypeModelePrecisionsDroitsTmp ModelesProfesseur;
    TypeModelePrecisionsDroitsTmp ModelesProfilPersonnel;
    TypeModelePrecisionsDroitsTmp ModelesPersonnel;

    TypeRecModelePrecisionsDroitsTmp() = default;
    // Each element to the array of its category, keeping the source's order; an element of a
    // category above 5 raises Exception and nothing is sorted.
    explicit TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp &AModeles);
    // The six arrays one after the other, in category order.
    explicit operator TypeModelePrecisionsDroitsTmp() const;
};
