/*
 * Tests a council's place against three limits of its session: holidays, councils held at once,
 * and council days per teacher. The GenererContraintes functions add the constraints to the
 * evaluation's list, the last two kinds only when the session's maximum is not 0. The holiday and
 * simultaneity constraints gather their data from the base in Appliquer, while the day limit
 * collects it from the cousinages given to ContribuerCousinageFixe. CalculerDiagnostic then reads
 * this prepared data for one start place, so the gathering has to come first.
 */
#include "calc/conseils/ContraintesSessionConseil.h"

#include "calc/conseils/ContexteConseil.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesSessionsConseil.h"

#include <algorithm>

namespace EvaluationConseils {

// --- public holidays ---

bool TContrainteJourFerieConseil::Appliquer() {
    const TContexteEvalConseil &c = ContexteConseilDe(*Contexte);
    TBaseViVur &b = c.BaseXi();
    JoursFeries.assign(c.MasterConseil().EnregistrementSession().JoursDansSession, false);
    bool ferie = false;
    size_t i = 0;
    // A date's rank in the session's list is the day index that CalculerDiagnostic looks up with
    // ACoord.Jour, so i advances on ordinary days too. Dates beyond JoursDansSession are ignored.
    for (const TDateTime date : b.RequetesSessionsConseil->JoursDeLaSession(c.Session()).Items()) {
        if (i >= JoursFeries.size()) break;
        if (b.XiJourFerie->EstFerie(date)) JoursFeries[i] = ferie = true;
        ++i;
    }
    return ferie;
}

void TContrainteJourFerieConseil::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                                     TDiagnosticPlace &ADiag) {
    if (Contexte->Domaine.EstVide() || ACoord.Jour < 0 ||
        size_t(ACoord.Jour) >= JoursFeries.size() || !JoursFeries[size_t(ACoord.Jour)])
        return;
    ADiag.Ajouter(
        TypeElementDiagnostic::CreatePourCours(TypeSymptome::DiagJourFerie, Contexte->Domaine));
}

void TMetaContrainteJourFerieConseil::GenererContraintes(TListeContraintes &AContraintes,
                                                         TContexteEval &AContexte) {
    AContraintes.push_back(std::make_unique<TContrainteJourFerieConseil>(AContexte));
}

// --- simultaneous councils ---

bool TContrainteNbConseilsSimultanes::Appliquer() {
    const TContexteEvalConseil &c = ContexteConseilDe(*Contexte);
    const TContexteMasterConseil &m = c.MasterConseil();
    TBaseViVur &b = c.BaseXi();
    Occupation.Init(Contexte->GrilleMaster());
    FInfos = std::make_unique<TInfosParPlace>(Contexte->GrilleMaster());
    bool autre = false;
    for (uint32_t n : b.RequetesConseils->CoursConseilsDeLaSession(c.Session()).Items()) {
        const TypeCours *x = b.XiCours->Get(n);
        uint32_t place = 0;
        if (n == Contexte->Numero || !x || x->Etat != Pose || !m.GetPlace(*x, place)) continue;
        autre = true;
        const TypeCoordGrille coord = m.PlaceEnCoord(place);
        // f holds the start places from which the evaluated council would overlap x, so both
        // durations count: a council of 2 slots starting at 9 covers 9 and 10 and meets x placed
        // at 10. The do loop records a place before it tests for the next, hence the check for an
        // empty window.
        const TypeGrille f = FenetreSuperposition(Contexte->Grille, coord, int32_t(x->Duree),
                                                  int32_t(Contexte->Duree));
        if (!f.EstVide()) {
            TypeCoordGrille p = f.CoordDebut;
            do FInfos->AjouterReferenceSurDomaine(p, n, nullptr, DomainePlein);
            while (CoordSuivante(f, p));
        }
        // Counted slot by slot, because the limit applies to each moment and not to the council's
        // whole duration.
        for (uint32_t k = 0; k < x->Duree; ++k) {
            const TypeCoordGrille q = m.PlaceEnCoord(place + k);
            Occupation.Ecrire(q, Occupation.Lire(q) + 1);
        }
    }
    return autre;
}

void TContrainteNbConseilsSimultanes::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                                         TDiagnosticPlace &ADiag) {
    if (Contexte->Domaine.EstVide()) return;
    bool depasse = false;
    // The evaluated council is not in Occupation, hence >=: with NbMax at 2, a slot already
    // holding 2 others would get a third, while a slot holding 1 still has room. One full slot
    // condemns the start place.
    for (uint32_t k = 0; k < Contexte->Duree && !depasse; ++k)
        depasse = Occupation.Lire({ACoord.Jour, ACoord.Horaire + int32_t(k)}) >= int32_t(NbMax);
    if (!depasse) return;
    const int32_t i = ADiag.Ajouter(TypeElementDiagnostic::CreatePourCours(
        TypeSymptome::DiagConseilNbMaxDepasse, Contexte->Domaine));
    // Names the councils overlapping this start place, even those that miss the full slot. In a
    // TDiagnosticPossibiliteConseil i is -1, which its AjouterGenant ignores.
    for (const TInfoPlace *r = FInfos->GetInfo(ACoord); r; r = r->FInfoSuivante)
        ADiag.AjouterGenant(i, r->Reference, Contexte->Domaine, 1);
}

void TMetaContrainteNbConseilsSimultanes::GenererContraintes(TListeContraintes &AContraintes,
                                                             TContexteEval &AContexte) {
    const uint32_t max =
        ContexteConseilDe(AContexte).MasterConseil().EnregistrementSession().NbMaxConseils;
    if (max)
        AContraintes.push_back(std::make_unique<TContrainteNbConseilsSimultanes>(AContexte, max));
}

// --- council days per teacher ---

TContrainteNbJoursConseils::TContrainteNbJoursConseils(TContexteEval &AContexte,
                                                       TRessourceEvaluee *ARessource,
                                                       uint32_t ANbJoursMax)
    : TContrainteCousins(AContexte, ARessource, false),
      JoursOccupes(
          ContexteConseilDe(AContexte).MasterConseil().EnregistrementSession().JoursDansSession,
          false),
      NbJoursMax(ANbJoursMax) {}

void TContrainteNbJoursConseils::ContribuerCousinageFixe(const TCousinage &ACousinage) {
    const auto &k = static_cast<const TCousinageConseil &>(ACousinage);
    const int32_t j = k.CoordCousin.Jour;
    // Days are flagged, not counted, so two councils on the same day use up one day. Courses leave
    // the flags untouched.
    if (!k.EstCoursGenant && j >= 0 && size_t(j) < JoursOccupes.size())
        JoursOccupes[size_t(j)] = true;
}

void TContrainteNbJoursConseils::CalculerDiagnostic(const TypeCoordGrille &ACoord,
                                                    TDiagnosticPlace &ADiag) {
    if (Contexte->Domaine.EstVide()) return;
    uint32_t n = uint32_t(std::count(JoursOccupes.begin(), JoursOccupes.end(), true));
    // The place costs a day only if the teacher has no council on it yet. With days 0 and 3
    // occupied and a maximum of 2, day 3 stays at 2 and passes, while day 1 makes 3 and gets the
    // symptom.
    if (ACoord.Jour < 0 || size_t(ACoord.Jour) >= JoursOccupes.size() ||
        !JoursOccupes[size_t(ACoord.Jour)])
        ++n;
    if (n > NbJoursMax)
        ADiag.Ajouter(TypeElementDiagnostic::CreatePourRessource(
            TypeSymptome::DiagConseilNbJoursMaxDepasse, Ressource, Contexte->Domaine));
}

void TMetaContrainteNbJoursConseils::GenererContraintes(TListeContraintes &AContraintes,
                                                        TContexteEval &AContexte) {
    const uint32_t max = ContexteConseilDe(AContexte)
                             .MasterConseil()
                             .EnregistrementSession()
                             .NbMaxConseilParProfesseur;
    if (!max) return;
    for (TRessourceEvaluee *r : AContexte.RessourcesEvaluees()) {
        if (static_cast<TRessourceEvalueeConseil *>(r)->GenreEx() != ProfesseurEx) continue;
        auto c = std::make_unique<TContrainteNbJoursConseils>(AContexte, r, max);
        // Each teacher has a constraint of their own, since the occupied days are personal.
        // Declarer has to be called before the move, which leaves c null.
        c->Declarer();
        AContraintes.push_back(std::move(c));
    }
}

} // namespace EvaluationConseils
