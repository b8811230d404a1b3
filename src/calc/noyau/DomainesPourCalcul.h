#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/cours/DomainePar.h"
#include "school/cours/StatutCours.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>
#include <memory>

class TBaseViVur;

// The calculation evaluates a course on representative cycles only: cycles that share the
// same calendar periods behave alike, so each group of them is represented by its first
// week-A and its first week-B cycle, each the twin of the other (a group with one kind of
// week only has one representative, its own twin).

// Computes the representative cycles and the twin of each (0 for a cycle that is none),
// unless ARecalculer is false and ABase is the base of the process-wide cache; the cache then
// holds them for ABase.
void CalculerDomaineCalculateur(TBaseViVur &ABase, bool ARecalculer, TypeDomaine &ADomaine,
                                TypeIntegerParCycle &AAutreCycle);
TypeDomaine DomaineCalculateurDeBase(TBaseViVur &ABase);
// The cache forgets its base (a base that goes, a test that starts afresh).
void OublierDomaineCalculateur();

// A relation of a course with its weeks.
struct TypeRelationEtDomaine {
    uint32_t Relation = 0;
    TypeDomaine Domaine;
    friend bool operator==(const TypeRelationEtDomaine &, const TypeRelationEtDomaine &) = default;
};
using TypeRelationsEtDomaines = QList<TypeRelationEtDomaine>;

// The representative cycles of one base, kept in the base's object-by-class dictionary
// (which frees it) and brought up to date when the calendar periods change.
class TDomainesPourCalcul : public TObjetInterfacable {
    TAV_CLASSE(TDomainesPourCalcul, TObjetInterfacable)
public:
    // Registers itself in ABase under its class; the cycles are computed on first read.
    static TDomainesPourCalcul *Creer(TBaseViVur &ABase);
    // The base's object, made when missing.
    static TDomainesPourCalcul &DeBase(TBaseViVur &ABase);

    // Recomputes everything, the per-calendar fortnights without twins included, and tells
    // the occupation cache that the representative cycles must be recomputed.
    void MettreAJourDomaineCalculateur();

    TypeDomaine DomaineCalculateur();
    // The course's weeks for the calculation within ADomaineEvaluation, kept whole for a
    // course that cannot be split in automatic mode, within the representative cycles.
    TypeDomaine DomainePourEvaluationCours(uint32_t ANumeroCours, TypeDomaine ADomaineEvaluation,
                                           bool AModeAutomatique);
    const TypeIntegerParCycle &AutreCycleMemeQuinzaine();
    // ADomaine plus the twin of each of its cycles.
    TypeDomaine CompleterJumelles(TypeDomaine ADomaine);
    // The representative cycles of the calendar's periods that have no twin.
    TypeDomaine DomaineQuinzainesSansJumellesDeCalendrierNumero(uint32_t ACalendrier);
    // Set when a calendar period or its calendars change; the next read recomputes.
    bool ARecalculer() const { return FARecalculer; }

protected:
    void Destroy() override;

private:
    explicit TDomainesPourCalcul(TBaseViVur &ABase);
    void SurChangementPeriodes(const struct TypeOperationXi &ANotification);
    void AJour();

    TBaseViVur &FBase;
    TypeIntegerParCycle FAutreCycleMemeQuinzaine{};
    TypeDomaine FDomaineCalculateur;
    std::unique_ptr<TDomaineParCardinal> FQuinzainesSansJumelles;
    bool FARecalculer = true;
};

// --- the relation walks of the constraints ---
// The course relations, on ADomaine, of the resources that occupy the resource together
// with it, each with its weeks within ADomaine.
TypeRelationsEtDomaines RelationsDesElevesDeRessource(TBaseViVur &ABase,
                                                      const TypeDateEffet &ADateEffet,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeEnsembleStatut &AOption,
                                                      TypeDomaine ADomaine, bool AIndicateur);
// For each resource of the course, the relations of the resources occupied with it.
TypeRelationsEtDomaines RelationsDesRessourcesDuCours(TBaseViVur &ABase,
                                                      const TypeDateEffet &ADateEffet,
                                                      uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                      const TypeEnsembleStatut &AOption,
                                                      bool AIndicateur);
// The relations of the course (and, for a child, of its father's other children) with the
// class part and the parts linked to it, by ascending part number.
TypeRelationsEtDomaines RelationsCoursEtPartiesDeRessource(TBaseViVur &ABase,
                                                           uint32_t ANumeroRessource,
                                                           uint32_t ANumeroCours,
                                                           TypeDomaine ADomaine);
// One shared object, valid until the next call.
const TDomaineParRessource &DomainesParRessourceDuCours(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                        TypeDomaine ADomaine);

// The names the course constraints use.
inline TDomainesPourCalcul &DomainesPourCalcul(TBaseViVur &ABase) {
    return TDomainesPourCalcul::DeBase(ABase);
}
inline TypeDomaine DomaineCalculateur(TBaseViVur &ABase) { return DomaineCalculateurDeBase(ABase); }
