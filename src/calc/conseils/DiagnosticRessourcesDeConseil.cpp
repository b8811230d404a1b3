/*
 * Finds out what each candidate resource would hamper by writing it into the base, evaluating the
 * council, and rolling everything back. GetDiagsToutesCandidates puts the candidates together on a
 * copy of the course and council, evaluates that copy once at the original's place, and hands each
 * symptom back to the candidate it names. For rooms, when sites are active, SimulerSalles follows
 * with a second transaction that tries them one by one in the original council.
 * DiagnosticDeSymptome translates symptoms into displayed diagnostics for both passes.
 */
#include "calc/conseils/DiagnosticRessourcesDeConseil.h"

#include "calc/conseils/EvaluateurConseil.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceConseilDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/Responsable.h"
#include "school/parametres/ParametresSite.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesEleve.h"

using namespace EvaluationConseils;

namespace {

// The simulation's transaction, rolled back however the query ends.
class TSimulationAnnulee {
public:
    explicit TSimulationAnnulee(TBaseViVur &ABase)
        : FTransaction(ABase.DebuterTransaction(false)) {}
    ~TSimulationAnnulee() { Annuler(); }
    void Annuler() {
        // Once rolled back the transaction is no longer open, so an explicit Annuler followed by
        // the destructor rolls back a single time.
        if (FTransaction && FTransaction->EstOuverte()) FTransaction->Rollback();
    }
    // A copy would share the transaction, and the first of the two to be destroyed would end the
    // simulation under the other.
    TSimulationAnnulee(const TSimulationAnnulee &) = delete;
    TSimulationAnnulee &operator=(const TSimulationAnnulee &) = delete;

private:
    TPtr<ITransactionBase> FTransaction;
};

// Whatever is neither pupil nor guardian becomes GCC_AutrePersonnel, so call this for kinds that
// attend by convocation; a teacher or a room would be mislabelled.
TypeGenreConvocationConseil GenreConvocationDe(TypeGenreRessourceEx AGenre) {
    return AGenre == EleveEx         ? GCC_Eleve
           : AGenre == ResponsableEx ? GCC_Responsable
                                     : GCC_AutrePersonnel;
}

} // namespace

TDiagnosticRessourcesDeConseil::TDiagnosticRessourcesDeConseil(TBaseViVur &ABase, uint32_t ASession,
                                                               TypeGenreRessourceEx AGenreRessource,
                                                               TypeDomaine ADomaine,
                                                               const TypeDateEffet &ADateEffet)
    : FBase(ABase), FSession(ASession), FDomaine(ADomaine), FGenreRessource(AGenreRessource),
      FDateEffet(ADateEffet) {}

// Both travel-time symptoms share one diagnostic. Symptoms of the session as a whole, such as
// DiagJourFerie, fall to DiagAucun, which callers must filter out before including the result in a
// set.
TypeDiagnostic TDiagnosticRessourcesDeConseil::DiagnosticDeSymptome(TypeSymptome ASymptome) {
    using S = TypeSymptome;
    switch (ASymptome) {
    case S::DiagConseilOccupe: return DiagConseilOccupeFF;
    case S::DiagConseilOccupeObligatoire_Cousine: return DiagConseilOccupeOO;
    case S::DiagConseilIndisponible: return DiagIndisponibiliteDureRessource;
    case S::DiagConseilCoursGenant: return DiagPresenceConseil;
    case S::DiagConseilCoursGenantPrioritaire: return DiagOccupeCoursPrioritaire;
    case S::DiagConseilSitesIncompatiblesDureeTrajet:
    case S::DiagSitesIncompatiblesDureeTrajet: return DiagSitesIncompatiblesDureeTrajet;
    case S::DiagConseilNbJoursMaxDepasse: return DiagDemiJourneeTravaillee;
    default: return DiagAucun;
    }
}

TypeDiagnostics TDiagnosticRessourcesDeConseil::DiagnosticsProposes(TBaseViVur &ABase,
                                                                    uint32_t ASession) {
    TypeDiagnostics r{DiagPresenceConseil, DiagConseilOccupeOO, DiagConseilOccupeFF,
                      DiagIndisponibiliteDureRessource, DiagOccupeCoursPrioritaire};
    // The last two filters depend on settings: sites must be active, and the session must exist
    // and limit the council days per teacher.
    if (ABase.ParametresSite->EstActif()) r.Inclure(DiagSitesIncompatiblesDureeTrajet);
    const TypeSessionConseil *s = ABase.XiSessionConseil->Get(ASession);
    if (s && s->NbMaxConseilParProfesseur > 0) r.Inclure(DiagDemiJourneeTravaillee);
    return r;
}

TDiagnosticRessourcesDeConseil::TypeDiagsCandidates
TDiagnosticRessourcesDeConseil::GetDiagsToutesCandidates(uint32_t ACours,
                                                         uint32_t ARessourceRemplacee) {
    const uint32_t conseil = FBase.RequetesConseils->ConseilDeSessionEtCours(FSession, ACours);
    TypeCours cours = FBase.XiCours->GetExistant(ACours);
    TypeConseilDeClasse modele = FBase.XiConseilDeClasse->GetExistant(conseil);
    TypeDiagsCandidates r;
    TypeEnsembleCardinal sites;
    FBase.RequetesCours->SitesDuCours(sites, ACours, FDomaine, false);
    // cours is a local copy, so this changes the course about to be created and not the original.
    // With no site or several, the course keeps its own site number.
    if (sites.Count() == 1) cours.NumeroSite = sites.GetVal(0);

    TSimulationAnnulee simulation(FBase);
    const uint32_t place = FBase.XiCours->GetPlace(ACours);
    const TypeGenreRessource genre = GenreRessourceDeGenreEx(FGenreRessource);
    const bool parConvocation = FGenreRessource == EleveEx || FGenreRessource == ResponsableEx ||
                                FGenreRessource == PersonnelEx;
    // Read before the replaced resource is taken out below, so that resource still counts as
    // present and is not offered as its own replacement.
    TypeEnsembleCardinal actuelles;
    if (parConvocation)
        actuelles = FBase.RequetesConseils->ParticipantsDuConseilDeGenre(conseil, genre, false);
    else
        actuelles = TypeEnsembleCardinal(
            std::span<const uint32_t>(FBase.XiRelationCoursRessource->RessourcesDuCours(
                ACours, genre, FDomaine, false, true)));

    TCardinalDynArray toutes;
    switch (FGenreRessource) {
    case ProfesseurEx: toutes = FBase.XiProfesseur->TousLesNumeros(); break;
    case SalleEx:
        // Rooms with several occurrences are left out of the candidates.
        for (uint32_t s : FBase.XiSalle->TousLesNumeros())
            if (!FBase.XiSalle->APlusieursOccurrences(s)) toutes.append(s);
        break;
    case EleveEx: {
        // Two classes of the council may share a pupil; vus lets each one through once, in the
        // order first met.
        TypeEnsembleCardinal vus;
        for (uint32_t c : FBase.RequetesConseils->ClassesDuConseil(conseil).Items())
            for (uint32_t e : FBase.RequetesEleve->ElevesDeClasseSurDomaine(c, FDomaine))
                if (vus.Add(e)) toutes.append(e);
        break;
    }
    case ResponsableEx: toutes = FBase.XiResponsable->TousLesNumeros(); break;
    case PersonnelEx: toutes = FBase.XiPersonnel->TousLesNumeros(); break;
    default: return r;
    }

    // The copy carries the candidates alone, so that each symptom names its candidate.
    TypeCours copie = cours;
    // The copy needs an identity of its own: a cleared Ident and a fresh IdentifiantCours keep it
    // distinct from the original course.
    copie.Ident = 0;
    copie.IdentifiantCours = FBase.XiCours->NouvelIdentifiantCours();
    const uint32_t coursCopie = FBase.XiCours->Creer(copie);
    const TPtr<IServiceConseilDeClasse> service =
        AccesServiceDeBase<IServiceConseilDeClasse>(FBase);
    // The council is duplicated as well and tied to the copied course, so that the copy is
    // evaluated as a council of the session.
    modele.Ident = 0;
    modele.NumeroCours = coursCopie;
    uint32_t conseilCopie = 0;
    service->CreerSurModele(modele, conseilCopie);
    // Taken out of the original council, not the copy.
    if (ARessourceRemplacee)
        service->SupprimerRessourceEx(conseil, FGenreRessource, ARessourceRemplacee);
    for (uint32_t c : toutes) {
        if (actuelles.Contains(c)) continue;
        if (parConvocation) {
            // Pupils, guardians and staff attend a council by convocation.
            FBase.XiConvocationConseil->Creer(TypeConvocationConseil{
                0, conseilCopie, GenreConvocationDe(FGenreRessource), c, true});
        } else {
            TypeRelationCoursRessource l = FBase.XiRelationCoursRessource->Defaut();
            l.NumeroCours = coursCopie;
            l.NumeroRessource = c;
            l.GenreRessource = genre;
            l.DomaineRelation = FDomaine;
            FBase.XiRelationCoursRessource->Creer(l);
        }
        // Creates an empty entry, so that a candidate with nothing against it still appears in the
        // result; the marking below looks entries up and adds none.
        r[c];
    }

    const TypeEtatCours etat = FBase.XiCours->GetEtat(ACours);
    // In any other state the course has no current place to evaluate, and the candidates are
    // returned without marks from this pass.
    if (etat == Impose || etat == Pose) {
        const TPtr<TEvaluationConseil> e =
            TEvaluateurConseil::CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(
                FBase, coursCopie, FSession);
        const std::unique_ptr<TDiagnosticPlace> d = e->CreerDiagnostic();
        if (e->EvaluerPlace(e->ContexteConseil().MasterConseil().PlaceEnCoord(place), *d, false))
            for (const TypeElementDiagnostic &x : d->TousElements()) {
                const auto *ressource = static_cast<const TRessourceEvalueeConseil *>(x.Ressource);
                // Symptoms of the council itself or of another kind of resource belong to no
                // candidate. Whether the participant is mandatory is not asked here, since marks
                // inform and do not block.
                if (!ressource || ressource->GenreEx() != FGenreRessource) continue;
                const auto i = r.find(ressource->Numero());
                const TypeDiagnostic diag = DiagnosticDeSymptome(x.Symptome);
                if (i != r.end() && diag != DiagAucun) i->second.Diagnostics.Inclure(diag);
            }
        d->Clear();
    }
    // The copy has to be gone before SimulerSalles opens its own transaction, because that pass
    // evaluates the original council and the copy would occupy the same place.
    simulation.Annuler();
    if (FGenreRessource == SalleEx && FBase.ParametresSite->EstActif())
        SimulerSalles(ACours, toutes, ARessourceRemplacee, r);
    return r;
}

// Evaluates the course itself and merges the diagnostics of all its resources into one set. No
// single room can be read from that set, which is why SimulerSalles compares it with a reference.
// The set is empty when EvaluerPlace returns false.
TypeDiagnostics TDiagnosticRessourcesDeConseil::DiagnosticsALaPlace(uint32_t ACours,
                                                                    uint32_t APlace) {
    TypeDiagnostics r;
    const TPtr<TEvaluationConseil> e =
        TEvaluateurConseil::CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(FBase, ACours,
                                                                                    FSession);
    const std::unique_ptr<TDiagnosticPlace> d = e->CreerDiagnostic();
    if (e->EvaluerPlace(e->ContexteConseil().MasterConseil().PlaceEnCoord(APlace), *d, false))
        for (const TypeElementDiagnostic &x : d->TousElements())
            if (const TypeDiagnostic diag = DiagnosticDeSymptome(x.Symptome); diag != DiagAucun)
                r.Inclure(diag);
    d->Clear();
    return r;
}

void TDiagnosticRessourcesDeConseil::SimulerSalles(uint32_t ACours,
                                                   std::span<const uint32_t> ASalles,
                                                   uint32_t ARessourceRemplacee,
                                                   TypeDiagsCandidates &ADiags) {
    const uint32_t place = FBase.XiCours->GetPlace(ACours);
    TSimulationAnnulee simulation(FBase);
    const uint32_t conseil = FBase.RequetesConseils->ConseilDeSessionEtCours(FSession, ACours);
    const TPtr<IServiceConseilDeClasse> service =
        AccesServiceDeBase<IServiceConseilDeClasse>(FBase);
    if (ARessourceRemplacee) service->SupprimerRessourceEx(conseil, SalleEx, ARessourceRemplacee);
    // What the council suffers without any candidate: a room is marked only for what it adds.
    const TypeDiagnostics base = DiagnosticsALaPlace(ACours, place);
    uint32_t precedente = 0;
    for (uint32_t salle : ASalles) {
        const auto i = ADiags.find(salle);
        if (i != ADiags.end() && (i->second.Diagnostics.Contient(DiagOccupe) ||
                                  i->second.Diagnostics.Contient(DiagOccupeVerrouilleDure)))
            continue;
        // The previous candidate leaves before the next one enters, otherwise its marks would be
        // charged to the new room.
        if (precedente) service->SupprimerRessourceEx(conseil, SalleEx, precedente);
        const TypeResultatsModificationConseil fait = service->AjouterRessourceEx(
            conseil, SalleEx, salle, true, {omcAjoutRessource, omcAnnulationCoursPrioritaire});
        // A refused room keeps whatever marks the first pass gave it.
        if (!fait.Contient(rmcOK)) continue;
        precedente = salle;
        // If the council alone gives DiagOccupeCoursPrioritaire and with the room also gives
        // DiagSitesIncompatiblesDureeTrajet, the room is charged with the second alone.
        const TypeDiagnostics ajoutes = DiagnosticsALaPlace(ACours, place) - base;
        if (!ajoutes.EstVide()) {
            TypeDiagnostics &d = ADiags[salle].Diagnostics;
            // A union, so the marks found on the copy remain beside the new ones.
            d = d + ajoutes;
        }
    }
}
