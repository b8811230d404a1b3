#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

class TCustomXi;

// The base class of the direct course services: the one place where courses and
// course-resource relations are written. Every reference of a record is checked before the
// write, a child course keeps exactly one parent-child row, a few derived fields follow the
// record, class-council courses are told on the "conseil" channel and every write signals
// the change of the timetable. A deleted course takes with it everything that hangs on it,
// each through its own service. Nothing here opens a transaction: the caller's holds.
class TServiceAccesCoursDirect : public TServiceDizudo {
    TAV_CLASSE(TServiceAccesCoursDirect, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // AContenuCours comes back completed (identifier, own number for a course that is not
    // a child). A child without a father (0) is refused with EReferenceInvalide.
    uint32_t DoCreerCours(TypeCours &AContenuCours) { return CreerCoursPrm(AContenuCours, false); }
    void DoModifierCours(uint32_t ANumeroCours, TypeCours &AContenuCours);
    void DoSupprimerCours(uint32_t ANumeroCours) { SupprimerCoursPrm(ANumeroCours, false); }
    void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                          TypeRelationCoursRessource &AContenuRelation);
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource &AContenuRelation);
    void DoSupprimerRelationCoursRessource(std::span<const uint32_t> ANumerosRelation);
    TPtr<IResultat> DoSupprimerRelationsCoursRessources(std::span<const uint32_t> AListeRelations,
                                                        TypeOptionOperationTableau AOption);
    void HistoriserStd(uint32_t ACours, const TypeDateEffet &ADateEffet);
    void HistoriserStdPlace(uint32_t ACours, uint32_t APlace, const TypeDateEffet &ADateEffet);

    // Temporary courses: the table's own writes, beside its client-server path.
    uint32_t DoCreerCoursLocal(TypeCours &AContenuCours) {
        return CreerCoursPrm(AContenuCours, true);
    }
    // The record written as it is: no check, no event, no signal.
    void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours &AContenuCours);
    void DoSupprimerCoursLocal(uint32_t ANumeroCours) { SupprimerCoursPrm(ANumeroCours, true); }

protected:
    // EReferenceInvalide "accès cours" when the course does not exist.
    TypeCours LireCoursExistant(uint32_t ANumeroCours) const;
    bool TrouverCours(uint32_t ANumeroCours, TypeCours &AContenu) const;
    bool CoursExiste(uint32_t ANumeroCours) const;
    // EReferenceInvalide "passage en argument" unless the row exists (0 passes with
    // AZeroAccepte).
    static void VerifierArticleArgument(const TCustomXi &ATable, uint32_t ANumero,
                                        bool AZeroAccepte);
    // The weeks of the course's calendar; empty for a course that does not exist.
    TypeDomaine DomaineCalendrierDuCours(uint32_t ANumeroCours) const;
    // Moves what was arranged on ASource over ADomaine onto ACible.
    void TransfererAmenagements(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                bool AAvecMemos);

    void VerifierReferencesCours(const TypeCours &ACours) const;
    void VerifierReferencesRelation(TypeRelationCoursRessource &ARelation) const;
    void SignalerChangement();

private:
    uint32_t CreerCoursPrm(TypeCours &AContenuCours, bool ALocal);
    void SupprimerCoursPrm(uint32_t ANumeroCours, bool ALocal);
    void SupprimerDependants(const TypeCours &ACours, uint32_t ANumeroCours, bool ALocal);
    void NettoyerAnnulations(uint32_t ANumeroRelation, TypeDomaine ANouveauDomaine);
    void NotifierConseil(const TypeCours &ACours, uint32_t ANumeroCours, uint8_t ACode);
    void HistoriserSurDomaine(uint32_t ACours, TypeDomaine ADomaine, bool ADansGrille,
                              const TypeDateEffet &ADateEffet);
    bool AlternanceAutomatique(const TypeCours &ACours) const;
};
