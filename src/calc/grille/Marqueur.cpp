/*
 * Turns a course and a target position into the shape being moved, and answers questions about how
 * far that shape departs from the course. A marker lives on three pieces of state: the position it
 * is drawn at, the list of selected bands and the list of bands it was picked up from. The
 * factories take a count on the course and the destructor gives it back; in between, the
 * positioning methods replace position and selection together. The comparisons work on
 * PositionSelectionnee(), which joins the two, and read the course's own position afresh each
 * time.
 */
#include "calc/grille/Marqueur.h"

namespace {

// A set has no place for the order or the repeats of the list, so two selections made in a
// different order compare as equal once converted.
TypeEnsembleInteger EnEnsemble(const TypeListeInteger &AListe) {
    const QList<int32_t> items = AListe.Items();
    return TypeEnsembleInteger(std::span<const int32_t>(items));
}

TypeListeInteger EnListe(const TypeEnsembleInteger &AEnsemble) {
    const QList<int32_t> items = AEnsemble.GetItems();
    return TypeListeInteger(std::span<const int32_t>(items));
}

void RetirerToutes(TypeListeInteger &AListe, int32_t AValeur) { AListe.RemoveAll(AValeur); }

} // namespace

// The kind of count depends on Placabilite() at this moment, and the destructor asks again when it
// gives the count back. The two balance only if the course is in the same state at both times.
void TMarqueur::Prendre(TInfoCours *ACours) {
    FInfoCours = ACours;
    if (!ACours) return;
    switch (ACours->Placabilite()) {
    case cInfoCoursPlace: ACours->AddRef(); break;
    case cInfoCoursSpecialeMarqueur: ACours->IncRefMarqueur(1); break;
    default: break;
    }
}

TMarqueur *TMarqueur::CreateDeplacement(TInfoCours *ACours, std::span<const int32_t> ATranchesSupp,
                                        std::span<const int32_t> ATranchesMoins,
                                        bool ASelectionnerRecommandees) {
    TMarqueur *m = new TMarqueur();
    m->Prendre(ACours);
    if (ACours) {
        m->FPositionMarqueur = ACours->Position;
        if (m->EstNonPlaceOuExterne()) {
            m->FTranchesSelectionnees = EnListe(ACours->Position.Tranches);
        } else {
            const TypeMarquesBloc marques{cBlocSelectionne, cBlocSelectionAux, cBlocPermutable,
                                          cBlocPermutableAvecPb, cBlocGenant};
            // Marked blocks may lie on bands outside the course's own position, so the product
            // keeps only the bands found in both.
            m->FTranchesSelectionnees =
                EnListe(ACours->GetPositionMarquee(marques).Tranches * ACours->Position.Tranches);
        }
        // With no marked block the whole course is taken.
        if (m->FTranchesSelectionnees.IsEmpty())
            m->FTranchesSelectionnees = EnListe(ACours->Position.Tranches);
        // The origins are recorded before any band is removed or added, so MonoTranche() tells how
        // the course was picked up and not what is left of it. For a course taken on bands 2 and
        // 3, with 3 left out and 5 added, the origins are 2 and 3, the recommended list is 2 and
        // the marker covers 2 and 5.
        m->FTranchesOrigines = m->FTranchesSelectionnees;
        for (const int32_t t : ATranchesMoins) RetirerToutes(m->FTranchesSelectionnees, t);
        TypeEnsembleInteger tranches = EnEnsemble(m->FTranchesSelectionnees);
        tranches.Add(ATranchesSupp);
        m->FPositionMarqueur.Tranches = tranches;
        m->FTranchesRecommandees = m->FTranchesSelectionnees;
        // The recommended list was copied just above, so it still holds the bands after this
        // clearing. A marker with a single origin keeps its selection, as
        // ToggleTrancheSelectionnee would refuse to give it one later.
        if (!ASelectionnerRecommandees && m->MonoTranche() == -1) m->FTranchesSelectionnees.Clear();
    }
    // The recommended list is tested, not the selection, which may have been emptied on purpose
    // one step earlier. The course stays held even when the marker ends up empty.
    if (!ACours || m->FTranchesRecommandees.IsEmpty()) {
        m->FPositionMarqueur.InitVide();
        m->FTranchesSelectionnees.Clear();
        m->FTranchesOrigines.Clear();
    }
    return m;
}

// The origins stay empty, so MonoTranche() gives -1 and the bands of such a marker can be toggled.
TMarqueur *TMarqueur::CreateMeilleurePlace(const TypePosition &APosition, TInfoCours *ACours) {
    TMarqueur *m = new TMarqueur();
    m->Prendre(ACours);
    m->FPositionMarqueur = APosition;
    m->FTranchesSelectionnees = EnListe(APosition.Tranches);
    m->FTranchesRecommandees.Clear();
    return m;
}

TMarqueur::~TMarqueur() {
    TInfoCours *c = std::exchange(FInfoCours, nullptr);
    if (!c) return;
    switch (c->Placabilite()) {
    case cInfoCoursPlace: c->DecRef(); break;
    case cInfoCoursSpecialeMarqueur:
        // A true result means that the last marker has gone, and the course is then freed here.
        if (c->IncRefMarqueur(-1)) delete c;
        break;
    default: break;
    }
}

void TMarqueur::PositionnerMarqueur(const TypePosition &APosition) {
    // The local list keeps the bands alive: the call below overwrites FTranchesSelectionnees while
    // it still reads the span it was given.
    const QList<int32_t> selection = FTranchesSelectionnees.Items();
    PositionnerMarqueurEtSelection(APosition, selection);
    // A selection of band 2 moved to a position on bands 4 and 5 is filtered down to nothing, and
    // then becomes 4 and 5.
    if (FTranchesSelectionnees.IsEmpty()) FTranchesSelectionnees = EnListe(APosition.Tranches);
}

void TMarqueur::PositionnerMarqueurEtSelection(const TypePosition &APosition,
                                               std::span<const int32_t> ATranchesSelec) {
    FPositionMarqueur = APosition;
    FTranchesSelectionnees = TypeListeInteger(ATranchesSelec);
    // The loop walks the caller's span and not the member, which shrinks as it goes.
    for (const int32_t t : ATranchesSelec)
        if (!APosition.Tranches.Contains(t)) RetirerToutes(FTranchesSelectionnees, t);
}

void TMarqueur::_PositionnerSelection(const TypePosition &APosition, bool AAussiTranchesFixes) {
    _Positionner(APosition, AAussiTranchesFixes ? APosition.Tranches : FPositionMarqueur.Tranches);
}

void TMarqueur::_Positionner(const TypePosition &APositionSelec,
                             const TypeEnsembleInteger &ATranchesFixes) {
    FPositionMarqueur = APositionSelec;
    FPositionMarqueur.Tranches = ATranchesFixes;
    FTranchesSelectionnees = EnListe(APositionSelec.Tranches);
}

void TMarqueur::ToggleTrancheSelectionnee(int32_t ATranche) {
    if (MonoTranche() != -1) return;
    // A negative result means the band was not in the list, so it is added at the end.
    if (FTranchesSelectionnees.RemoveOnce(ATranche) < 0) FTranchesSelectionnees.Append(ATranche);
}

void TMarqueur::ReinitialiserSelection() {
    if (!FInfoCours) {
        FTranchesSelectionnees.Clear();
        return;
    }
    FTranchesSelectionnees = EnListe(FInfoCours->Position.Tranches * FPositionMarqueur.Tranches);
}

TypePosition TMarqueur::PositionSelectionnee() const {
    TypePosition r = FPositionMarqueur;
    r.Tranches = EnEnsemble(FTranchesSelectionnees);
    return r;
}

int32_t TMarqueur::MonoTranche() const {
    return FTranchesOrigines.Count() == 1 ? FTranchesOrigines[0] : -1;
}

// With origins 2 and 3 and a selection of 2 and 5, the result is 5.
TypeListeInteger TMarqueur::TranchesHorsOrigine() const {
    TypeListeInteger r = FTranchesSelectionnees;
    for (const int32_t t : FTranchesOrigines) r.RemoveOnce(t);
    return r;
}

bool TMarqueur::CoincideAvec(const TypePosition &APosition) const {
    return TypePosition::SontEgales(PositionSelectionnee(), APosition);
}

bool TMarqueur::CoursCompte() const {
    if (!FInfoCours) return false;
    const TypePlacabiliteInfoCours p = FInfoCours->Placabilite();
    return p == cInfoCoursPlace || p == cInfoCoursSpecialeMarqueur;
}

// Bands are compared by inclusion, the rest by equality: a course on bands 2 and 3 with only 2
// selected still counts as unchanged.
bool TMarqueur::EstInchange() const {
    if (!CoursCompte()) return false;
    const TypePosition s = PositionSelectionnee();
    const TypePosition &p = FInfoCours->Position;
    return FPositionMarqueur.Duree == p.Duree && s.Plage == p.Plage &&
           s.HoraireDebut == p.HoraireDebut && s.Tranches <= p.Tranches &&
           s.Tranches <= FPositionMarqueur.Tranches && s.Couloirs == p.Couloirs;
}

bool TMarqueur::EstRetaillagePurOuInchange(IInfoGrilleDim &AInfoGrilleDim) const {
    if (!CoursCompte()) return false;
    const TypePosition s = PositionSelectionnee();
    const TypePosition &p = FInfoCours->Position;
    if (s.Plage != p.Plage) return false;
    // One end in time must stay put. A course from 10 to 14 passes as 10 to 16 or as 12 to 14, but
    // 12 to 16 moves both ends and fails.
    if (s.HoraireDebut != p.HoraireDebut && s.HoraireFin() != p.HoraireFin()) return false;
    if (!(s.Tranches <= p.Tranches) || !(s.Tranches <= FPositionMarqueur.Tranches)) return false;
    if (s.Couloirs == p.Couloirs) return true;
    if ((s.Couloirs * p.Couloirs).EstVide()) return false;
    const QList<TypeCouloir> couloirs = AInfoGrilleDim.GetCouloirs();
    // The first lane met in either set decides: the resize keeps that end of the course.
    auto decide = [&](TypeCouloir c, bool &ADecide) {
        const bool dansS = s.Couloirs.Contient(c), dansP = p.Couloirs.Contient(c);
        ADecide = dansS || dansP;
        return dansS && dansP;
    };
    // Take lanes shown as 0 to 3 and a course on 1 and 2. A marker on 1, 2 and 3 passes here,
    // since lane 1 is in both. A marker on 2 alone fails here on lane 1, then passes in the loop
    // from the other end. A marker on 0 and 1 fails both ways: it was shifted, not resized.
    for (qsizetype i = 0; i < couloirs.size(); ++i) {
        bool decide_ = false;
        const bool passe = decide(couloirs.at(i), decide_);
        if (!decide_) continue;
        if (passe) return true;
        break;
    }
    for (qsizetype i = couloirs.size() - 1; i >= 0; --i) {
        bool decide_ = false;
        const bool passe = decide(couloirs.at(i), decide_);
        if (!decide_) continue;
        return passe;
    }
    // Reached only when no displayed lane belongs to either position.
    return false;
}

bool TMarqueur::EstManuel() const {
    return FInfoCours && FInfoCours->Placabilite() == cInfoCoursManuel;
}

bool TMarqueur::EstSimule() const {
    if (!FInfoCours) return false;
    const TypePlacabiliteInfoCours p = FInfoCours->Placabilite();
    return p == cInfoCoursSimulePlace || p == cInfoCoursSimuleNonPlace;
}

// This overlaps with the two tests above: a manual course and a simulated one without a place also
// count as not placed.
bool TMarqueur::EstNonPlace() const {
    if (!FInfoCours) return false;
    const TypePlacabiliteInfoCours p = FInfoCours->Placabilite();
    return p == cInfoCoursNonPlace || p == cInfoCoursManuel || p == cInfoCoursSimuleNonPlace;
}

bool TMarqueur::EstNonPlaceOuExterne() const {
    return EstNonPlace() || (FInfoCours && FInfoCours->Externe() == cExterneMarqueur);
}

void TMarqueur::RestaurerMarquesBlocsSelectionnes() {
    if (!FInfoCours) return;
    // A single-origin marker may since have been moved to another band, where the course has no
    // blocks to find, so its blocks are looked up by origin and not by selection.
    const int32_t mono = MonoTranche();
    for (TInfoBloc *b : FInfoCours->InfosBlocs) {
        const bool deplace =
            mono != -1 ? b->FTranche == mono : FTranchesSelectionnees.Contains(b->FTranche);
        if (deplace) b->Marquer(cBlocSelectionne);
    }
}
