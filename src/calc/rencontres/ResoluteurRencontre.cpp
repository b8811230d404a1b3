/*
 * Tries places on the grid itself and undoes what does not work. The drivers make a root node for
 * a meeting and give it more depth when the bound, rather than a lack of places, stopped the
 * search. A node takes its meeting off the grid, poses it at a candidate place, then has a child
 * node find a new place for each meeting pushed out. Nodes share the grid and the evaluator, so a
 * failed attempt must be undone before the next one. On success the grid keeps the arrangement,
 * and its poses come back as an ordered batch.
 */
#include "calc/rencontres/ResoluteurRencontre.h"

#include "calc/contrats/AccesServices.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/EvaluateurRencontre.h"
#include "calc/rencontres/RaisonsEchecRencontre.h"
#include "calc/resolution/BatchPosesRencontres.h"

#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Smaller values are places in the grid; this one is the place given to a meeting put back in
// failure.
constexpr uint32_t PlaceHorsGrille = TypePlacementRencontre::PlaceSansRencontre;

bool Interrompu(IProgressionResolution *AProgression) {
    return AProgression && AProgression->Interrompu();
}

void Ajouter(TBatchPosesRencontres &ABatch, uint32_t ACours, const TypePlacementRencontre &AP) {
    ABatch.Ajouter(TPose<TypePlacementRencontre>::PourCours(ACours, AP, 0));
}

} // namespace

// --- placements

QString TPlacement::Str() const { return u"%1 place %2"_s.arg(Cours).arg(Place); }

// An imposed meeting and a posed one give the same entry, as just the place and the failure flag
// are carried over.
TypePlacementRencontre TPlacement::ToPlacementBatch() const {
    TypePlacementRencontre p;
    p.Place = Place;
    p.Echec = Etat == EnEchec;
    return p;
}

TPlacementRencontre::TPlacementRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur)
    : FBase(ABase), FEvaluateur(AEvaluateur),
      FService(AccesServiceDeBase<IServiceRencontre>(ABase)) {}

// The old evaluation is dropped because it may describe an earlier grid; the next
// PlacementPossible then computes a new one.
void TPlacementRencontre::InitialiserPourCours(uint32_t ACours) {
    const TypeRencontre &r = FBase.XiRencontre->GetExistant(ACours);
    Cours = ACours;
    Place = r.Place;
    Etat = r.Etat;
    Duree = r.Duree;
    FEvaluation = nullptr;
}

void TPlacementRencontre::Poser() {
    FService->Placer(Cours, Etat, Place, 0, false, TypeOptionsPoseRencontre());
}

void TPlacementRencontre::Deposer() { DeposerCours(Cours); }

// Relies on the state stored in the base, not on this object's fields, so a meeting that is
// unknown or already off the grid is left alone.
void TPlacementRencontre::DeposerCours(uint32_t ACours) {
    const TypeRencontre *r = FBase.XiRencontre->Get(ACours);
    if (r && (r->Etat == Impose || r->Etat == Pose))
        FService->Deposer(ACours, TypeOptionsPoseRencontre());
}

// Place is overwritten even when nothing is found, so a scan that follows has to reset it.
bool TPlacementRencontre::ChercherMeilleurPlacement(uint32_t APremiere, uint32_t ADerniere) {
    Place = FEvaluateur.MeilleurePlaceRencontre(Cours, APremiere, ADerniere, {}, {}, false);
    return Place < PlaceHorsGrille;
}

// One evaluation serves several places, so a scan can pass true while the grid does not move.
// After a change of the grid, pass false. FEvaluation is borrowed from the evaluator and is not
// freed here.
bool TPlacementRencontre::PlacementPossible(bool AReutiliser) {
    if (!AReutiliser || !FEvaluation) {
        TValeursPlaces *v = nullptr;
        TDiagnostics *d = nullptr;
        FEvaluateur.EvaluerRencontre(Cours, false, {}, v, d);
        FEvaluation = v;
    }
    return Place < PlaceHorsGrille && FEvaluation->Possible(1, int32_t(Place));
}

bool TPlacementRencontre::ChercherCoursADeposer(TypeEnsembleCardinal &AListe) {
    AListe.Clear();
    if (Place >= PlaceHorsGrille) return false;
    return TEvaluateurRencontre::RencontresADeposer(FBase, Cours, Place, 0, false, AListe);
}

// --- nodes

TSolution::~TSolution() = default;

// PlacementInitial is kept for the undo. Placement gets just the number, since ChercherSolution
// loads the rest once the meeting is off the grid.
void TSolution::InitialiserPlacements(uint32_t ACours) {
    Placement = CreerPlacement();
    PlacementInitial = CreerPlacement();
    PlacementInitial->InitialiserPourCours(ACours);
    Placement->Cours = ACours;
}

int32_t TSolution::Profondeur() const {
    int32_t n = 0;
    for (const TSolution *s = Pere; s; s = s->Pere) ++n;
    return n;
}

// The flag goes up to the root because the drivers read it there, to tell a search cut by the
// depth from an exhausted one.
void TSolution::MarquerNiveauMaxAtteint() {
    for (TSolution *s = this; s; s = s->Pere) s->NiveauMaxAtteint = true;
}

std::unique_ptr<TSolution> TSolution::CreerFils(uint32_t ACours) {
    std::unique_ptr<TSolution> f = CreerNoeud();
    f->PlaceMin = PlaceMin;
    f->PlaceMax = PlaceMax;
    f->Niveau = Niveau - 1;
    // The allowance drops by one below depths 0, 5, 10 and so on, but not under 1. With 4 at the
    // root, depths 1 to 5 get 3 and depth 6 gets 2.
    f->NombreFilsMax =
        NombreFilsMax > 1 && Profondeur() % 5 == 0 ? NombreFilsMax - 1 : NombreFilsMax;
    f->Pere = this;
    f->InitialiserPlacements(ACours);
    return f;
}

// Climbs to the root, testing each node together with its siblings. If root 5 pushed out 7 and 8,
// the node of 7 may not displace 5, 7 or 8; otherwise meetings could push each other out in turn
// until the depth ran out.
bool TSolution::DeposeCoursDeLaBranche(const TypeEnsembleCardinal &AListe) const {
    for (const TSolution *s = this; s; s = s->Pere) {
        if (!s->Pere) return AListe.Contains(s->PlacementInitial->Cours);
        for (const auto &f : s->Pere->Fils)
            if (AListe.Contains(f->PlacementInitial->Cours)) return true;
    }
    return false;
}

// Proposes the next place to try, with the meetings to displace in AListe, empty for a free place.
// FEtapeRecherche and Place survive between calls, so the scan resumes where it stopped, and
// ChercherSolution can skip places by moving Place.
bool TSolution::ChercherCandidatSuivant(uint32_t APremiere, uint32_t ADerniere,
                                        TypeEnsembleCardinal &AListe) {
    TPlacement &p = *Placement;
    AListe.Clear();
    // AucunePlace turns into the first place, other values go up by one: for 10 to 13 the scan
    // gives 10, 11, 12, 13, and 14 ends it.
    const auto avancer = [&] {
        p.Place = p.Place == TPlacement::AucunePlace ? APremiere : p.Place + 1;
        return p.Place <= ADerniere && p.Place != TPlacement::AucunePlace;
    };
    const auto candidat = [&] {
        MarquerPlaceEssayee(p);
        if (p.Etat == EnEchec || p.Etat == APoser) p.Etat = Pose;
        return true;
    };
    bool premiereEvaluation = true;
    for (;;) {
        switch (FEtapeRecherche) {
        case 0:
            OublierPlacesEssayees();
            if (p.ChercherMeilleurPlacement(APremiere, ADerniere) && p.Place >= APremiere &&
                p.Place <= ADerniere) {
                FEtapeRecherche = 1;
                return candidat();
            }
            // A displaced meeting would get a child of level 0, which cannot search, so
            // displacement is not tried and the failure is put down to the depth.
            if (Niveau == 1) {
                FEtapeRecherche = 5;
                MarquerNiveauMaxAtteint();
            } else {
                FEtapeRecherche = 3;
            }
            break;
        case 1:
            p.Place = TPlacement::AucunePlace;
            FEtapeRecherche = 2;
            break;
        case 2:
            if (!avancer()) {
                FEtapeRecherche = 3;
                break;
            }
            if (!PlaceDejaEssayee(p) && p.PlacementPossible(!premiereEvaluation)) {
                return candidat();
            }
            premiereEvaluation = false;
            break;
        case 3:
            // The best-place search has overwritten Place; the reset makes avancer start again at
            // APremiere.
            p.Place = TPlacement::AucunePlace;
            FEtapeRecherche = 4;
            break;
        case 4:
            if (!avancer()) {
                FEtapeRecherche = 5;
                break;
            }
            // An empty list offers nothing to move. The limit on displaced meetings is waived for
            // a range of one place, as PlacerAmenager asks for, since there is no other place to
            // prefer.
            if (!PlaceDejaEssayee(p) && p.ChercherCoursADeposer(AListe) && !AListe.IsEmpty() &&
                (APremiere == ADerniere || AListe.Count() <= NombreFilsMax))
                return candidat();
            AListe.Clear();
            break;
        default: p.Etat = EnEchec; return false;
        }
    }
}

// With AGarderDepose the node's own meeting stays off the grid, ready for the next candidate; the
// children are restored in both cases, then freed.
void TSolution::RestaurerPlacementsInitiaux(bool AGarderDepose) {
    // The node's meeting leaves first, so that its children can return to its places.
    PlacementInitial->Deposer();
    for (const auto &f : Fils) f->RestaurerPlacementsInitiaux(false);
    Fils.clear();
    if (!AGarderDepose) PlacementInitial->Poser();
}

// Bounds that do not meet the session leave no candidate and give nil. On success Fils is kept,
// because an ancestor whose later child fails needs these nodes to undo the arrangement.
TBatchRencontres TSolution::ChercherSolution(bool AAvecAmenagement,
                                             IProgressionResolution *AProgression,
                                             uint32_t APremiere, uint32_t ADerniere) {
    const uint32_t premiere = std::max(APremiere, PlaceMin);
    const uint32_t derniere = std::min(ADerniere, PlaceMax);
    Fils.clear();
    if (Niveau <= 0) {
        MarquerNiveauMaxAtteint();
        return nullptr;
    }
    if (AProgression) {
        const TSolution *racine = this;
        while (racine->Pere) racine = racine->Pere;
        AProgression->SignalerProfondeur(Profondeur(), racine->Niveau);
    }
    // The meeting leaves first so that it does not block its own places; Placement is then read
    // from the state after the removal.
    PlacementInitial->Deposer();
    Placement->InitialiserPourCours(PlacementInitial->Cours);
    FEtapeRecherche = 0;
    TypeEnsembleCardinal liste;
    TBatchRencontres batch;
    while (!batch && !Interrompu(AProgression) &&
           ChercherCandidatSuivant(premiere, derniere, liste)) {
        if (AProgression) AProgression->Patienter();
        if (DeposeCoursDeLaBranche(liste)) continue;
        bool bon = true;
        TSolution *filsEchoue = nullptr;
        const QList<uint32_t> genants = liste.Items();
        if (!genants.isEmpty()) {
            for (uint32_t c : genants) {
                // The child must be made before its meeting leaves, because it records the
                // placement to restore from the grid.
                Fils.push_back(CreerFils(c));
                Placement->DeposerCours(c);
            }
            // Taking the meetings out may not be enough to open the place, so it is evaluated
            // afresh.
            bon = Placement->PlacementPossible(false);
        }
        if (bon) {
            auto b = std::make_unique<TBatchPosesRencontres>(&FBase, false);
            // The batch holds the displaced meetings, then this pose, then the children's batches.
            // A meeting can appear twice, out and then in, so a replay must keep the order.
            for (uint32_t c : genants) Ajouter(*b, c, TypePlacementRencontre{});
            // Posed before the children search, so that they see the place as taken.
            Placement->Poser();
            Ajouter(*b, Placement->Cours, Placement->ToPlacementBatch());
            for (const auto &f : Fils) {
                TBatchRencontres bf =
                    f->ChercherSolution(AAvecAmenagement, AProgression, 0, TPlacement::AucunePlace);
                if (!bf) {
                    bon = false;
                    filsEchoue = f.get();
                    break;
                }
                for (const TPose<TypePlacementRencontre> &pose : *bf) b->Ajouter(pose);
            }
            if (bon) batch = std::move(b);
        }
        if (!bon) {
            if (filsEchoue) {
                // With an old slot at 12 lasting 3, Place becomes 14 and the scan resumes at 15.
                const TPlacement &initial = *filsEchoue->PlacementInitial;
                const uint32_t p = Placement->Place;
                // The scan goes on after the end of the failed child's old slot.
                Placement->Place = initial.Place + initial.Duree - 1;
                // A candidate that began before the child's slot gives the child a second try in
                // between: candidate 10 and slot 12 give 10 to 11. If it lands on 11 and lasts 3,
                // the scan resumes at 14. The batch is dropped, as the restore below takes the
                // child back.
                if (AAvecAmenagement && p < initial.Place && initial.Place > 0 &&
                    filsEchoue->ChercherSolution(true, AProgression, p, initial.Place - 1))
                    Placement->Place =
                        filsEchoue->Placement->Place + filsEchoue->Placement->Duree - 1;
            }
            RestaurerPlacementsInitiaux(true);
        }
    }
    if (!batch) RestaurerPlacementsInitiaux(false);
    return batch;
}

TSolutionRencontre::TSolutionRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur)
    : TSolution(ABase), FEvaluateur(AEvaluateur) {}

TSolutionRencontre::TSolutionRencontre(TBaseViVur &ABase, TEvaluateurRencontre &AEvaluateur,
                                       uint32_t ARencontre, int32_t ANiveau, int32_t ANombreFilsMax)
    : TSolutionRencontre(ABase, AEvaluateur) {
    const TypeRencontre &r = ABase.XiRencontre->GetExistant(ARencontre);
    const TypeSessionRencontre &s = ABase.XiSessionRencontre->GetExistant(r.NumeroSessionRencontre);
    PlaceMin = s.DebutSession;
    // The last place is included: a start of 40 and a duration of 8 give 40 to 47. A zero duration
    // gives 40 alone, instead of an end before the start.
    PlaceMax = s.Duree ? s.DebutSession + s.Duree - 1 : s.DebutSession;
    Niveau = ANiveau;
    NombreFilsMax = ANombreFilsMax;
    // This calls the virtual CreerPlacement, which resolves here to this class; in the constructor
    // of TSolution it would still be pure.
    InitialiserPlacements(ARencontre);
}

std::unique_ptr<TSolution> TSolutionRencontre::CreerNoeud() const {
    // make_unique cannot reach the private constructor. The bare node has no level, bounds or
    // placements until CreerFils sets them.
    return std::unique_ptr<TSolution>(new TSolutionRencontre(FBase, FEvaluateur));
}

std::unique_ptr<TPlacement> TSolutionRencontre::CreerPlacement() const {
    return std::make_unique<TPlacementRencontre>(FBase, FEvaluateur);
}

bool TSolutionRencontre::PlaceDejaEssayee(const TPlacement &APlacement) const {
    return FPlacesEssayees.contains(APlacement.Place);
}

void TSolutionRencontre::MarquerPlaceEssayee(const TPlacement &APlacement) {
    FPlacesEssayees.insert(APlacement.Place);
}

void TSolutionRencontre::OublierPlacesEssayees() { FPlacesEssayees.clear(); }

// --- drivers

TResoluteur::~TResoluteur() = default;

void TResoluteur::ChercherEchecsInitiaux(IProgressionResolution *AProgression) {
    FEchecs.Clear();
    ChercherEchecsAResoudre(FEchecs);
    if (AProgression) AProgression->Demarrer(FEchecs.Count(), 0);
    for (uint32_t c : FEchecs.Items()) RemettreEnEchec(c, nullptr);
}

void TResoluteur::ResoudreEchecs(int32_t ANombreFilsMax, const TReceveurBatch &AReceveur,
                                 IProgressionResolution *AProgression) {
    if (FEchecs.IsEmpty()) ChercherEchecsInitiaux(AProgression);
    // A session of 5 meetings allows depths 2, 3, 4 and 5. At the last depth no meeting can be put
    // off any more, so each one visited is placed or declared impossible, and the loop ends.
    int32_t niveau = NiveauInitial();
    const int32_t niveauMax = std::max(NiveauInitial(), NiveauMax());
    TypeEnsembleCardinal analyses;
    const auto signaler = [&](int32_t AGenre) {
        if (AProgression) AProgression->SignalerResultat(AGenre);
    };
    while (!Interrompu(AProgression) && !FEchecs.IsEmpty()) {
        // A settled meeting leaves the list and the next one slides into its position, so the
        // position moves on just past meetings kept for the next pass.
        int32_t position = 0;
        while (position < FEchecs.Count() && !Interrompu(AProgression)) {
            const uint32_t c = FEchecs.Items().at(position);
            if (FAnalyseur && !analyses.Contains(c)) {
                analyses.Add(c);
                if (FAnalyseur->LancerAnalyse(c)) {
                    FEchecs.Remove(c);
                    signaler(1);
                    RemettreEnEchec(c, FAnalyseur->GetRaisonEchec(0));
                    continue;
                }
            }
            std::unique_ptr<TSolution> racine = CreerSolution(c, niveau, ANombreFilsMax);
            TBatchRencontres batch =
                racine->ChercherSolution(true, AProgression, 0, TPlacement::AucunePlace);
            // An interrupted search proves nothing, so the meeting stays in FEchecs and gets no
            // reason.
            if (!batch && Interrompu(AProgression)) return;
            if (!batch && racine->NiveauMaxAtteint && niveau < niveauMax) {
                RemettreEnEchec(c, nullptr);
                signaler(2);
                ++position;
                continue;
            }
            FEchecs.Remove(c);
            if (!batch) {
                // Every arrangement was tried, or the depth reached its bound.
                signaler(1);
                const std::unique_ptr<TRaisonEchec> raison = CreerRaisonEchecToutEssaye();
                RemettreEnEchec(c, raison.get());
                continue;
            }
            signaler(0);
            // This success may change what an analysis finds for cousins still in failure, so
            // theirs is run again at the next visit.
            for (uint32_t cousin : ListeCousins(c))
                if (FEchecs.Contains(cousin)) analyses.Remove(cousin);
            if (AReceveur) AReceveur(*batch);
        }
        ++niveau;
        if (AProgression) AProgression->NouvellePasse();
    }
}

// Deepens the search on one place. On nil, ACours stays in FEchecs; a place outside the session
// has no candidate and ends at the first depth.
TBatchRencontres TResoluteur::PlacerAmenager(uint32_t ACours, uint32_t APlace,
                                             int32_t ANombreFilsMax,
                                             IProgressionResolution *AProgression) {
    FEchecs.Assign({ACours});
    int32_t niveau = NiveauInitial() - 1;
    const int32_t niveauMax = std::max(NiveauInitial(), NiveauMax());
    if (FAnalyseur && FAnalyseur->LancerAnalyse(ACours)) return nullptr;
    for (;;) {
        ++niveau;
        if (AProgression) AProgression->NouvellePasse();
        std::unique_ptr<TSolution> racine = CreerSolution(ACours, niveau, ANombreFilsMax);
        TBatchRencontres batch = racine->ChercherSolution(true, AProgression, APlace, APlace);
        if (batch) {
            FEchecs.Remove(ACours);
            return batch;
        }
        // If the depth did not cut the search, a deeper one would go over the same arrangements.
        if (!racine->NiveauMaxAtteint || niveau >= niveauMax || Interrompu(AProgression))
            return nullptr;
    }
}

TResoluteurRencontre::TResoluteurRencontre(TBaseViVur &ABase, uint32_t ANumeroSession)
    : FBase(ABase), FNumeroSession(ANumeroSession),
      FEvaluateur(std::make_unique<TEvaluateurRencontre>(ABase)) {
    FAnalyseur = CreerAnalyseurEchecRencontre(ABase);
}

TResoluteurRencontre::~TResoluteurRencontre() = default;

void TResoluteurRencontre::RemettreEnEchec(uint32_t ACours, const TRaisonEchec *ARaison) {
    AccesServiceDeBase<IServiceRencontre>(FBase)->Placer(ACours, EnEchec, PlaceHorsGrille, 0, false,
                                                         TypeOptionsPoseRencontre());
    // Read after Placer, so that writing the reason back keeps the new placement. Code 0 stands
    // for no reason, and an unchanged code is not written.
    TypeRencontre r = FBase.XiRencontre->GetExistant(ACours);
    uint32_t code = 0;
    if (ARaison) ARaison->EcrireTailleFixe(code);
    if (r.RaisonEchec != code) {
        r.RaisonEchec = code;
        FBase.XiRencontre->Modifier(ACours, r);
    }
}

TCardinalDynArray TResoluteurRencontre::ListeCousins(uint32_t ACours) {
    return TEvaluateurRencontre::CousinsRencontre(FBase, ACours, true);
}

void TResoluteurRencontre::ChercherEchecsAResoudre(TypeEnsembleCardinal &AEchecs) {
    for (uint32_t r : FBase.XiRencontre->RencontresEnEchecExtraitesDeSession(FNumeroSession))
        AEchecs.Add(r);
}

std::unique_ptr<TRaisonEchec> TResoluteurRencontre::CreerRaisonEchecToutEssaye() {
    return std::make_unique<TRaisonEchecRencontreToutEssaye>(FBase);
}

// 20 meetings give 20 and 300 give 64; the drivers raise a result below NiveauInitial.
int32_t TResoluteurRencontre::NiveauMax() const {
    return std::min<int32_t>(int32_t(FBase.XiRencontre->RencontresDeSession(FNumeroSession).size()),
                             NiveauMaxResolution);
}

std::unique_ptr<TSolution> TResoluteurRencontre::CreerSolution(uint32_t ACours, int32_t ANiveau,
                                                               int32_t ANombreFilsMax) {
    return std::make_unique<TSolutionRencontre>(FBase, *FEvaluateur, ACours, ANiveau,
                                                ANombreFilsMax);
}
