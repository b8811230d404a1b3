#pragma once

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Contrainte.h"
#include "calc/noyau/JeuDeContraintes.h"
#include "calc/noyau/Violable.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/types/Diagnostic.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TContexteContraintesCours;
class TJeuDeContraintesCours;
class TTableauDomaine;
struct TypeCours;

// AFaire(week) for each week 1 to 62 of ADomaine, in increasing order.
template <class F> void PourChaqueSemaine(TypeDomaine ADomaine, F AFaire) {
    for (uint64_t b = ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull; b; b &= b - 1)
        AFaire(uint32_t(std::countr_zero(b)));
}

// The diagnostics of the closed ranges [first, last] of the enumeration.
TypeDiagnostics DiagnosticsDesIntervalles(
    std::initializer_list<std::pair<TypeDiagnostic, TypeDiagnostic>> AIntervalles);

// The base of the direct course constraints: the violation descriptor they prepare before
// forbidding or scoring places. AppliquerDirecte here only prepares the violation; the
// concrete constraints call it first.
class TContrainteCours : public TContrainteDirecte {
public:
    // Each of ADiagnostics is mapped to ADiagnosticPourViolation when that is not DiagAucun
    // (the last constraint made wins).
    TContrainteCours(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                     TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                     TContrainte *AContrainteMere = nullptr);

    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // Inline: asked several times per cousin.
    TContexteContraintesCours *ContexteCours() const {
        return FJeu ? static_cast<TContexteContraintesCours *>(FJeu->Contexte()) : nullptr;
    }
    TJeuDeContraintesCours *JeuCours() const;
    TViolable &Violable() const { return *FViolable; }

    // The diagnostics for violation of ADiags; a diagnostic no constraint registered gives
    // DiagAucun.
    static TypeDiagnostics ToDiagnosticsPourViolation(const TypeDiagnostics &ADiags);
    static TypeDiagnostic DiagnosticPourViolation(TypeDiagnostic ADiag);

protected:
    std::unique_ptr<TViolable> FViolable;
};

// The base of the constraints evaluated against the related courses (the other courses of
// the evaluated resource): the cousin loop, the violation descriptor and the per-day places
// where a cousin is in the way.
class TContrainteIndirecteCours : public TContrainteIndirecte {
public:
    TContrainteIndirecteCours(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                              TContrainte *AContrainteMere = nullptr);
    ~TContrainteIndirecteCours() override;

    // " pour cousin " and the cousin, while one is applied.
    QString StrPourTrace() const override;
    // Also one table of places per working day.
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    // Each cousin whose weeks, once cut to its own, its relation's and the weeks it is held,
    // are not empty goes to AppliquerCousin; Initialiser and Finaliser run once each, even
    // without cousins, and Finaliser also when a cousin raises.
    void AppliquerSurCousins(const TCardinalDynArray &ACousins, TValeursPlaces &AValeursPlaces,
                             TypeDomaine ADomaine) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    // ARelation: the cousin's course-resource relation; AGenants: the places in the way of the
    // pair (relation, cousin), nil when none were searched.
    virtual void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces,
                                 TypeDomaine ADomaine, const TypeDomaine *AGenants) = 0;
    virtual void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                 TypePlageViolation APlage, uint32_t AFinMatin,
                                 uint32_t ADebutSoir);

    // Inline: asked several times per cousin.
    TContexteContraintesCours *ContexteCours() const {
        return FJeu ? static_cast<TContexteContraintesCours *>(FJeu->Contexte()) : nullptr;
    }
    TJeuDeContraintesCours *JeuCours() const;
    TViolable &Violable() const { return *FViolable; }

    void ViderPlacesOuCousinGenantParJour();
    // Adds, on the cousin's day, the weeks AGenants holds for each place of the day.
    void AjouterPlacesOuCousinGenant(uint32_t ANumeroCousin, const TTableauDomaine &AGenants);
    void LibererPlacesOuCousinGenantParJour();
    // AGenants, one domain per place of the day, as a table the constraint keeps until the
    // next call; nil for nil.
    const TTableauDomaine *GenantsEnTableau(const TypeDomaine *AGenants);
    // The table of the day's places where a cousin is in the way; nil outside the days and
    // until ViderPlacesOuCousinGenantParJour, which reads as no cousin in the way.
    const TTableauDomaine *PlacesOuCousinGenantDuJour(uint32_t AJour) const {
        return AJour < FPlacesOuCousinGenantParJour.size()
                   ? FPlacesOuCousinGenantParJour[AJour].get()
                   : nullptr;
    }
    // An entry stays nil until ViderPlacesOuCousinGenantParJour.
    const std::vector<std::unique_ptr<TTableauDomaine>> &PlacesOuCousinGenantParJour() const {
        return FPlacesOuCousinGenantParJour;
    }

protected:
    // The rows of the cousin AppliquerSurCousins hands to AppliquerCousin, already read; nil
    // for another relation (an AppliquerCousin called from elsewhere).
    const TypeRelationCoursRessource *RelationCourante(uint32_t ARelation) const {
        return FCousinCourant && FCousinCourant->Relation == ARelation
                   ? FCousinCourant->RelationCousin
                   : nullptr;
    }
    const TypeCours *CousinCourant(uint32_t ARelation) const {
        return FCousinCourant && FCousinCourant->Relation == ARelation ? FCousinCourant->Cousin
                                                                       : nullptr;
    }
    // The relation row ARelation, the one read already when it is the cousin being applied;
    // a missing row raises.
    const TypeRelationCoursRessource &RelationDuCousin(uint32_t ARelation) const;
    // The course row of the cousin whose relation row is ARelationLue (that of ARelation), the
    // one read already when it is the cousin being applied; a missing row raises.
    const TypeCours &CoursDuCousin(uint32_t ARelation,
                                   const TypeRelationCoursRessource &ARelationLue) const;
    // The context's PlaceVraieCousin, from the stored row in hand: only a child's is found
    // again by its number.
    uint32_t PlaceDuCousin(const TypeCours &ACousin) const;

    std::unique_ptr<TViolable> FViolable;
    std::vector<std::unique_ptr<TTableauDomaine>> FPlacesOuCousinGenantParJour;
    std::unique_ptr<TTableauDomaine> FGenantsEnTableau;
    // The cousin being applied (0 between cousins), written out only when a trace asks:
    // formatting it for every cousin cost an allocation per cousin and constraint.
    uint32_t FCousinATracer = 0;
    const TContexteContraintesCours::TypeCousinPrepare *FCousinCourant = nullptr;
};
