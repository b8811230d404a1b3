#pragma once

#include "services/contrats/ServiceClasse.h"
#include "services/eleves/PartiesEleve.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceClasseVerifie.h"
#include "verify/contrats/ServicesDivisionGEPVerifies.h"

#include "school/classes/Classe.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include <functional>

// Declares the refusals of the class service (EErreurRessourceGAPEleve), so that readers
// rebuild them.
void DeclarerRefusClasses();

// Every operation of the interface, declared from its description.
#define TAV_SERVICE_CLASSE_SURCHARGE(RESULTAT, NOM, ...)                                           \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_DETAIL_P_DECL, __VA_ARGS__)) override;

// The class service: creation with the class's constraints row, marking-period and
// half-board links and the history kept under its name; the single-row changes and their
// array forms; the working constraints; the level and its cascade over the rows filed by level; the
// notation genre and its moves; the deletion of a class with every row that names it.
//
// A single-row change checks the class (a missing class raises EExceptionArticleInexistant,
// the default class is refused), reads, sets and writes back, with no transaction of its
// own. An array form runs the single change on each element, first to last, without a
// transaction unless told: under OOT_AnnulerSiErreur the first failure is raised and the
// elements changed before it stay changed. An empty array answers nil, or an empty result
// under OOT_ContinuerSiErreurRetourSucces.
// It also answers the class checks' IServiceClasseVerifie: the same constraints reset and
// rename, and the deletion with no blocking data and no course status forced; and the
// division checks' IServiceClasseDivisionGEPVerifiee with its own change of division.
class TServiceClasse : public TServiceDizudo,
                       public IServiceClasse,
                       public IServiceClasseVerifie,
                       public IServiceClasseDivisionGEPVerifiee {
    TAV_INTERFACES(TServiceClasse, TServiceDizudo, IServiceClasse, IServiceClasseVerifie,
                   IServiceClasseDivisionGEPVerifiee)
    TAV_CLASSE(TServiceClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    TAV_METHODES_IServiceClasse(TAV_SERVICE_CLASSE_SURCHARGE)

        // Before a class goes: its history is filed under the class-history row of its trimmed
        // name (exact name key), made with the class's level when missing; a row of the same key
        // already filed there is replaced. The class deletion calls it in its transaction.
        void ClasserHistoriqueSousSonNom(uint32_t ANumeroClasse);
    // The per-pupil part rebuild of services/eleves (PartiesEleve.h) for the class.
    void ReconstruirePartieEleve(uint32_t ANumeroClasse, uint32_t ANumeroEleve);
    void Supprimer(uint32_t ANumeroClasse) override;

protected:
    void DefinirProxies() override;

private:
    // The creation routine shared by both creations, in a level of its own.
    void CreerClasse(TypeClasse &AClasse, const TIntegerDynArray &AJoursDemiPension,
                     bool ACreationClasseParDefaut, bool AAvecCreationServicePrimaire,
                     uint32_t ANumeroProfesseur, uint32_t &ANumeroCree);
    // The history filed under the class-history row of that name (second name key) comes to
    // the class, and the row goes.
    void PrendreHistoriqueDuNom(uint32_t ANumeroClasse, const QString &ANom);
    void CreerLienDemiPension(uint32_t ANumeroClasse, int32_t AIndice);
    // The steps of a change of level: the rows filed by level that follow the class.
    void DeplacerMetaMatieres(uint32_t ANumeroClasse, uint32_t AAncien, uint32_t ANouveau);
    void DeplacerHistorique(uint32_t ANumeroClasse, uint32_t ANouveau);
    void DeplacerDonneesEleves(uint32_t ANumeroClasse, uint32_t AAncien, uint32_t ANouveau);
    // The moves of a change of notation genre.
    void DeplacerSelonGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenre);
    void DeplacerLiensEleveServices(uint32_t AEleve, TypeGenreNotation AGenre);
    // Each kind of period-dependent row, through its owning service when the base has one.
    void DeplacerDevoirsDuService(uint32_t AService, TypeGenreNotation AGenre);
    void DeplacerEvaluation(uint32_t AEvaluation, TypeGenreNotation AGenre);
    // The pupil's appreciations, mastery levels and competence-report appreciations.
    void DeplacerNotationEleve(uint32_t AEleve, TypeGenreNotation AGenre);
    [[noreturn]] static void RefuserDeplacement(const char *ALignes);
    // The deletion's steps after its analysis, in the caller's transaction: every row naming
    // the class through its owning service, then the class row and its constraints row.
    void RetirerClasse(uint32_t ANumeroClasse, TypesDonneesSuppressionRessources ADonneesBloquantes,
                       TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                       const TypeDonneesSuppression &ADonnees);
    // The report templates of the class's level: the notes template on its marking-period links,
    // then the competence template, in a level of its own. A class without one of the listed
    // levels is left; so is one whose competence template the base lacks, unless
    // AMaquetteCompetenceExigee, when it is refused. Answers whether the templates were given.
    bool AffecterMaquettesDuNiveau(uint32_t ANumeroClasse, bool AMaquetteCompetenceExigee);
    // Refuses a level that is not of primary school.
    void VerifierNiveauPrimaire(uint32_t ANumeroNiveau);
    // Checked, read, changed, written back.
    void Changer(uint32_t ANumeroClasse, const std::function<void(TypeClasse &)> &AChanger);
    // The constraints row of the class, checked, changed and written in a level.
    void ChangerContraintes(uint32_t ANumeroClasse,
                            const std::function<void(TypeContraintesClasse &)> &AChanger);
    // The array rule; ACompter adds each element that went through to the successes.
    TPtr<IResultat> SurTableau(std::span<const uint32_t> ATableauClasses,
                               TypeOptionOperationTableau AOption, bool ACompter,
                               const std::function<void(uint32_t)> &AElement);
};
