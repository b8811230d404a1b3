#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <functional>
#include <span>

// The subjects a teacher can replace in. Creer checks nothing of its own. Every operation
// giving subjects to a teacher runs in one transaction and marks the teacher as a potential
// substitute (through the teacher service), even with nothing to link; none links the base's
// empty subject. The array forms open no transaction and count no successes.
#define TAV_METHODES_IServiceRelationRemplacantMatiere(METHODE)                                    \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRemplacant),                                    \
            (ENTREE, uint32_t, ANumeroMatiere), (SORTIE, uint32_t, ANumeroCree))                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationRemplacantMatiere))                 \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsRemplacantMatiere),                                \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* Every subject the teacher has no link with yet. */                                          \
    METHODE(void, AffecterToutesLesMatieresAuProfesseur, (ENTREE, uint32_t, ANumeroProfesseur))    \
    METHODE(TPtr<IResultat>, AffecterToutesLesMatieresAuxProfesseurs,                              \
            (OUVERT, uint32_t, ANumerosProfesseurs),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* The teacher's links replaced by the subjects of the teacher's normal and history     */     \
    /* courses (the relation's subject, else the course's), with the teachable ones asked.  */     \
    METHODE(void, AffecterLesMatieresEnseigneesAuProfesseur,                                       \
            (ENTREE, uint32_t, ANumeroProfesseur), (ENTREE, bool, AAvecMatieresEnseignables))      \
    METHODE(TPtr<IResultat>, AffecterLesMatieresEnseigneesAuxProfesseurs,                          \
            (OUVERT, uint32_t, ANumerosProfesseurs), (ENTREE, bool, AAvecMatieresEnseignables),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* One link per subject in order, existing links not looked for. */                            \
    METHODE(void, AffecterMatieresAuProfesseur, (OUVERT, uint32_t, ANumerosMatieres),              \
            (ENTREE, uint32_t, ANumeroProfesseur))                                                 \
    METHODE(TPtr<IResultat>, AffecterMatieresAuxProfesseurs, (OUVERT, uint32_t, ANumerosMatieres), \
            (OUVERT, uint32_t, ANumerosProfesseurs),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationRemplacantMatiere, IInterface,
                      "{A9B3630B-3273-4658-A68B-BFA5606D4382}",
                      TAV_METHODES_IServiceRelationRemplacantMatiere)

class TServiceRelationRemplacantMatiere : public TServiceDizudo,
                                          public IServiceRelationRemplacantMatiere {
    TAV_INTERFACES(TServiceRelationRemplacantMatiere, TServiceDizudo,
                   IServiceRelationRemplacantMatiere)
    TAV_CLASSE(TServiceRelationRemplacantMatiere, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsRemplacantMatiere,
                                     TypeOptionOperationTableau AOption) override;
    void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override;
    TPtr<IResultat>
    AffecterToutesLesMatieresAuxProfesseurs(std::span<const uint32_t> ANumerosProfesseurs,
                                            TypeOptionOperationTableau AOption) override;
    void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur,
                                                   bool AAvecMatieresEnseignables) override;
    TPtr<IResultat>
    AffecterLesMatieresEnseigneesAuxProfesseurs(std::span<const uint32_t> ANumerosProfesseurs,
                                                bool AAvecMatieresEnseignables,
                                                TypeOptionOperationTableau AOption) override;
    void AffecterMatieresAuProfesseur(std::span<const uint32_t> ANumerosMatieres,
                                      uint32_t ANumeroProfesseur) override;
    TPtr<IResultat> AffecterMatieresAuxProfesseurs(std::span<const uint32_t> ANumerosMatieres,
                                                   std::span<const uint32_t> ANumerosProfesseurs,
                                                   TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void MarquerRemplacantPotentiel(uint32_t ANumeroProfesseur);
    TPtr<IResultat> PourChaqueProfesseur(std::span<const uint32_t> ANumerosProfesseurs,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(uint32_t)> &AElement);
};
