/*
 * Room moves for a tree search: one relation between a course and a room is given another room of
 * the same group, and the relations in its way go back to that group. EnumererPlacements works out
 * the possible rooms and whom each would displace, Poser applies one of them, and both steps of
 * that go through AffecterSalle, which also brings the father course's rooms into line. The
 * group's rooms are collected once at construction and FDomaine limits the weeks looked at
 * throughout. FOptions is shared state: a callback may rewrite it between enumerations. Debut and
 * Fin must bracket the search.
 */
#include "calc/salles/PlaceurOptimSalle.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/EtatModeExclusif.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/grille/InfoGrilleBloc.h"
#include "core/socle/ChaineRessource.h"
#include "data/journal/Tracable.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaines.h"

#include <algorithm>

TAV_RESSOURCE(PlaceurOptimSalle, RS_ModeExclusif,
              "L'optimisation des salles nécessite le mode exclusif")

namespace {

// The candidates sorted once, walked from the first.
class TEnumerateurAffectations : public IEnumerateurPlacements<TypeAffectationSalle> {
public:
    explicit TEnumerateurAffectations(std::vector<TypeAffectationSalle> ACandidats)
        : FCandidats(std::move(ACandidats)) {}
    // FIndice starts at -1, so the first call lands on index 0 and an empty list answers false at
    // once. Current reads FCandidats at FIndice unchecked, so it may be called only after a
    // MoveNext that returned true.
    bool MoveNext() override { return ++FIndice < int32_t(FCandidats.size()); }
    const TypeAffectationSalle &Current() const override { return FCandidats[size_t(FIndice)]; }

private:
    std::vector<TypeAffectationSalle> FCandidats;
    int32_t FIndice = -1;
};

// The rooms under AGroupe in member order, each sub-group replaced by its own rooms; a cycle
// of groups is walked once.
void AjouterSallesDuGroupe(const TBaseViVur &ABase, uint32_t AGroupe, TypeEnsembleCardinal &AVus,
                           TCardinalDynArray &ASalles) {
    // The group is marked before its members are walked, which ends the recursion on a cycle. A
    // sub-group reached by two paths therefore adds its rooms at the first one.
    if (AVus.Contains(AGroupe)) return;
    AVus.Add(AGroupe);
    for (uint32_t lien : ABase.XiRelationSalles->RelationsDuGroupe(AGroupe)) {
        const uint32_t s = ABase.XiRelationSalles->GetExistant(lien).NumeroSalle;
        // More than one occurrence is what makes a record a group here; with 0 or 1 it is a plain
        // room and a leaf of the walk. The contains test keeps a room at its first position when
        // several groups hold it.
        if (ABase.XiSalle->GetExistant(s).NombreDOccurences > 1)
            AjouterSallesDuGroupe(ABase, s, AVus, ASalles);
        else if (!ASalles.contains(s))
            ASalles.append(s);
    }
}

} // namespace

std::unique_ptr<TPlaceurOptimSalle>
TPlaceurOptimSalle::Creer(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                          std::function<bool(uint32_t)> AProtegerRcr,
                          TProcAdapterOptions AAdapterOptions, TypeDomaine ADomaine) {
    if (!BaseEnModeExclusif(ABase))
        throw ENotSupportedException(
            ChargerChaineRessourceTraduite(PlaceurOptimSalle_RS_ModeExclusif));
    // The constructor is private, so std::make_unique could not call it; the new expression is
    // handed straight to its owner.
    return std::unique_ptr<TPlaceurOptimSalle>(new TPlaceurOptimSalle(
        ABase, ADateEffet, AGroupe, std::move(AProtegerRcr), std::move(AAdapterOptions), ADomaine));
}

// FSallesDuGroupe is a snapshot taken here: rooms joining or leaving the group later are not seen
// by the enumeration. FTraceur may stay empty, which Tracer tests before use.
TPlaceurOptimSalle::TPlaceurOptimSalle(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                       uint32_t AGroupe, std::function<bool(uint32_t)> AProtegerRcr,
                                       TProcAdapterOptions AAdapterOptions, TypeDomaine ADomaine)
    : FBase(ABase), FDateEffet(ADateEffet), FGroupe(AGroupe),
      FAdapterOptions(std::move(AAdapterOptions)), FDomaine(ADomaine),
      FServiceBasNiveau(AccesServiceCoursBasNiveau(ABase)),
      FServiceCours(AccesServiceCours(ABase)) {
    FOptions.ProtegerRcr = std::move(AProtegerRcr);
    TypeEnsembleCardinal vus;
    AjouterSallesDuGroupe(ABase, AGroupe, vus, FSallesDuGroupe);
    ABase.TryGetExtension(FTraceur);
}

TPlaceurOptimSalle::~TPlaceurOptimSalle() = default;

bool TPlaceurOptimSalle::EstCoursPlace(const TypeCours &ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

void TPlaceurOptimSalle::Tracer(const QString &ALigne) const {
    if (FTraceur && FTraceur->Actif(-1)) FTraceur->Tracer(ALigne);
}

// The root of the search gives no room (Salle stays 0) and names ARcr as the relation in the way,
// so the relation to place enters the search by the same route as a displaced one.
IReplacementSalle TPlaceurOptimSalle::SituationInitiale(uint32_t ARcr) {
    TypeAffectationSalle p;
    p.RcrsGenantes = {ARcr};
    return std::make_shared<TReplacement<TypeAffectationSalle>>(0, p, 0, false, nullptr, nullptr);
}

// Four holds, each released by its counterpart in Fin. An exit that skips Fin would leave the
// notifications and the compaction suspended for the rest of the program.
void TPlaceurOptimSalle::Debut() {
    SuspendreTachesAutomatiques(1);
    FBase.Publisher().SuspendreNotifications();
    FServiceCours->BloquerCompactage();
    SuspendreCachesGraphiques(true);
}

void TPlaceurOptimSalle::Fin() {
    SuspendreTachesAutomatiques(0);
    FBase.Publisher().ReprendreNotifications();
    FServiceCours->DebloquerCompactage();
    SuspendreCachesGraphiques(false);
}

// The weeks are those common to the course, the relation and FDomaine. A course on weeks 1 to 10
// with a relation on 5 to 20 and FDomaine on 8 to 30 occupies its room on weeks 8 to 10.
TypePlaceEtDuree TPlaceurOptimSalle::PlaceDeRcr(const TypeRelationCoursRessource &ARcr) const {
    const TypeCours &c = FBase.XiCours->GetExistant(ARcr.NumeroCours);
    return TypePlaceEtDuree::Create(FBase.XiCours->GetPlace(ARcr.NumeroCours), c.Duree, c.Periode,
                                    c.DomaineCours * ARcr.DomaineRelation * FDomaine);
}

// Lower sorts first. A room directly in FGroupe with priority 2 gives 2000; a room of priority 3
// in a sub-group of priority 2 gives 2003, just behind it. The two levels stay apart as long as
// priorities inside a sub-group are below 1000.
uint32_t TPlaceurOptimSalle::PrioriteDansGroupe(uint32_t ASalle) const {
    const TXiRelationSalles &rs = *FBase.XiRelationSalles;
    const uint32_t gs = rs.GetGroupeDeSalle(ASalle);
    if (gs != FGroupe) return rs.PrioriteDeSalle(gs) * 1000 + rs.PrioriteDeSalle(ASalle);
    return rs.PrioriteDeSalle(ASalle) * 1000;
}

std::unique_ptr<IEnumerateurPlacements<TypeAffectationSalle>>
TPlaceurOptimSalle::EnumererPlacements(uint32_t ARcr, const TypeEnsembleCardinal &ADejaPlaces,
                                       const TypeAffectationSalle &, TypeProfondeur AProfondeur) {
    // Run before FOptions is read, since the callback may replace ProtegerRcr. What it writes
    // stays in FOptions for the later calls too.
    if (AProfondeur > 0 && FAdapterOptions) FAdapterOptions(AProfondeur, FOptions);
    const uint32_t ppj = FBase.ParametresGrille->GetPlacesParJour();
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    const TypeRelationCoursRessource &e = rcrs.GetExistant(ARcr);
    const TypePlaceEtDuree p = PlaceDeRcr(e);
    const uint32_t a = e.NumeroRessource;
    // A group record stands on its own rooms; a room offers the rooms of its group.
    const uint32_t g = FBase.XiSalle->GetExistant(a).NombreDOccurences > 1
                           ? 0
                           : FBase.XiRelationSalles->GetGroupeDeSalle(a);
    const bool protection = bool(FOptions.ProtegerRcr);
    std::vector<TypeAffectationSalle> candidats;
    for (uint32_t s : FSallesDuGroupe) {
        if (s == a) continue;
        // For a relation on room 12 of group 5, a is 12 and g is 5: the other rooms of 5 pass. For
        // a relation on group 5 itself, a is 5 and its direct rooms pass. Rooms of neighbouring
        // sub-groups are dropped, as AffecterSalle would refuse them.
        const uint32_t gs = FBase.XiRelationSalles->GetGroupeDeSalle(s);
        if (gs != a && gs != g) continue;
        bool refusee = false;
        TypeEnsembleCardinal genants;
        for (uint32_t r :
             rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle, s, FDomaine)) {
            const TypeRelationCoursRessource &rr = rcrs.GetExistant(r);
            // Father courses are skipped because AffecterSalle refuses to move them, so they could
            // not be displaced; their relations are adjusted when a child moves.
            const TypeCours &c = FBase.XiCours->GetExistant(rr.NumeroCours);
            // An unplaced course holds no time: it is in nobody's way.
            if (c.Parente == CoursPere || !EstCoursPlace(c)) continue;
            if (!TypePlaceEtDuree::SontSuperposees(PlaceDeRcr(rr), p, ppj)) continue;
            // One relation that may not move rules out the whole room, whatever else was gathered.
            // Refusing relations already placed keeps the search from undoing its own earlier
            // steps.
            if (ADejaPlaces.Contains(r) || (protection && FOptions.ProtegerRcr(r))) {
                refusee = true;
                break;
            }
            genants.Add(r);
        }
        // A negative depth asks for free rooms, so a room that would displace anyone is dropped.
        if (refusee || (!genants.IsEmpty() && AProfondeur < 0)) continue;
        TypeAffectationSalle cand;
        cand.Salle = s;
        cand.PrioriteSalle = PrioriteDansGroupe(s);
        for (uint32_t r : genants) cand.RcrsGenantes.append(r);
        candidats.push_back(std::move(cand));
    }
    // Equal priorities fall back on the room number, which makes the order total and a search
    // repeatable on the same data.
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const TypeAffectationSalle &A, const TypeAffectationSalle &B) {
                         return A.PrioriteSalle != B.PrioriteSalle
                                    ? A.PrioriteSalle < B.PrioriteSalle
                                    : A.Salle < B.Salle;
                     });
    return std::make_unique<TEnumerateurAffectations>(std::move(candidats));
}

// The strict comparison keeps the first of equals: durations 2, 4, 4 give the second relation. An
// empty list gives 0. Testing meilleure against 0 lets the first relation in even if its course
// has no duration.
uint32_t TPlaceurOptimSalle::ChoisirCours(const TCardinalDynArray &ARcrs) {
    uint32_t meilleure = 0, duree = 0;
    for (uint32_t r : ARcrs) {
        const uint32_t d =
            FBase.XiCours->GetExistant(FBase.XiRelationCoursRessource->GetExistant(r).NumeroCours)
                .Duree;
        if (meilleure == 0 || d > duree) {
            meilleure = r;
            duree = d;
        }
    }
    return meilleure;
}

QString TPlaceurOptimSalle::DescriptionCours(uint32_t ARcr) {
    return QStringLiteral("rcr %1 (crs %2)")
        .arg(ARcr)
        .arg(FBase.XiRelationCoursRessource->GetExistant(ARcr).NumeroCours);
}

QString TPlaceurOptimSalle::DescriptionPlacement(const TypeAffectationSalle &APlacement) {
    // A placement may carry a number that matches no room, as the empty one of PlacementDeDepose
    // can; the name is then left blank rather than asked of GetExistant.
    const QString nom = FBase.XiSalle->Existe(APlacement.Salle)
                            ? FBase.XiSalle->GetExistant(APlacement.Salle).Nom
                            : QString();
    QString r = QStringLiteral("%1 (%2)").arg(nom).arg(APlacement.Salle);
    for (qsizetype i = 0; i < APlacement.RcrsGenantes.size(); ++i)
        r += QStringLiteral("%1 %2").arg(i == 0 ? QStringLiteral(" réaffectant")
                                                : QStringLiteral(","),
                                         DescriptionCours(APlacement.RcrsGenantes[i]));
    return r;
}

// All or nothing: one refusal rolls back every move made here and gives null. On success the
// transaction is returned still open, and the caller must commit it or roll it back. The two
// output values are set to 0 and false on every path.
TPtr<ITransactionBase> TPlaceurOptimSalle::Poser(uint32_t ARcr,
                                                 const TypeAffectationSalle &APlacement,
                                                 uint32_t &AFractionne, bool &AFractionneAPlacer) {
    AFractionne = 0;
    AFractionneAPlacer = false;
    TPtr<ITransactionBase> t = FBase.DebuterTransaction(false);
    try {
        // The displaced relations leave first. Were ARcr moved before them, SalleLibre would still
        // find them in the room and refuse the move.
        for (uint32_t g : APlacement.RcrsGenantes)
            if (!AffecterSalle(g, 0)) {
                t->Rollback();
                return nullptr;
            }
        if (!AffecterSalle(ARcr, APlacement.Salle)) {
            t->Rollback();
            return nullptr;
        }
    } catch (...) {
        // The exception may come after a rollback has already closed the transaction, hence the
        // test.
        if (t->EstOuverte()) t->Rollback();
        throw;
    }
    return t;
}

// Called once the relation already stands on the new room in the base, so its own course turns up
// among the room's relations and must be skipped. A single placed course overlapping in place and
// weeks is enough to refuse.
bool TPlaceurOptimSalle::SalleLibre(const TypeRelationCoursRessource &ARcr) const {
    const uint32_t ppj = FBase.ParametresGrille->GetPlacesParJour();
    const TypePlaceEtDuree p = PlaceDeRcr(ARcr);
    const TypeCours &cours = FBase.XiCours->GetExistant(ARcr.NumeroCours);
    const uint32_t pere = cours.Parente == CoursFils ? cours.NumeroCoursPere : 0;
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    for (uint32_t r : rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle,
                                                          ARcr.NumeroRessource, p.Domaine)) {
        const uint32_t n = rcrs.GetExistant(r).NumeroCours;
        // The father of the course covers it in time and follows its rooms: no rival.
        if (n == ARcr.NumeroCours || n == pere) continue;
        const TypeCours &c = FBase.XiCours->GetExistant(n);
        if (!EstCoursPlace(c)) continue;
        const TypePlaceEtDuree q = TypePlaceEtDuree::Create(FBase.XiCours->GetPlace(n), c.Duree,
                                                            c.Periode, c.DomaineCours);
        if (TypePlaceEtDuree::SontSuperposees(q, p, ppj)) return false;
    }
    return true;
}

// Looks at the siblings over all their weeks, not just FDomaine: the father's relation to the old
// room must survive while another child uses that room at another period.
bool TPlaceurOptimSalle::AutreFilsDansSalle(uint32_t APere, uint32_t ACours,
                                            uint32_t ASalle) const {
    for (uint32_t f : FBase.XiCours->CoursFilsDe(APere))
        if (f != ACours && !FBase.XiRelationCoursRessource
                                ->RelationsDuCoursEtRessource(f, TypeGenreRessource::Salle, ASalle)
                                .isEmpty())
            return true;
    return false;
}

// More relations of the father to the room over the weeks than its children need: one per
// child holding the room at the busiest time (children at the same time in the room each
// need an occurrence of it).
bool TPlaceurOptimSalle::PereEnSurplus(uint32_t APere, uint32_t ASalle) const {
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    const uint32_t ppj = FBase.ParametresGrille->GetPlacesParJour();
    const qsizetype relations = rcrs.RelationsDuCoursEtRessourceSurDomaine(
                                        APere, TypeGenreRessource::Salle, ASalle, FDomaine)
                                    .size();
    std::vector<TypePlaceEtDuree> fils;
    for (uint32_t f : FBase.XiCours->CoursFilsDe(APere)) {
        const TCardinalDynArray r = rcrs.RelationsDuCoursEtRessourceSurDomaine(
            f, TypeGenreRessource::Salle, ASalle, FDomaine);
        for (uint32_t n : r) fils.push_back(PlaceDeRcr(rcrs.GetExistant(n)));
    }
    qsizetype besoin = 0;
    // Each child period counts itself plus those overlapping it. Two children at different hours
    // give a need of 1, so two father relations are one too many; at the same hour the need is 2
    // and both stay. With no child in the room the need is 0.
    for (const TypePlaceEtDuree &a : fils) {
        qsizetype ensemble = 0;
        for (const TypePlaceEtDuree &b : fils)
            ensemble += &a == &b || TypePlaceEtDuree::SontSuperposees(a, b, ppj);
        besoin = std::max(besoin, ensemble);
    }
    return relations > besoin;
}

// Must run after the child's relation is written, because PereEnSurplus counts the child in its
// new room. The father's relation to the old room serves as the model for the new one; without it,
// default values are used.
void TPlaceurOptimSalle::MajPere(uint32_t APere, uint32_t ACours, uint32_t AAncienne,
                                 uint32_t ANouvelle) {
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    TypeRelationCoursRessource pere{};
    const uint32_t fa =
        rcrs.NumeroRelationCoursRessource(APere, TypeGenreRessource::Salle, AAncienne);
    if (fa != 0) {
        pere = rcrs.GetExistant(fa);
        // Another child still in the old room keeps the father's relation there, and the new room
        // is then an addition, not a move.
        if (!AutreFilsDansSalle(APere, ACours, AAncienne)) {
            const uint32_t n[] = {fa};
            FServiceBasNiveau->DoSupprimerRelationCoursRessource(n);
        }
    } else {
        rcrs.ValeursParDefautDe(pere);
        pere.NumeroCours = APere;
        pere.GenreRessource = TypeGenreRessource::Salle;
    }
    const bool deja =
        rcrs.NumeroRelationCoursRessource(APere, TypeGenreRessource::Salle, ANouvelle) != 0;
    if (deja && PereEnSurplus(APere, ANouvelle)) return;
    // The model may be a copy of an existing record, whose number must not be carried into the new
    // one.
    pere.Ident = 0;
    pere.NumeroRessource = ANouvelle;
    const uint32_t cree = FServiceBasNiveau->DoCreerRelationCoursRessource(pere);
    // Whether one more relation is needed is settled by creating it and counting again. If the
    // father holds the room once for a child on Monday and this child comes on Tuesday, the need
    // is 1 against 2 relations, so the new one goes. At the same hour it stays.
    if (deja && PereEnSurplus(APere, ANouvelle)) {
        const uint32_t n[] = {cree};
        FServiceBasNiveau->DoSupprimerRelationCoursRessource(n);
    }
}

// Checks that need no write come first; then the split, the new room, the check that it is free
// and the father, all in one inner transaction. Its commit still depends on the transaction of
// Poser around it.
bool TPlaceurOptimSalle::AffecterSalle(uint32_t ARcr, uint32_t ASalle) {
    const TXiRelationSalles &rs = *FBase.XiRelationSalles;
    TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(ARcr);
    const uint32_t a = r.NumeroRessource;
    const uint32_t ga = rs.GetGroupeDeSalle(a);
    if (ASalle == 0) ASalle = ga;
    if (ASalle == 0 || !FBase.XiSalle->Existe(ASalle)) return false;
    const uint32_t gs = rs.GetGroupeDeSalle(ASalle);
    const bool groupe = FBase.XiSalle->GetExistant(a).NombreDOccurences > 1;
    // With rooms 12 and 13 in group 5, a relation on 12 may go to 5 or 13, and a relation on 5 to
    // 12 or 13. A room in no group (ga is 0) cannot move.
    const bool permis = groupe ? a == gs : ga != 0 && (ga == ASalle || ga == gs);
    if (!permis) return false;
    const uint32_t c = r.NumeroCours;
    const TypeCours cours = FBase.XiCours->GetExistant(c);
    if (cours.Parente == CoursPere) return false;
    const uint32_t pere = cours.Parente == CoursFils ? cours.NumeroCoursPere : 0;

    TPtr<ITransactionBase> t = FBase.DebuterTransaction(false);
    try {
        if (FDomaine != DomainePlein) {
            // The split is tried only if the calendar periods answer exactly FDomaine; a domain
            // cutting through a period makes the move fail.
            bool fractionne = FBase.RequetesDomaines->DomaineDePeriodesCalendrier(
                                  FDomaine, cours.NumeroCalendrier) == FDomaine;
            if (fractionne) {
                uint32_t cree = 0;
                fractionne =
                    FServiceCours->Fractionner(c, FDomaine, cModeAutomatique, cree).EstVide();
            }
            if (!fractionne) {
                Tracer(QStringLiteral("Cours non fractionnable %1").arg(c));
                t->Rollback();
                return false;
            }
            // r was read before the split, which can narrow the weeks of the relation; writing it
            // back unchanged would restore the old weeks.
            r.DomaineRelation = FBase.XiRelationCoursRessource->GetExistant(ARcr).DomaineRelation;
        }
        r.NumeroRessource = ASalle;
        FServiceBasNiveau->DoModifierRelationCoursRessource(ARcr, r);
        // Going back to the group needs no free test. For a room, the relation is written first
        // and the rollback takes it out again if the room proves taken.
        if (ASalle != ga && !SalleLibre(r)) {
            t->Rollback();
            return false;
        }
        if (pere != 0) MajPere(pere, c, a, ASalle);
        t->Commit();
    } catch (...) {
        if (t->EstOuverte()) t->Rollback();
        throw;
    }
    return true;
}
