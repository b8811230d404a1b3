#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/serialisation/InfoType.h"
#include "school/cours/StatutCours.h"

#include <array>
#include <cstdint>
#include <initializer_list>

// The deletion-impact model, shared by the gatherers and by the deleting services' contracts.

// The kinds of data that deleting resources removes or changes; the value is the bit of the
// kind in the masks the callers pass.
enum TypeDonneeSuppressionRessources : uint8_t {
    DBSC_Notes,
    DBSC_Evaluations,
    DBSC_AppreciationsReleves,
    DBSC_AppreciationsBulletins,
    DBSC_AppreciationsAnnuelles,
    DBSC_Historiques,
    DBSC_EvaluationsHistoriques,
    DBSC_Exercices,
    DBSC_PartiesFixes,
    DBSC_Eleves,
    DBSC_CoursNormalAModifier,
    DBSC_CoursNormalASupprimer,
    DBSC_SubstitutAModifier,
    DBSC_SubstitutASupprimer,
    DBSC_HistoriqueAModifier,
    DBSC_HistoriqueASupprimer,
    DBSC_ConseilDeClasseAModifier,
    DBSC_ConseilDeClasseASupprimer,
    DBSC_AppreciationsClasse,
    DBSC_DocumentsCasiers,
    DBSC_Positionnements
};
inline constexpr int NombreDonneesSuppression = DBSC_Positionnements + 1;

TAV_INFO_TYPE_ENUMERATION(TypeDonneeSuppressionRessources, u"DBSC_Notes", u"DBSC_Evaluations",
                          u"DBSC_AppreciationsReleves", u"DBSC_AppreciationsBulletins",
                          u"DBSC_AppreciationsAnnuelles", u"DBSC_Historiques",
                          u"DBSC_EvaluationsHistoriques", u"DBSC_Exercices", u"DBSC_PartiesFixes",
                          u"DBSC_Eleves", u"DBSC_CoursNormalAModifier",
                          u"DBSC_CoursNormalASupprimer", u"DBSC_SubstitutAModifier",
                          u"DBSC_SubstitutASupprimer", u"DBSC_HistoriqueAModifier",
                          u"DBSC_HistoriqueASupprimer", u"DBSC_ConseilDeClasseAModifier",
                          u"DBSC_ConseilDeClasseASupprimer", u"DBSC_AppreciationsClasse",
                          u"DBSC_DocumentsCasiers", u"DBSC_Positionnements")

// Every kind but the four that list courses and councils to delete: what the deleting
// services ignore, less their blocking kinds, so that they always learn what to delete.
inline constexpr uint32_t MasqueDonneesIgnoreesServices = 0x1D57FF;
inline constexpr uint32_t MasqueToutesDonneesSuppression = 0x1FFFFF;

// A set of kinds, bit i for kind i, held in four bytes: the stored size of a set of 21
// members, so that it crosses a described call as a set.
class TypesDonneesSuppressionRessources {
public:
    constexpr TypesDonneesSuppressionRessources() = default;
    constexpr TypesDonneesSuppressionRessources(
        std::initializer_list<TypeDonneeSuppressionRessources> AMembres) {
        for (const TypeDonneeSuppressionRessources m : AMembres) Inclure(m);
    }
    // The kinds whose bit is set; bits above the 21 kinds are dropped.
    static constexpr TypesDonneesSuppressionRessources DeMasque(uint32_t AMasque) {
        TypesDonneesSuppressionRessources r;
        r.FBits = AMasque & MasqueToutesDonneesSuppression;
        return r;
    }
    constexpr uint32_t Masque() const { return FBits; }

    constexpr void Inclure(TypeDonneeSuppressionRessources AMembre) {
        if (AMembre < NombreDonneesSuppression) FBits |= uint32_t(1) << AMembre;
    }
    constexpr void Exclure(TypeDonneeSuppressionRessources AMembre) {
        if (AMembre < NombreDonneesSuppression) FBits &= ~(uint32_t(1) << AMembre);
    }
    constexpr bool Contient(TypeDonneeSuppressionRessources AMembre) const {
        return AMembre < NombreDonneesSuppression && ((FBits >> AMembre) & 1) != 0;
    }
    constexpr bool EstVide() const { return FBits == 0; }

    friend constexpr TypesDonneesSuppressionRessources
    operator+(TypesDonneesSuppressionRessources A, const TypesDonneesSuppressionRessources &B) {
        A.FBits |= B.FBits;
        return A;
    }
    // The set difference, never an arithmetic subtraction of the masks: that would borrow
    // into other kinds for a kind absent from the left set.
    friend constexpr TypesDonneesSuppressionRessources
    operator-(TypesDonneesSuppressionRessources A, const TypesDonneesSuppressionRessources &B) {
        A.FBits &= ~B.FBits;
        return A;
    }
    friend constexpr TypesDonneesSuppressionRessources
    operator*(TypesDonneesSuppressionRessources A, const TypesDonneesSuppressionRessources &B) {
        A.FBits &= B.FBits;
        return A;
    }
    friend constexpr bool operator==(const TypesDonneesSuppressionRessources &,
                                     const TypesDonneesSuppressionRessources &) = default;

private:
    uint32_t FBits = 0;
};
TAV_INFO_TYPE_ENSEMBLE(TypesDonneesSuppressionRessources, TypeDonneeSuppressionRessources, 0, 20)

// The kinds a deleting service ignores: a set difference, so that a blocking kind outside
// the mask takes nothing away from the other kinds.
constexpr TypesDonneesSuppressionRessources
DonneesIgnoreesPourBloquantes(const TypesDonneesSuppressionRessources &ABloquantes) {
    return TypesDonneesSuppressionRessources::DeMasque(MasqueDonneesIgnoreesServices) - ABloquantes;
}
// Every kind but the blocking ones.
constexpr TypesDonneesSuppressionRessources
ToutesDonneesSaufBloquantes(const TypesDonneesSuppressionRessources &ABloquantes) {
    return TypesDonneesSuppressionRessources::DeMasque(MasqueToutesDonneesSuppression) -
           ABloquantes;
}

// The six kinds of teaching courses (10 to 15) and the two of class councils.
inline constexpr TypesDonneesSuppressionRessources DonneesCoursEnseignement{
    DBSC_CoursNormalAModifier, DBSC_CoursNormalASupprimer, DBSC_SubstitutAModifier,
    DBSC_SubstitutASupprimer,  DBSC_HistoriqueAModifier,   DBSC_HistoriqueASupprimer};
inline constexpr TypesDonneesSuppressionRessources DonneesConseils{DBSC_ConseilDeClasseAModifier,
                                                                   DBSC_ConseilDeClasseASupprimer};

// The kind of a course of that status when it is deleted, when it keeps existing.
constexpr TypeDonneeSuppressionRessources DonneeCoursASupprimer(TypeStatutCours AStatut) {
    switch (AStatut) {
    case ConseilDeClasse: return DBSC_ConseilDeClasseASupprimer;
    case EnseignementRemplacement: return DBSC_SubstitutASupprimer;
    case EnseignementHistorique: return DBSC_HistoriqueASupprimer;
    default: return DBSC_CoursNormalASupprimer;
    }
}
constexpr TypeDonneeSuppressionRessources DonneeCoursAModifier(TypeStatutCours AStatut) {
    switch (AStatut) {
    case ConseilDeClasse: return DBSC_ConseilDeClasseAModifier;
    case EnseignementRemplacement: return DBSC_SubstitutAModifier;
    case EnseignementHistorique: return DBSC_HistoriqueAModifier;
    default: return DBSC_CoursNormalAModifier;
    }
}

// What a gatherer found: one ascending list of row numbers, without repeats, per kind.
struct TypeDonneesSuppression {
    std::array<TypeEnsembleCardinal, NombreDonneesSuppression> Listes;

    TypeEnsembleCardinal &operator[](TypeDonneeSuppressionRessources AGenre) {
        return Listes[AGenre];
    }
    const TypeEnsembleCardinal &operator[](TypeDonneeSuppressionRessources AGenre) const {
        return Listes[AGenre];
    }
    void Vider() {
        for (TypeEnsembleCardinal &l : Listes) l.Clear();
    }
    bool EstVide() const {
        for (const TypeEnsembleCardinal &l : Listes)
            if (l.Count() > 0) return false;
        return true;
    }
};
