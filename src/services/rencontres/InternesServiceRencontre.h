#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "core/objets/Interface.h"
#include "school/agenda/Rencontres.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/InfosEquipePedagogique.h"
#include "school/types/GAEV.h"
#include "school/types/VoeuRencontre.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

class TBaseViVur;
struct IServiceRencontreDirect;
struct IServiceRelationRencontreMatiere;
struct IServiceRelationRencontreResponsable;

// The pupils' teams over a session's whole period, by courses only (no principal teacher or
// grading service, no class restriction), with each teacher's subjects and hours, kept for one
// refresh of the session: the courses do not change during it. A pupil's team is the union of
// his classes' and parts' teams, each over the whole period, so pupils of the same classes
// and parts share one computation; the removal of meetings without courses and the
// generation for a pupil in his class all the period ask the same team.
class TEquipesElevesDeSession {
public:
    struct TypeEquipe {
        TypeEnsembleCardinal Professeurs;
        TInfosEquipePedagogique Infos;
    };

    TEquipesElevesDeSession(TBaseViVur &ABase, uint32_t ANumeroSession);
    const TypeEquipe &Equipe(uint32_t ANumeroEleve);
    // Whether the teacher stays in the pupil's team once the principal teachers of his classes
    // and the teachers of the grading services he follows count too: the courses' team is
    // asked first, the wider one only for a teacher outside it.
    bool EstDansEquipeElargie(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur);

private:
    // The pupil's classes, then a separator, then his parts, over the period.
    using TypeCle = std::vector<uint32_t>;
    const TypeCle &Cle(uint32_t ANumeroEleve);

    TBaseViVur &FBase;
    TypeDomaine FDomaine;
    TDateTime FDebut = 0;
    TDateTime FFin = 0;
    TypeEnsembleStatut FStatuts;
    TypeCausesAnnulationCours FCauses;
    TypeOptionElevesGAEV FOptionGaev;
    std::map<uint32_t, TypeCle> FCles;
    std::map<TypeCle, TypeEquipe> FEquipes;
    std::map<TypeCle, TypeEnsembleCardinal> FEquipesElargies;
};

// One run of the generation of a session's meetings: for each pupil taken and each teacher
// of his team over the session's period, the pair's meetings are created, completed or
// trimmed to what the session's options ask. Made for one session and dropped at the end of
// the run. It writes nothing itself: every change goes through the meeting service's
// interface and the two relation services, so each is checked as a user's would be; the
// caller's transaction undoes the run when one refuses.
class TInternesServiceRencontre {
public:
    // EExceptionArticleInexistant for a missing session. AChoixResponsable: 1 the first
    // guardian comes, 2 the second, 3 both, anything else none. AEquipes, when given, holds
    // the session's teams and outlives the run.
    TInternesServiceRencontre(TBaseViVur &ABase, IServiceRencontreDirect &AService,
                              uint32_t ANumeroSession, uint32_t AChoixResponsable,
                              TEquipesElevesDeSession *AEquipes = nullptr);
    ~TInternesServiceRencontre();
    TInternesServiceRencontre(const TInternesServiceRencontre &) = delete;
    TInternesServiceRencontre &operator=(const TInternesServiceRencontre &) = delete;

    static void CompleterRencontresDeElevePourSession(TBaseViVur &ABase,
                                                      IServiceRencontreDirect &AService,
                                                      uint32_t ANumeroSession,
                                                      uint32_t ANumeroEleve,
                                                      uint32_t AChoixResponsable);
    // Both guardians.
    static void CompleterRencontresDeClassePourSession(TBaseViVur &ABase,
                                                       IServiceRencontreDirect &AService,
                                                       uint32_t ANumeroSession,
                                                       uint32_t ANumeroClasse,
                                                       TEquipesElevesDeSession *AEquipes = nullptr);
    // The courses that count for a pupil's team: with the exceptional ones, substitutes and
    // history courses too, and every cancellation but a public holiday leaves a course out.
    static void
    DeterminerStatutsCoursEtAnnulationsPrisEnCompte(bool AAvecCoursExceptionnels,
                                                    TypeEnsembleStatut &AStatuts,
                                                    TypeCausesAnnulationCours &AAnnulations);

    // Only a pupil with a guardian row whose class at the period's first date is in the
    // session.
    void CompleterRencontresDeEleve(uint32_t ANumeroEleve);
    void CompleterRencontresDeClasse(uint32_t ANumeroClasse);
    void TraiterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse);

private:
    // The legal guardians in row order; a row naming a missing guardian is left out, traced.
    std::vector<uint32_t> ResponsablesLegaux(uint32_t ANumeroEleve) const;
    // 0 for a missing one, traced.
    uint32_t ResponsableExistant(uint32_t ANumeroResponsable) const;
    void ActualiserResponsablesDesRencontres();
    void AppliquerSeparationResponsables();
    void CalculerResponsables();

    void PreparerProfesseur(uint32_t ANumeroProfesseur);
    void TraiterProfesseur();
    std::set<uint32_t> CreerRencontre(std::span<const uint32_t> AMatieres, uint32_t AResponsable);
    uint32_t CreerRencontrePourAutreResponsable(uint32_t ARencontre);
    void MettreAJourMatieresRencontresExistantes(uint32_t AMax);
    void AssocierAutreRencontre(uint32_t ARencontre, std::span<const uint32_t> ACandidats);
    void AssocierRencontres(uint32_t A, uint32_t B);
    void AssocierPremieresRencontres(const std::set<uint32_t> &ACreees);
    uint32_t PremierResponsable(uint32_t ARencontre) const;
    // Discards what the creation of a subject row raises: the run goes on without it.
    void CreerLigneMatiere(uint32_t ARencontre, uint32_t AMatiere);
    // The meeting's rows whose subject is not AMatiere go; the row of AMatiere is made when
    // none is left.
    void GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere);
    void Supprimer(uint32_t ARencontre);

    TBaseViVur &FBaseViVur;
    IServiceRencontreDirect &FServiceRencontre;
    TPtr<IServiceRelationRencontreMatiere> FServiceRelRencontreMatiere;
    TPtr<IServiceRelationRencontreResponsable> FServiceRelRencontreResponsable;
    uint32_t FNoMatiereVide = 0;
    uint32_t FNoSession = 0;
    TypeDomaine FDomaineDeLaSession;
    TDateTime FDateDebut = 0;
    TDateTime FDateFin = 0;
    uint32_t FDureeParDefaut = 0;
    bool FDoublerDureeParDefaut = false;
    bool FDoublerDureePPx = false;
    TypeGenreChoixMatiereRencontre FChoixMatiereRencontre = GCMR_LaPlusEnseignee;
    uint32_t FChoixResponsable = 0;
    TypeVoeuRencontre FVoeuDefautProfesseurs{};
    TypeVoeuRencontre FVoeuDefautResponsables{};

    uint32_t FNoEleve = 0;
    bool FRencontresSeparees = false;
    bool FForcerPasRencontre = false;
    // Whether each teacher met so far is absent the session's day: absences do not change
    // during a run.
    std::map<uint32_t, bool> FProfesseursAbsents;
    // Whether one of the pupil's meetings has one guardian, or several, as the guardian
    // adjustments found them; sure while the adjustments changed none.
    bool FNombresResponsablesSurs = false;
    bool FRencontreAUnResponsable = false;
    bool FRencontreAPlusieursResponsables = false;
    // Each meeting's guardians as the adjustments read them, ascending.
    std::map<uint32_t, TCardinalDynArray> FResponsablesParRencontre;
    // The pupil's meetings of the session by teacher, as the adjustments read them.
    std::map<uint32_t, TCardinalDynArray> FRencontresParProfesseur;
    TypeDomaine FDomainePresence;
    TInfosEquipePedagogique FInfosEquipePedagogique;
    // FInfosEquipePedagogique, or the session's shared team of the pupil.
    const TInfosEquipePedagogique *FInfosEquipe = &FInfosEquipePedagogique;
    TEquipesElevesDeSession *FEquipesDeSession = nullptr;
    std::vector<uint32_t> FProfesseursEquipe;

    uint32_t FNoProfesseur = 0;
    std::set<uint32_t> FResponsables;
    std::map<uint32_t, std::set<uint32_t>> FRencontresParMatiereExistantes;
    std::vector<uint32_t> FRencontresExistantes;
    std::map<uint32_t, uint32_t> FAutreResponsableEleveSepareParResponsable;
    bool FDoublerDureeParDefautATraiter = false;
    std::map<uint32_t, uint32_t> FAutreRencontreAutreResponsableParRencontre;
    TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
    std::set<uint32_t> FMatieresATraiter;
    std::set<uint32_t> FRencontresTraitees;
    std::map<uint32_t, std::set<uint32_t>> FMatieresModifieesParRencontreExistante;
};
