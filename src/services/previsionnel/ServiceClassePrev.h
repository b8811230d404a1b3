#pragma once

// Next year's classes: their name and level, their main teachers, and the deletion that
// clears everything hanging on one. A new class takes part in every distribution simulation;
// a change of level detaches its forecast services from their alignments.

#include "services/socle/ServiceDizudo.h"

#include "school/previsionnel/ClassePrev.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceClassePrev(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeClassePrev, AClassePrev),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, bool, APourClassePrevVide),              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroClassePrev), (CONST, QString, ANom))      \
    METHODE(void, InitialiserNiveau, (ENTREE, uint32_t, ANumeroClassePrev))                        \
    METHODE(void, ModifierNiveau, (ENTREE, uint32_t, ANumeroClassePrev),                           \
            (ENTREE, uint32_t, ANumeroNiveau))                                                     \
    METHODE(TPtr<IResultat>, ModifierNiveauTableau, (OUVERT, uint32_t, ATableauClassesPrev),       \
            (ENTREE, uint32_t, ANumeroNiveau), (ENTREE, TypeOptionOperationTableau, AOption))      \
    METHODE(void, AffecterPonderation1ereChaire, (ENTREE, uint32_t, ANumeroClassePrev))            \
    METHODE(TPtr<IResultat>, AffecterPonderation1ereChaireTableau,                                 \
            (OUVERT, uint32_t, ATableauClassesPrev),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerAPartirDesClasses, (SORTIE, TCardinalDynArray, ANumerosCrees))              \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroClassePrev))                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauClassesPrev),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, AjouterProfPrincipaux, (ENTREE, uint32_t, ANumeroClassePrev),         \
            (OUVERT, uint32_t, ATableauProfesseurs),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerProfPrincipaux, (ENTREE, uint32_t, ANumeroClassePrev),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, SubstituerProfPrincipaux, (ENTREE, uint32_t, ANumeroClassePrev),                 \
            (OUVERT, uint32_t, ATableauProfesseurs))
TAV_INTERFACE_DECRITE(IServiceClassePrev, IInterface, "{A4882DDA-F4E0-4329-8D68-5E978EACA9C6}",
                      TAV_METHODES_IServiceClassePrev)

class TServiceClassePrev : public TServiceDizudo, public IServiceClassePrev {
    TAV_INTERFACES(TServiceClassePrev, TServiceDizudo, IServiceClassePrev)
    TAV_CLASSE(TServiceClassePrev, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A name of blanks only makes the empty class: no level.
    void CreerSurModele(TypeClassePrev &AClassePrev, uint32_t &ANumeroCree) override;
    void Creer(const QString &ANom, bool APourClassePrevVide, uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroClassePrev, const QString &ANom) override;
    // A class with a level keeps it; otherwise the level its name designates, or the level of
    // classes of no designated level.
    void InitialiserNiveau(uint32_t ANumeroClassePrev) override;
    // Level 0 clears it. Only a real change touches the class's forecast services: they leave
    // their alignments, teachers dropped, and their courses move to the new level.
    void ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) override;
    TPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauClassesPrev,
                                          uint32_t ANumeroNiveau,
                                          TypeOptionOperationTableau AOption) override;
    // The first-chair weighting (1.1, the national file's own first) on the class's father
    // services that it concerns. Without that weighting, EErreurPonderation1ereChaireInexistante;
    // a class it does not concern is a cancellation without error and nothing changes.
    void AffecterPonderation1ereChaire(uint32_t ANumeroClassePrev) override;
    // One transaction under OOT_AnnulerSiErreur; a class not concerned does not stop the loop:
    // the result lists it among the cancelled elements.
    TPtr<IResultat>
    AffecterPonderation1ereChaireTableau(std::span<const uint32_t> ATableauClassesPrev,
                                         TypeOptionOperationTableau AOption) override;
    // One class per current class whose name no class bears yet, with MEF rows counted from
    // its pupils today (or its headcount spread over its MEFs when none has a MEF) and its
    // main teachers; a class already named so only receives the main teachers it lacks.
    // ANumerosCrees ascending.
    void CreerAPartirDesClasses(TCardinalDynArray &ANumerosCrees) override;
    // All or nothing: its MEF rows, father services, main teachers, and in every simulation
    // its barred pupils, its rows, its placements and the failures naming it, then the class.
    void Supprimer(uint32_t ANumeroClassePrev) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauClassesPrev,
                                     TypeOptionOperationTableau AOption) override;
    // The elements of the result are the teachers.
    TPtr<IResultat> AjouterProfPrincipaux(uint32_t ANumeroClassePrev,
                                          std::span<const uint32_t> ATableauProfesseurs,
                                          TypeOptionOperationTableau AOption) override;
    // The elements of the result are the main-teacher rows.
    TPtr<IResultat> SupprimerProfPrincipaux(uint32_t ANumeroClassePrev,
                                            TypeOptionOperationTableau AOption) override;
    // One transaction; a teacher that cannot be added is left out.
    void SubstituerProfPrincipaux(uint32_t ANumeroClassePrev,
                                  std::span<const uint32_t> ATableauProfesseurs) override;

protected:
    void DefinirProxies() override;

private:
    uint32_t CreerClassePrev(TypeClassePrev AClassePrev, bool APourClassePrevVide);
};
