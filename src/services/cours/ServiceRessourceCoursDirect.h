#pragma once

#include "services/cours/DescriptionsCours.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <QMap>

#include <cstdint>
#include <span>

class TAuxServiceRessourceCoursDirect;

// The courses a relation change touched (children, split-off courses), with their weeks.
using TypeCoursDerives = QMap<uint32_t, TypeDomaine>;
// Precision records taken off a teacher's relation, to be made again on the new teacher's.
using TypeListeSaisiesPrecision = QList<TypeSaisiePrecision>;

// The service through which resources are added to, removed from and replaced in courses
// over week domains. The list changes run one transaction per course (the engine of
// AuxServiceRessourceCoursDirect.h); the others write single relations inside the caller's
// transaction or open their own.
class TServiceRessourceCoursDirect : public TServiceAccesCoursDirect,
                                     public IServiceRessourceCoursDirect {
    TAV_INTERFACES(TServiceRessourceCoursDirect, TServiceAccesCoursDirect,
                   IServiceRessourceCoursDirect)
    TAV_CLASSE(TServiceRessourceCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    void ModifierPrecisionDeRelation(uint32_t ANumeroRelationCoursRessource,
                                     const TypePrecisionsRelation &APrecisions,
                                     uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                     uint32_t ANumeroPonderation,
                                     const QString &ANomGroupe) override;
    // Both lists empty: nothing done, nothing recorded. When a course is refused the out
    // arrays stay empty, the accepted courses keeping their changes.
    TypeRefusMultiple ModifierRessources(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
        TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
        std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
        const TypeOptionsModifRessource &AOptions, TCardinalDynArray &ARcrsCreees,
        TCardinalDynArray &AIdentsRcrsSupprimees) override;
    // The course takes the replacing room over the weeks and the simple courses holding it at
    // the very same place and duration take the replaced one.
    bool PermuterSallesAvecGenantsSimples(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                          uint32_t ANumeroSalleRemplacee,
                                          uint32_t ANumeroSalleRemplacante,
                                          const TypeDomaine &ADomaine,
                                          const TypeOptionsModifRessource &AOptions) override;
    TypeRefusMultiple SupprimerRessourcesMultiCours(const TypeDateEffet &ADateEffet,
                                                    std::span<const uint32_t> ANosCours,
                                                    TypeGenreRessource AGenreRessource,
                                                    std::span<const uint32_t> ARessourcesARetirer,
                                                    const TypeDomaine &ADomaine) override;
    // Courses that do not exist are skipped without taking a position.
    TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> ANosCours) override;
    // Each listed room (every room when none is listed) that belongs to a room group gives
    // way to its group; a father's rooms go, its children's give way.
    void RetablirGroupesDeSalles(const TypeDateEffet &ADateEffet, std::span<const uint32_t> ASalles,
                                 std::span<const uint32_t> ANosCours,
                                 const TypeDomaine &ADomaine) override;
    void ModifierMatiereProfDansCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                      uint32_t ANumeroMatiere) override;
    // Relations that are missing or not of rooms are skipped.
    void SetRSallesReaffectables(std::span<const uint32_t> ARelationsCoursSalle,
                                 TypeReaffectabiliteSalle AReaffectable) override;

    // One resource of a course (0: none) with a possible move to APlace; a course whose
    // place, duration and fortnight stay is never unplaced.
    TypeResultatPlacement
    ModifierRessource(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
                      uint32_t ANumeroRessourceRemplacante, uint32_t APlace,
                      TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
                      const TypeOptionsModifRessource &AOptions,
                      const TypeOptionsPlacementCours &AOptionsPlacement) override;
    TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet &ADateEffet,
                                               uint32_t ANumeroRelation,
                                               const TypeDomaine &ADomaine,
                                               const TypeOptionsModifRessource &AOptions) override;
    // Gives the course and the courses tied to it their own copies of a variable-size group
    // and its siblings (ANumeroGroupeRemplacant 0: new copies; otherwise those groups,
    // paired position by position). On failure ANumeroGroupeRemplacant keeps its value.
    TypeRefus DifferencierGaev(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                               uint32_t ANumeroGroupeRemplace, uint32_t &ANumeroGroupeRemplacant,
                               const QString &ANouveauNom, bool AGroupeCreeDansTAV) override;
    // The first course of the list's families stays; each other gets copies of its own.
    TypeRefus DifferencierGaevDesCours(const TypeDateEffet &ADateEffet,
                                       std::span<const uint32_t> ANosCours,
                                       uint32_t ANumeroGroupeRemplace, const QString &ANouveauNom,
                                       bool AGroupeCreeDansTAV) override;
    // The weeks of one relation become ANouveau (cut to the course's calendar periods);
    // with no week left the relation goes. ADerives receives the children it changed;
    // APrecisions the precision records a teacher's relation gave up for its replacing
    // teachers.
    TypeCodeRefus ModifierDomaineRelation(const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation,
                                          TypeDomaine ANouveau,
                                          std::span<const uint32_t> ARemplacants,
                                          const TypeOptionsModifRessource &AOptions,
                                          TypeCoursDerives &ADerives,
                                          TypeListeSaisiesPrecision &APrecisions);

protected:
    void DefinirProxies() override;

private:
    friend class TAuxServiceRessourceCoursDirect;

    // The course-service lock on compaction, held for the guard's life.
    class TCompactageVerrouille;

    TypeCodeRefus CodeCloture() const;
    bool IndisponibleSurCours(uint32_t AProf, const TypeCours &ACours) const;
    TypeDomaine DomaineClotureDuCours(const TypeCours &ACours) const;
    // Whether the course at its place (an unplaced child: within its father) meets nothing
    // in the way once the relation's resource holds the added weeks; the base is left as it
    // was.
    bool VerifierPlacementRelation(const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation,
                                   const TypeRelationCoursRessource &ARelation,
                                   const TypeCours &ACours, TypeDomaine AAjoutees);
    bool RelationEncoreSuffisante(const TypeRelationCoursRessource &ARelation,
                                  const TypeCours &ACours, TypeDomaine ARetire,
                                  bool AAvecRemplacant,
                                  const TypeOptionsModifRessource &AOptions) const;
    TypeCodeRefus RepercuterDomaineSurFils(const TypeDateEffet &ADateEffet,
                                           const TypeRelationCoursRessource &AAncienne,
                                           TypeDomaine ANouveau,
                                           std::span<const uint32_t> ARemplacants,
                                           const TypeOptionsModifRessource &AOptions,
                                           TypeCoursDerives &ADerives,
                                           TypeListeSaisiesPrecision &APrecisions);
    // The precision records of a removed teacher: deleted, with those of the same group rank
    // in the father's relations, or handed over when teachers replace him.
    void RetirerPrecisionsDuProf(const TypeRelationCoursRessource &ARelation,
                                 const TypeCours &ACours, bool AAvecRemplacant,
                                 TypeListeSaisiesPrecision &APrecisions);
    bool AlignerComposantesDuGroupe(const TypeRelationCoursRessource &ARelation, bool AGarde);
    void AlignerGroupesDeComposante(const TypeRelationCoursRessource &ARelation, bool AGarde);
};
