/*
 * Brings a pupil's meetings for a session in line with its settings, for one pupil or for the
 * pupils of a class. TraiterEleve first corrects the guardians on the existing meetings and splits
 * or joins them. It then takes the teaching team and, teacher by teacher, has PreparerProfesseur
 * choose the subjects and find the meetings, which are then created, completed or deleted. Reads
 * go to the base's tables, writes through the services. The fields hold the pupil's state, then
 * the teacher's, so the order of these calls matters. TEquipesElevesDeSession shares teams between
 * pupils with the same memberships.
 */
#include "services/rencontres/InternesServiceRencontre.h"

#include "services/contrats/ServicesRelationsRencontre.h"

#include "calc/contrats/ServiceRencontre.h"

#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/RequetesRencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesEquipePedagogique.h"

#include "data/base/ServicesBase.h"

#include "core/diagnostics/Trace.h"

#include <algorithm>

namespace {

// True when neither side refuses and at least one wants more than an optional meeting: Facultatif
// on both sides gives false, Facultatif against a wish other than PasRencontre gives true, and
// PasRencontre on either side gives false.
bool EstARetenir(TypeVoeuRencontre AEleve, TypeVoeuRencontre AProfesseur) {
    return AEleve != PasRencontre && AProfesseur != PasRencontre &&
           (AEleve != Facultatif || AProfesseur != Facultatif);
}

void TracerResponsableAbsent(uint32_t AEleve, uint32_t AResponsable) {
    TracerChaine(TCustomTraceur::TraceurParDefaut(nullptr),
                 QStringLiteral("rencontres : l'élève %1 nomme le responsable absent %2")
                     .arg(AEleve)
                     .arg(AResponsable));
}

} // namespace

// ---- The session's teams ----

TEquipesElevesDeSession::TEquipesElevesDeSession(TBaseViVur &ABase, uint32_t ANumeroSession)
    : FBase(ABase), FDomaine(ABase.RequetesRencontres->DomaineDeSession(ANumeroSession)) {
    const TypeSessionRencontre &s = ABase.XiSessionRencontre->GetExistant(ANumeroSession);
    // Statuses, causes and GAEV option follow the same rule as in TraiterEleve, so a team taken
    // from here equals the one the run would compute itself for a pupil present throughout.
    // Changed in one place only, the result would depend on whether a shared object was passed.
    TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
        s.AvecCoursExceptionnels, FStatuts, FCauses);
    FOptionGaev = s.AvecCoursGAEV ? GAEV_SansImportance : GAEV_Enlever;
    ABase.RequetesDatesCycles->BornesDuDomaine(FDomaine, FDebut, FFin);
}

// Builds the pupil's key once: his classes, a 0, then his division parts. The 0 keeps the two
// lists apart: class 5 with part 7 gives {5, 0, 7}, while classes 5 and 7 with no part give {5, 7,
// 0}. Pupils with equal keys share one team, so a membership that changes the team has to show in
// the key.
const TEquipesElevesDeSession::TypeCle &TEquipesElevesDeSession::Cle(uint32_t ANumeroEleve) {
    const auto [entree, nouvelle] = FCles.try_emplace(ANumeroEleve);
    if (nouvelle) {
        // The bounds the team query takes of the period, for the same memberships.
        const TRequetesEleve &eleves = *FBase.RequetesEleve;
        for (const uint32_t c : eleves.RessourcesDEleveEntreDates(
                 TypeGenreRessource::Classe, ANumeroEleve, FDebut, FFin, FOptionGaev))
            entree->second.push_back(c);
        entree->second.push_back(0);
        for (const uint32_t p : eleves.RessourcesDEleveEntreDates(
                 TypeGenreRessource::PartieDivision, ANumeroEleve, FDebut, FFin, FOptionGaev))
            entree->second.push_back(p);
    }
    return entree->second;
}

// Runs the team query only for the first pupil of a key, and keeps the teachers along with the
// subject durations, which the query writes straight into the entry. The final 0 names no class,
// as TraiterEleve does for a pupil present all the period; a pupil present for only part of it
// must not be served from here.
const TEquipesElevesDeSession::TypeEquipe &TEquipesElevesDeSession::Equipe(uint32_t ANumeroEleve) {
    const auto [entree, nouvelle] = FEquipes.try_emplace(Cle(ANumeroEleve));
    if (nouvelle) {
        TypeEnsemblesRessources equipe;
        InitialiserEnsemblesParGenreRessource(equipe);
        FBase.RequetesEquipePedagogique->EquipePedagogiqueDEleve(
            equipe, ANumeroEleve, FDomaine, FStatuts, FCauses, {}, &entree->second.Infos,
            FOptionGaev, 0);
        entree->second.Professeurs = std::move(equipe[TypeGenreRessource::Professeur]);
    }
    return entree->second;
}

// Asks the plain team first, and runs the wider query with its two extra options only when the
// teacher is not found there. The wider team is kept under the same key. Null is passed for the
// durations, since only membership is wanted.
bool TEquipesElevesDeSession::EstDansEquipeElargie(uint32_t ANumeroEleve,
                                                   uint32_t ANumeroProfesseur) {
    if (Equipe(ANumeroEleve).Professeurs.Contains(ANumeroProfesseur)) return true;
    const auto [entree, nouvelle] = FEquipesElargies.try_emplace(Cle(ANumeroEleve));
    if (nouvelle) {
        TypeEnsemblesRessources equipe;
        InitialiserEnsemblesParGenreRessource(equipe);
        FBase.RequetesEquipePedagogique->EquipePedagogiqueDEleve(
            equipe, ANumeroEleve, FDomaine, FStatuts, FCauses,
            {eepConsidererPPx, eepConsidererProfesseursServiceNotation}, nullptr, FOptionGaev, 0);
        entree->second = std::move(equipe[TypeGenreRessource::Professeur]);
    }
    return entree->second.Contains(ANumeroProfesseur);
}

// ---- The run ----

TInternesServiceRencontre::TInternesServiceRencontre(TBaseViVur &ABase,
                                                     IServiceRencontreDirect &AService,
                                                     uint32_t ANumeroSession,
                                                     uint32_t AChoixResponsable,
                                                     TEquipesElevesDeSession *AEquipes)
    : FBaseViVur(ABase), FServiceRencontre(AService),
      FServiceRelRencontreMatiere(DonnerService<IServiceRelationRencontreMatiere>(ABase)),
      FServiceRelRencontreResponsable(DonnerService<IServiceRelationRencontreResponsable>(ABase)),
      FNoMatiereVide(ABase.XiMatiere->NumeroMatiereVide()), FNoSession(ANumeroSession),
      FEquipesDeSession(AEquipes) {
    // Period, durations, wishes and subject choice are read once and serve each pupil of the run,
    // so a run object belongs to one session and one guardian choice.
    FDomaineDeLaSession = ABase.RequetesRencontres->DomaineDeSession(ANumeroSession);
    const TypeDateEffet dates = ABase.RequetesDateEffet->DateEffetDeDomaine(FDomaineDeLaSession);
    FDateDebut = dates.DebutDateEffet;
    FDateFin = dates.FinDateEffet;
    const TypeSessionRencontre &s = ABase.XiSessionRencontre->GetExistant(ANumeroSession);
    FDureeParDefaut = s.DureeRencontreParDefaut;
    FDoublerDureeParDefaut = s.DoublerDureeRencontreParDefaut;
    FDoublerDureePPx = s.DoublerDureeRencontrePPx;
    FChoixMatiereRencontre = s.ChoixMatiereRencontre;
    FVoeuDefautProfesseurs = s.VoeuDefautProfesseurs;
    FVoeuDefautResponsables = s.VoeuDefautResponsables;
    FChoixResponsable = AChoixResponsable;
}

TInternesServiceRencontre::~TInternesServiceRencontre() = default;

// AChoixResponsable picks the guardians the meetings are for: 1 the first, 2 the second, 3 both.
// Any other value chooses nobody, and the run then stops after adjusting the existing meetings.
void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(
    TBaseViVur &ABase, IServiceRencontreDirect &AService, uint32_t ANumeroSession,
    uint32_t ANumeroEleve, uint32_t AChoixResponsable) {
    TInternesServiceRencontre(ABase, AService, ANumeroSession, AChoixResponsable)
        .CompleterRencontresDeEleve(ANumeroEleve);
}

// The 3 asks for both guardians. AEquipes may be null; when given, it must have been built for
// ANumeroSession and outlive the call, and it can serve several classes of that session.
void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(
    TBaseViVur &ABase, IServiceRencontreDirect &AService, uint32_t ANumeroSession,
    uint32_t ANumeroClasse, TEquipesElevesDeSession *AEquipes) {
    TInternesServiceRencontre(ABase, AService, ANumeroSession, 3, AEquipes)
        .CompleterRencontresDeClasse(ANumeroClasse);
}

// With exceptional lessons, replacement and historic lessons count beside the normal ones, with
// all cancellation causes except the public holiday. Without them, normal lessons alone and no
// cause. Both outputs are overwritten whole.
void TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(
    bool AAvecCoursExceptionnels, TypeEnsembleStatut &AStatuts,
    TypeCausesAnnulationCours &AAnnulations) {
    if (AAvecCoursExceptionnels) {
        AStatuts = {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique};
        AAnnulations = ToutesCausesAnnulation - TypeCausesAnnulationCours{cacJourFerie};
    } else {
        AStatuts = {EnseignementNormal};
        AAnnulations = {};
    }
}

// ---- Pupil level ----

void TInternesServiceRencontre::CompleterRencontresDeEleve(uint32_t ANumeroEleve) {
    // Both bounds are the first day of the period, so this is the class the pupil has on that day.
    // With no class then, a class outside the session, or no guardian link, his meetings are left
    // exactly as they are.
    const uint32_t classe = FBaseViVur.RequetesEleve->DerniereClasseDEleveEntreDates(
        ANumeroEleve, FDateDebut, FDateDebut);
    if (classe &&
        FBaseViVur.XiRelationClasseSessionRencontre->EstClasseDeSession(classe, FNoSession) &&
        !FBaseViVur.XiRelationEleveResponsable->RelationsDEleve(ANumeroEleve).isEmpty())
        TraiterEleve(ANumeroEleve, classe);
}

void TInternesServiceRencontre::CompleterRencontresDeClasse(uint32_t ANumeroClasse) {
    for (const uint32_t e :
         FBaseViVur.RequetesRencontres->ElevesDeClasseDansSession(ANumeroClasse, FNoSession))
        if (!FBaseViVur.XiRelationEleveResponsable->RelationsDEleve(e).isEmpty())
            TraiterEleve(e, ANumeroClasse);
}

// Turns a link to a guardian who has no row into 0, after tracing it, so callers need only test
// for 0. A 0 received is returned without a trace. The trace names FNoEleve, which must already be
// set.
uint32_t TInternesServiceRencontre::ResponsableExistant(uint32_t ANumeroResponsable) const {
    if (!ANumeroResponsable || FBaseViVur.XiResponsable->Existe(ANumeroResponsable))
        return ANumeroResponsable;
    TracerResponsableAbsent(FNoEleve, ANumeroResponsable);
    return 0;
}

// Keeps the order of the ranked list: CalculerResponsables pairs the first two entries. Callers
// that need ascending numbers sort their own copy.
std::vector<uint32_t> TInternesServiceRencontre::ResponsablesLegaux(uint32_t ANumeroEleve) const {
    std::vector<uint32_t> r;
    for (const uint32_t g :
         FBaseViVur.XiRelationEleveResponsable->ListeResponsablesDEleveParRang(ANumeroEleve, 3))
        if (ResponsableExistant(g)) r.push_back(g);
    return r;
}

void TInternesServiceRencontre::TraiterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
    TBaseViVur &base = FBaseViVur;
    // Set before anything else, because the methods called below take the pupil from this field
    // and not from a parameter.
    FNoEleve = ANumeroEleve;
    const TypeEleve *eleve = base.XiEleve->Get(ANumeroEleve);
    FRencontresSeparees = eleve && eleve->RencontresSepareesDesResponsables;
    const bool toutLeTemps = base.RequetesEleve->EstEleveDansClasseEntreDates(
        ANumeroEleve, ANumeroClasse, FDateDebut, FDateFin, true);
    // A pupil who was in the class for only part of the period gets a team computed on his own
    // days there, not on the whole session.
    FDomainePresence = toutLeTemps ? FDomaineDeLaSession
                                   : base.RequetesEleve->DomaineDEleveDansRessource(
                                         ANumeroEleve, TypeGenreRessource::Classe, ANumeroClasse,
                                         FDateDebut, FDateFin, true, GAEV_SansImportance);
    // The guardians are corrected before the meetings are split or joined, since the second step
    // relies on the counts and the flag the first one leaves. Both run ahead of the early returns
    // below, so they apply even to a pupil with no teacher.
    ActualiserResponsablesDesRencontres();
    AppliquerSeparationResponsables();

    FProfesseursEquipe.clear();
    if (toutLeTemps && FEquipesDeSession) {
        // Present all the period: the session's team of the pupil, computed once for the
        // whole refresh.
        const TEquipesElevesDeSession::TypeEquipe &e = FEquipesDeSession->Equipe(ANumeroEleve);
        // FInfosEquipe points either into the shared team or at the run's own member;
        // PreparerProfesseur reads the durations through it without knowing which. It stays valid
        // only as long as its owner does.
        FInfosEquipe = &e.Infos;
        for (const uint32_t p : e.Professeurs) FProfesseursEquipe.push_back(p);
    } else {
        // This member serves one pupil after another, so the durations of the previous one are
        // emptied before the query fills it.
        FInfosEquipePedagogique.MatieresEtDurees().Vider();
        FInfosEquipe = &FInfosEquipePedagogique;
        const TypeSessionRencontre &s = base.XiSessionRencontre->GetExistant(FNoSession);
        TypeEnsembleStatut statuts;
        TypeCausesAnnulationCours causes;
        DeterminerStatutsCoursEtAnnulationsPrisEnCompte(s.AvecCoursExceptionnels, statuts, causes);
        TypeEnsemblesRessources equipe;
        InitialiserEnsemblesParGenreRessource(equipe);
        base.RequetesEquipePedagogique->EquipePedagogiqueDEleve(
            equipe, ANumeroEleve, FDomainePresence, statuts, causes, {}, &FInfosEquipePedagogique,
            s.AvecCoursGAEV ? GAEV_SansImportance : GAEV_Enlever, toutLeTemps ? 0 : ANumeroClasse);
        for (const uint32_t p : equipe[TypeGenreRessource::Professeur])
            FProfesseursEquipe.push_back(p);
    }
    // With no teacher, or no chosen guardian below, existing meetings stay. The loop also visits
    // the team's teachers only, so meetings with a teacher outside the team are not deleted by it.
    if (FProfesseursEquipe.empty()) return;

    CalculerResponsables();
    if (FResponsables.empty()) return;
    for (const uint32_t p : FProfesseursEquipe) {
        PreparerProfesseur(p);
        // No subject left for this teacher means no reason to meet: the meetings
        // PreparerProfesseur found for the chosen guardians go, and none is created.
        if (FMatieresATraiter.empty()) {
            if (!FRencontresExistantes.empty())
                FServiceRencontre.SupprimerTableau(FRencontresExistantes,
                                                   OOT_ContinuerSiErreurRetourSucces);
        } else {
            TraiterProfesseur();
        }
    }
}

// Takes off each meeting the guardians who are no longer legal ones, putting a legal one in their
// place where possible. With {4, 9} present and {4, 7} legal, 9 leaves and 7 replaces him, unless
// 7 already has a meeting with that teacher for this pupil and session; then 9 is only detached. A
// meeting whose guardians are all legal gets nobody added. The meetings read on the way are kept
// for the later steps.
void TInternesServiceRencontre::ActualiserResponsablesDesRencontres() {
    TBaseViVur &base = FBaseViVur;
    const TXiRelationRencontreResponsable &liens = *base.XiRelationRencontreResponsable;
    std::vector<uint32_t> legaux = ResponsablesLegaux(FNoEleve);
    std::sort(legaux.begin(), legaux.end());
    // Stays true while the counts and maps gathered here match the base. Any step that changes
    // guardians or meetings before the teachers are treated must set it to false, or later steps
    // would work on outdated lists.
    FNombresResponsablesSurs = true;
    FRencontreAUnResponsable = FRencontreAPlusieursResponsables = false;
    FResponsablesParRencontre.clear();
    FRencontresParProfesseur.clear();
    for (const uint32_t m : base.XiRencontre->RencontresDEleveDansSession(FNoEleve, FNoSession)) {
        TCardinalDynArray presents = liens.ResponsablesDeRencontre(m);
        FRencontreAUnResponsable |= presents.size() == 1;
        FRencontreAPlusieursResponsables |= presents.size() > 1;
        if (!base.XiRencontre->Existe(m)) continue;
        // By teacher, then ascending, as the pair's own query gives them.
        FRencontresParProfesseur[base.XiRencontre->ProfesseurDeRencontre(m)].append(m);
        // set_difference needs both ranges sorted the same way; legaux was sorted above.
        std::sort(presents.begin(), presents.end());
        FResponsablesParRencontre[m] = presents;
        std::vector<uint32_t> anciens, nouveaux;
        std::set_difference(presents.begin(), presents.end(), legaux.begin(), legaux.end(),
                            std::back_inserter(anciens));
        if (anciens.empty()) continue;
        FNombresResponsablesSurs = false;
        std::set_difference(legaux.begin(), legaux.end(), presents.begin(), presents.end(),
                            std::back_inserter(nouveaux));
        const uint32_t professeur = base.XiRencontre->ProfesseurDeRencontre(m);
        for (const uint32_t a : anciens) {
            // The question is put again for each former guardian and nouveaux is not shortened: it
            // is the link just written that keeps a guardian from being taken twice. With {8, 9}
            // present and {4} legal, 4 replaces 8 and 9 is then detached.
            const auto n = std::find_if(nouveaux.begin(), nouveaux.end(), [&](uint32_t N) {
                return !liens.ExisteRencontre(FNoSession, N, professeur, FNoEleve);
            });
            if (n != nouveaux.end()) {
                FServiceRencontre.RemplacerResponsableDeRencontre(m, a, *n);
            } else {
                FServiceRencontre.SupprimerOuDetacherResponsable(m, a);
                // Detaching can delete the meeting itself, and its other former guardians then
                // have nothing left to leave.
                if (!base.XiRencontre->Existe(m)) break;
            }
        }
    }
}

// Splits meetings shared by several guardians when the pupil's guardians are met separately, and
// otherwise joins those held with a single one. The counts already read avoid a query while they
// are sure, and they call for a change only if the pupil has two legal guardians. Either change
// makes the lists read earlier outdated, so the flag falls.
void TInternesServiceRencontre::AppliquerSeparationResponsables() {
    const TRequetesRencontres &requetes = *FBaseViVur.RequetesRencontres;
    // The counts the adjustments saw stand while they changed no meeting.
    const bool deux = FBaseViVur.XiRelationEleveResponsable->ADeuxResponsablesLegaux(FNoEleve);
    if (FRencontresSeparees) {
        if (FNombresResponsablesSurs
                ? deux && FRencontreAPlusieursResponsables
                : requetes.EleveARencontreAvecPlusieursResponsables(FNoEleve, FNoSession)) {
            FServiceRencontre.SeparerResponsablesDElevePourSession(FNoEleve, FNoSession);
            FNombresResponsablesSurs = false;
        }
    } else if (FNombresResponsablesSurs
                   ? deux && FRencontreAUnResponsable
                   : requetes.EleveARencontreAvecUnSeulResponsable(FNoEleve, FNoSession)) {
        FServiceRencontre.ReunirResponsablesDElevePourSession(FNoEleve, FNoSession);
        FNombresResponsablesSurs = false;
    }
}

// Fills the guardians to treat from the choice 1, 2 or 3, leaving out those without a row. For
// separate meetings it also maps each of the first two legal guardians to the other: {12, 15}
// gives 12 to 15 and 15 to 12. That map stays empty with fewer than two, and TraiterProfesseur
// takes its emptiness as "no twin meetings to look for".
void TInternesServiceRencontre::CalculerResponsables() {
    const TXiRelationEleveResponsable &liens = *FBaseViVur.XiRelationEleveResponsable;
    FResponsables.clear();
    const uint32_t premier = ResponsableExistant(liens.Responsable1DeEleve(FNoEleve));
    const uint32_t second = ResponsableExistant(liens.Responsable2DeEleve(FNoEleve));
    if (premier && (FChoixResponsable == 1 || FChoixResponsable == 3))
        FResponsables.insert(premier);
    if (second && (FChoixResponsable == 2 || FChoixResponsable == 3)) FResponsables.insert(second);
    FAutreResponsableEleveSepareParResponsable.clear();
    const std::vector<uint32_t> legaux = ResponsablesLegaux(FNoEleve);
    if (FRencontresSeparees && legaux.size() > 1) {
        FAutreResponsableEleveSepareParResponsable[legaux[0]] = legaux[1];
        FAutreResponsableEleveSepareParResponsable[legaux[1]] = legaux[0];
    }
}

// ---- Teacher level ----

void TInternesServiceRencontre::PreparerProfesseur(uint32_t ANumeroProfesseur) {
    // Rebuilds the state TraiterProfesseur works on, so it must run first for each teacher.
    // Everything is emptied here, or the meetings and pairs of the previous teacher would be
    // treated again under this one.
    TBaseViVur &base = FBaseViVur;
    FNoProfesseur = ANumeroProfesseur;
    FRencontresTraitees.clear();
    FRencontresParMatiereExistantes.clear();
    FRencontresExistantes.clear();
    FAutreRencontreAutreResponsableParRencontre.clear();
    FMatieresModifieesParRencontreExistante.clear();
    FMatieresATraiter.clear();
    // A copy, because the fallback below holds for this teacher only; the next one starts again
    // from the session's choice.
    FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;

    const TListeMatiereDureeParRessource &durees = FInfosEquipe->MatieresEtDurees();
    const TypeGenreRessourceEtNumero equipier(TypeGenreRessource::Professeur, ANumeroProfesseur);
    if (FChoixMatiereRencontreATraiter == GCMR_PreferentielleProf) {
        // The preferred subject counts only if it is set, is not the empty subject and the teacher
        // has a non-zero duration in it with this pupil. Otherwise the choice falls back to the
        // most taught one, which the next test then handles.
        const uint32_t p = base.XiProfesseur->GetExistant(ANumeroProfesseur).NumeroMatierePref;
        if (p && p != FNoMatiereVide &&
            durees.DureePourLaRessourceEtLaMatiere(equipier, p).Valeur != 0.0)
            FMatieresATraiter = {p};
        else
            FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
    }
    if (FChoixMatiereRencontreATraiter == GCMR_LaPlusEnseignee) {
        // When this finds no usable subject the set stays empty, and TraiterEleve deletes the
        // pair's meetings.
        const uint32_t p = durees.MatiereMaxDureeDeRessource(equipier);
        if (p && p != FNoMatiereVide) FMatieresATraiter = {p};
    } else if (FChoixMatiereRencontreATraiter == GCMR_Toutes ||
               FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
        for (const uint32_t m : durees.NumerosMatieresDeRessource(equipier))
            if (m) FMatieresATraiter.insert(m);
    }
    const bool parMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;

    const TXiRelationRencontreResponsable &liens = *base.XiRelationRencontreResponsable;
    // While the adjustments changed nothing, the pair's meetings are those they read: only
    // the teacher being treated makes or deletes his own meetings.
    TCardinalDynArray dePaire;
    if (!FNombresResponsablesSurs)
        dePaire = base.XiRencontre->RencontresDeSessionEleveProfesseur(FNoSession, FNoEleve,
                                                                       ANumeroProfesseur);
    else if (const auto p = FRencontresParProfesseur.find(ANumeroProfesseur);
             p != FRencontresParProfesseur.end())
        dePaire = p->second;
    for (const uint32_t r : dePaire) {
        // The guardians the adjustments read, while nothing has changed them since.
        const auto connus = FNombresResponsablesSurs ? FResponsablesParRencontre.find(r)
                                                     : FResponsablesParRencontre.end();
        const TCardinalDynArray presents = connus != FResponsablesParRencontre.end()
                                               ? connus->second
                                               : liens.ResponsablesDeRencontre(r);
        // A meeting with none of the chosen guardians is left out, so a run for the first guardian
        // neither counts nor deletes those of the second alone. One without any guardian is left
        // out too, as none_of is true on an empty list.
        if (std::none_of(presents.begin(), presents.end(),
                         [&](uint32_t G) { return FResponsables.contains(G); }))
            continue;
        FRencontresExistantes.push_back(r);
        if (parMatiere)
            for (const uint32_t l : base.XiRelationRencontreMatiere->RelationsDeRencontre(r))
                if (const uint32_t m =
                        base.XiRelationRencontreMatiere->GetExistant(l).NumeroMatiere)
                    FRencontresParMatiereExistantes[m].insert(r);
    }

    // Pairs the separate meetings of the two guardians, first within one subject so that twins
    // share it, then among all those still alone. Both members of a pair are keys of the map, so a
    // size below the number of meetings means some have no twin yet.
    if (parMatiere && !FAutreResponsableEleveSepareParResponsable.empty()) {
        for (const auto &[matiere, rencontres] : FRencontresParMatiereExistantes) {
            const std::vector<uint32_t> candidats(rencontres.begin(), rencontres.end());
            for (const uint32_t r : candidats) AssocierAutreRencontre(r, candidats);
        }
        if (FAutreRencontreAutreResponsableParRencontre.size() < FRencontresExistantes.size()) {
            const std::vector<uint32_t> candidats = FRencontresExistantes;
            for (const uint32_t r : candidats) AssocierAutreRencontre(r, candidats);
        }
    }
    // The default duration doubles only if meetings are not split by subject and the teacher has
    // more than one subject with the pupil.
    FDoublerDureeParDefautATraiter = FDoublerDureeParDefaut && !parMatiere &&
                                     durees.NumerosMatieresDeRessource(equipier).size() > 1;
    // Asked once per teacher for the run, since the same teachers come back for pupil after pupil
    // of a class.
    const auto [absence, nouvelle] = FProfesseursAbsents.try_emplace(ANumeroProfesseur);
    if (nouvelle)
        absence->second =
            base.RequetesRencontres->ProfesseurAbsentPourSession(ANumeroProfesseur, FNoSession);
    FForcerPasRencontre = absence->second;
}

// Returns 0 for a meeting without guardian. No key of the pair map is 0, so such a meeting simply
// finds no twin.
uint32_t TInternesServiceRencontre::PremierResponsable(uint32_t ARencontre) const {
    const TCardinalDynArray g =
        FBaseViVur.XiRelationRencontreResponsable->ResponsablesDeRencontre(ARencontre);
    return g.isEmpty() ? 0 : g.first();
}

// Pairs the meeting with the first free candidate that has the other guardian. If 12 is on meeting
// 30 and 15 on meeting 31, 30 and 31 become twins. Meetings already paired keep their twin.
void TInternesServiceRencontre::AssocierAutreRencontre(uint32_t ARencontre,
                                                       std::span<const uint32_t> ACandidats) {
    if (FAutreRencontreAutreResponsableParRencontre.contains(ARencontre)) return;
    const auto autre =
        FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
    if (autre == FAutreResponsableEleveSepareParResponsable.end()) return;
    const TXiRelationRencontreResponsable &liens = *FBaseViVur.XiRelationRencontreResponsable;
    for (const uint32_t c : ACandidats)
        if (c != ARencontre && !FAutreRencontreAutreResponsableParRencontre.contains(c) &&
            liens.EstResponsableDeRencontre(c, autre->second)) {
            AssocierRencontres(ARencontre, c);
            return;
        }
}

// Written both ways so that either meeting finds the other. A 0 is ignored, which lets the result
// of CreerRencontrePourAutreResponsable be passed on unchecked.
void TInternesServiceRencontre::AssocierRencontres(uint32_t A, uint32_t B) {
    if (A == B || !A || !B) return;
    FAutreRencontreAutreResponsableParRencontre[A] = B;
    FAutreRencontreAutreResponsableParRencontre[B] = A;
}

void TInternesServiceRencontre::AssocierPremieresRencontres(const std::set<uint32_t> &ACreees) {
    if (ACreees.size() < 2) return;
    AssocierRencontres(*ACreees.begin(), *std::next(ACreees.begin()));
}

// Compares the meetings found with the number wanted, creates what is missing, settles the
// subjects, then deletes the excess.
void TInternesServiceRencontre::TraiterProfesseur() {
    const bool parMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
    const size_t n = FRencontresExistantes.size();
    // With nothing to reuse, the subjects are given at creation: one call per subject when
    // meetings are split by subject, otherwise one call with them all. No update is needed
    // afterwards.
    if (n == 0) {
        if (parMatiere) {
            for (const uint32_t s : FMatieresATraiter) {
                const uint32_t une[] = {s};
                CreerRencontre(une, 0);
            }
        } else {
            const std::vector<uint32_t> toutes(FMatieresATraiter.begin(), FMatieresATraiter.end());
            CreerRencontre(toutes, 0);
        }
        return;
    }
    // Three subjects split by meeting, for two guardians met separately, want 3 * 2 = 6 meetings;
    // without the split it would be 1 * 2 = 2. Four found out of 6 leads to creation, seven gives
    // a surplus of 1.
    size_t cible = parMatiere ? FMatieresATraiter.size() : 1;
    if (FRencontresSeparees) cible *= FResponsables.size();
    size_t surplus = 0;
    if (n < cible) {
        if (FAutreResponsableEleveSepareParResponsable.empty()) {
            while (FRencontresExistantes.size() < cible) CreerRencontre({}, 0);
        } else {
            // CreerRencontre appends to FRencontresExistantes, so the loop runs over a copy.
            // Meetings without a twin get one for the other guardian first; only then are whole
            // new pairs added until the target is reached.
            const std::vector<uint32_t> copie = FRencontresExistantes;
            for (const uint32_t m : copie)
                if (!FAutreRencontreAutreResponsableParRencontre.contains(m))
                    AssocierRencontres(m, CreerRencontrePourAutreResponsable(m));
            while (FRencontresExistantes.size() < cible)
                AssocierPremieresRencontres(CreerRencontre({}, 0));
        }
    } else {
        surplus = n - cible;
    }
    // Meetings created just above have no subject yet and receive it here. This call also fills
    // FRencontresTraitees, which decides below what may go, so it has to come before the
    // deletions.
    MettreAJourMatieresRencontresExistantes(uint32_t(cible));
    if (surplus == 0) return;
    const std::vector<uint32_t> existantes = FRencontresExistantes;
    for (const uint32_t m : existantes) {
        // Only meetings that were given no role can go. With three found for a target of 1, one is
        // treated and the two others make up the surplus.
        if (FRencontresTraitees.contains(m)) continue;
        if (surplus == 0) break;
        --surplus;
        // A meeting made by hand counts against the surplus but stays.
        if (!FBaseViVur.XiRencontre->GetExistant(m).CreationManuelle) Supprimer(m);
    }
}

void TInternesServiceRencontre::Supprimer(uint32_t ARencontre) {
    const uint32_t une[] = {ARencontre};
    FServiceRencontre.Supprimer(une);
}

// Creates a meeting with the given subjects and returns the numbers made. With AResponsable it
// goes to that guardian alone. With 0 it serves all of FResponsables: for {12, 15}, one meeting
// with both, or, when they are met separately, one for 12 and a duplicate for 15. Each number is
// also added to FRencontresExistantes, which is what ends the loops of TraiterProfesseur.
std::set<uint32_t> TInternesServiceRencontre::CreerRencontre(std::span<const uint32_t> AMatieres,
                                                             uint32_t AResponsable) {
    TBaseViVur &base = FBaseViVur;
    TypeRencontre r;
    base.XiRencontre->ValeursParDefautDe(r);
    r.NumeroSessionRencontre = FNoSession;
    r.NumeroEleve = FNoEleve;
    r.NumeroProfesseur = FNoProfesseur;
    r.Duree = FDureeParDefaut;
    // Either reason doubles the duration, and both together still double it once: 15 becomes 30,
    // not 60.
    if (FDoublerDureeParDefautATraiter ||
        (FDoublerDureePPx &&
         base.RequetesEleve->EstProfesseurPrincipalDEleve(FNoProfesseur, FNoEleve)))
        r.Duree *= 2;
    // An absent teacher refuses from the start, so the meeting is not marked essential below,
    // whatever the guardians' default wish.
    r.VoeuProfesseur = FForcerPasRencontre ? PasRencontre : FVoeuDefautProfesseurs;
    r.VoeuEleve = FVoeuDefautResponsables;
    uint32_t courante = 0;
    FServiceRencontre.CreerSurModele(r, courante);
    // A number freed by a deletion of this run may come back: the new meeting has none of
    // the guardians read under it.
    FResponsablesParRencontre.erase(courante);
    FServiceRencontre.ModifierEstIndispensable(courante,
                                               EstARetenir(r.VoeuEleve, r.VoeuProfesseur));
    FRencontresExistantes.push_back(courante);
    std::set<uint32_t> creees{courante};
    for (const uint32_t s : AMatieres) {
        uint32_t ligne = 0;
        FServiceRelRencontreMatiere->Creer(courante, s, ligne);
    }
    uint32_t ligne = 0;
    if (AResponsable) {
        FServiceRelRencontreResponsable->Creer(courante, AResponsable, ligne);
        return creees;
    }
    bool unFait = false;
    for (const uint32_t g : FResponsables) {
        // The first guardian takes the original meeting; duplication starts with the second, and
        // only for separate meetings.
        if (FRencontresSeparees && unFait) {
            uint32_t copie = 0;
            FServiceRencontre.Dupliquer(courante, copie);
            FResponsablesParRencontre.erase(copie);
            courante = copie;
            FRencontresExistantes.push_back(courante);
            creees.insert(courante);
        }
        FServiceRelRencontreResponsable->Creer(courante, g, ligne);
        unFait = true;
    }
    return creees;
}

// Returns the one meeting made, or 0 when the first guardian of ARencontre has no counterpart. It
// has no subject yet.
uint32_t TInternesServiceRencontre::CreerRencontrePourAutreResponsable(uint32_t ARencontre) {
    const auto autre =
        FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
    if (autre == FAutreResponsableEleveSepareParResponsable.end()) return 0;
    const std::set<uint32_t> creees = CreerRencontre({}, autre->second);
    return *creees.begin();
}

// Serves the completion of meetings, where a refused subject must not stop the rest.
// CreerRencontre calls the service directly and lets its errors through.
void TInternesServiceRencontre::CreerLigneMatiere(uint32_t ARencontre, uint32_t AMatiere) {
    try {
        uint32_t ligne = 0;
        FServiceRelRencontreMatiere->Creer(ARencontre, AMatiere, ligne);
    } catch (const std::exception &) {
        // The meeting goes on without that subject.
    }
}

// Deletes the other rows first and creates one only if nothing is left, so an existing row for
// AMatiere is kept with the shown subject it may hold.
void TInternesServiceRencontre::GarderSeulementMatiere(uint32_t ARencontre, uint32_t AMatiere) {
    const TXiRelationRencontreMatiere &lignes = *FBaseViVur.XiRelationRencontreMatiere;
    for (const uint32_t l : lignes.RelationsDeRencontre(ARencontre))
        if (lignes.GetExistant(l).NumeroMatiere != AMatiere)
            FServiceRelRencontreMatiere->Supprimer(l);
    if (lignes.RelationsDeRencontre(ARencontre).isEmpty()) CreerLigneMatiere(ARencontre, AMatiere);
}

void TInternesServiceRencontre::MettreAJourMatieresRencontresExistantes(uint32_t AMax) {
    const TXiRelationRencontreMatiere &lignes = *FBaseViVur.XiRelationRencontreMatiere;
    // The subjects of the rows each meeting keeps, in the order of FRencontresExistantes.
    std::vector<std::set<uint32_t>> gardees;
    gardees.reserve(FRencontresExistantes.size());
    for (const uint32_t m : FRencontresExistantes) {
        std::set<uint32_t> montrees;
        std::set<uint32_t> &matieres = gardees.emplace_back();
        for (const uint32_t l : lignes.RelationsDeRencontre(m)) {
            const TypeRelationRencontreMatiere x = lignes.GetExistant(l);
            // Shown subjects are noted before the row can be deleted just below, so that they can
            // be put back on the meeting at the end.
            if (x.NumeroMatiereUtilisateur && x.NumeroMatiereUtilisateur != FNoMatiereVide)
                montrees.insert(x.NumeroMatiereUtilisateur);
            if (!FMatieresATraiter.contains(x.NumeroMatiere))
                FServiceRelRencontreMatiere->Supprimer(l);
            else
                matieres.insert(x.NumeroMatiere);
        }
        if (!montrees.empty()) FMatieresModifieesParRencontreExistante[m] = std::move(montrees);
    }
    const auto contrepartie = [&](uint32_t M) {
        const auto o = FAutreRencontreAutreResponsableParRencontre.find(M);
        return o == FAutreRencontreAutreResponsableParRencontre.end() ? 0u : o->second;
    };
    if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
        // faites holds the meetings already settled, donnees the subjects already given. A twin is
        // settled together with its meeting and on the same subject, so one subject serves both
        // guardians.
        std::set<uint32_t> faites, donnees;
        const auto traiter = [&](uint32_t M, uint32_t S) {
            faites.insert(M);
            FRencontresTraitees.insert(M);
            donnees.insert(S);
            if (const uint32_t o = contrepartie(M)) {
                GarderSeulementMatiere(o, S);
                faites.insert(o);
                FRencontresTraitees.insert(o);
            }
        };
        for (const uint32_t s : FMatieresATraiter) {
            const auto entree = FRencontresParMatiereExistantes.find(s);
            if (entree == FRencontresParMatiereExistantes.end()) continue;
            bool trouve = false;
            for (const uint32_t m : entree->second) {
                if (faites.contains(m)) continue;
                for (const uint32_t l : lignes.RelationsDeRencontre(m)) {
                    // The first free meeting that has the subject keeps that one row. Further ones
                    // lose all their rows and wait for the next loop: with 4 and 6 to treat and 4
                    // on the unpaired meetings 30 and 31, 30 keeps 4 and 31 will take 6.
                    if (trouve || lignes.GetExistant(l).NumeroMatiere != s) {
                        FServiceRelRencontreMatiere->Supprimer(l);
                    } else {
                        trouve = true;
                        traiter(m, s);
                    }
                }
            }
        }
        for (const uint32_t m : FRencontresExistantes) {
            if (faites.contains(m)) continue;
            // Remaining meetings take the subjects nobody has yet, lowest number first. Once all
            // are given, a meeting stays untreated and may be deleted as surplus.
            const auto s = std::find_if(FMatieresATraiter.begin(), FMatieresATraiter.end(),
                                        [&](uint32_t S) { return !donnees.contains(S); });
            if (s == FMatieresATraiter.end()) continue;
            GarderSeulementMatiere(m, *s);
            traiter(m, *s);
        }
    } else {
        // Only deletions since the rows were read: what each meeting kept is what it has.
        for (size_t i = 0; i < FRencontresExistantes.size(); ++i) {
            const uint32_t m = FRencontresExistantes[i];
            if (AMax == 0) return;
            --AMax;
            // Marks the meeting as one to keep: the first AMax of the list are completed.
            FRencontresTraitees.insert(m);
            // gardees is read by position, so FRencontresExistantes must not change between the
            // first loop and this one.
            for (const uint32_t s : FMatieresATraiter)
                if (!gardees[i].contains(s)) CreerLigneMatiere(m, s);
        }
    }
    for (const auto &[m, montrees] : FMatieresModifieesParRencontreExistante) {
        const std::vector<uint32_t> liste(montrees.begin(), montrees.end());
        FServiceRencontre.ModifierMatieresUtilisateur(m, liste, {});
    }
    // New meetings got this refusal when they were created; here it reaches those that existed
    // before the teacher was marked absent.
    if (FForcerPasRencontre)
        for (const uint32_t m : FRencontresExistantes)
            FServiceRencontre.ModifierVoeuProfesseur(m, PasRencontre);
}
