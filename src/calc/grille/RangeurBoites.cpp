/*
 * Packs boxes (a place, a duration, a domain and an optional tag) into lanes whose boxes never
 * overlap on a common sub-position. Boxes are sorted once into a fixed priority order, then placed
 * one by one in the best lane already open, or in a new one when none fits. A tag that reaches its
 * lane capacity sends its remaining boxes to the front, and a run that exceeds a capacity or the
 * lane limit gives no lanes at all. An optional TExplorePos steers the choices: Step between two
 * runs makes the next one take another path. A separate function splits numbers into sets
 * connected by a relation.
 */
#include "calc/grille/RangeurBoites.h"

#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/objets/Progression.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"

#include <algorithm>
#include <limits>
#include <vector>

TAV_RESSOURCE(RangeurBoites, RS_DureeNulle, "la durée doit être > 0")
TAV_RESSOURCE(RangeurBoites, RS_Bride, "(bridé)")

// --- TypeBoite ---

TypeBoite TypeBoite::Create(TypePlaceRangeur APlace, TypePlaceRangeur ADuree, TypeDomaine ADomaine,
                            TypeTri ATri) {
    // A duration below 1 is refused, so a box made here covers at least one place. TagImpose is
    // not set here: a caller that wants a tag assigns it afterwards.
    if (ADuree < 1)
        throw EArgumentException(ChargerChaineRessourceTraduite(RangeurBoites_RS_DureeNulle));
    TypeBoite b;
    b.Place = APlace;
    b.Duree = ADuree;
    b.Domaine = ADomaine;
    b.Tri = ATri;
    return b;
}

QString TypeBoite::ToString() const {
    return Format(QStringLiteral("%s Boîte p%d d%d dom %s tag %d"), StrTrace, Place, Duree,
                  Domaine.ToString(), TagImpose);
}

namespace {

// The exclusive end of the box, widened to 64 bits before the addition so that a large place plus
// duration does not overflow.
int64_t Fin(const TypeBoite &ABoite) { return int64_t(ABoite.Place) + ABoite.Duree; }

} // namespace

// Tells whether two boxes can share a lane, as flags. Ends are exclusive: a box at place 0 lasting
// 2 does not overlap one at place 2. Boxes that overlap in place but have no common domain are
// still compatible, unless their tags differ. The same-tag and disjoint flags are set only without
// a conflict.
uint8_t TypeBoite::SontCompatibles(const TypeBoite &A, const TypeBoite &B) {
    const bool chevauchent = A.Place < Fin(B) && B.Place < Fin(A);
    const bool communs = !(A.Domaine * B.Domaine).EstVide();
    uint8_t r = 0;
    if (chevauchent && communs)
        r = cBoitesEnConflit;
    else if (A.TagImpose != 0 && B.TagImpose != 0)
        r = A.TagImpose != B.TagImpose ? cBoitesEnConflit : cBoitesMemeTag;
    if (!(r & cBoitesEnConflit) && !communs) r |= cBoitesDomainesDisjoints;
    return r;
}

// Saturated tags come first, then the earlier place, a tagged box, the longer duration, the
// greater domain mask and the lower Tri. Two fully equal boxes each have priority over the other,
// so this is not a strict order and cannot serve as a std::sort comparison; Avant is the strict
// one.
bool TypeBoite::EstPrioritaire(const TypeBoite &A, const TypeBoite &B,
                               const TypeEnsembleInteger &ASatures) {
    const bool saturesA = ASatures.Contains(A.TagImpose);
    const bool saturesB = ASatures.Contains(B.TagImpose);
    if (saturesA != saturesB) return saturesA;
    if (A.Place != B.Place) return A.Place < B.Place;
    if ((A.TagImpose != 0) != (B.TagImpose != 0)) return A.TagImpose != 0;
    if (A.Duree != B.Duree) return A.Duree > B.Duree;
    if (A.Domaine != B.Domaine) return uint64_t(A.Domaine) > uint64_t(B.Domaine);
    return A.Tri <= B.Tri;
}

// --- TExplorePos ---

void TExplorePos::AddDepth(TypeNum ATotal) {
    // Adds the level of the box just placed, with ATotal alternatives besides the first choice.
    // Once one level is capped, the deeper ones inherit the mark, even when their own total is
    // kept.
    TNodePos n;
    n.Total = ATotal;
    n.EstBride = !FPos.isEmpty() && FPos.last().EstBride;
    // A level with total T has T + 1 choices, and the product over the levels is the number of
    // paths. With FMaxComb at 10, totals 2 and 2 give 9 and are kept; a third level of total 1
    // would give 18, so its total becomes 0 and only its first choice is tried.
    if (FMaxComb != 0) {
        int64_t produit = 1;
        auto multiplier = [&](TypeNum ATotalNiveau) {
            if (ATotalNiveau <= 0) return;
            const int64_t facteur = int64_t(ATotalNiveau) + 1;
            // Saturates at the maximum instead of overflowing, since a wrapped product could fall
            // back under FMaxComb.
            produit = produit > std::numeric_limits<int64_t>::max() / facteur
                          ? std::numeric_limits<int64_t>::max()
                          : produit * facteur;
        };
        for (const TNodePos &p : FPos) multiplier(p.Total);
        multiplier(ATotal);
        if (produit > FMaxComb) {
            n.Total = 0;
            n.EstBride = true;
        }
    }
    FPos.append(n);
}

// Moves to the next path like an odometer: the deepest level advances, and an exhausted one is
// removed so that the level above advances. From 0/1 then 2/2, the second level is dropped and the
// first becomes 1/1. The next arrangement adds the dropped levels again. False means that every
// path has been taken.
bool TExplorePos::Step() {
    while (!FPos.isEmpty()) {
        TNodePos &n = FPos.last();
        if (++n.Current <= n.Total) return true;
        FPos.removeLast();
    }
    return false;
}

QString TExplorePos::ToString() const {
    QString r;
    // One Current/Total pair per level, the capped ones marked, as in "1/2 0/0 (bridé)".
    const QString bride = ChargerChaineRessourceTraduite(RangeurBoites_RS_Bride);
    for (const TNodePos &n : FPos)
        r += Format(QStringLiteral("%d/%d %s"), n.Current, n.Total, n.EstBride ? bride : QString());
    return r;
}

// --- RangerBoites ---

namespace {

// What the lane choice reads of a box, packed apart from its label.
struct TBoiteRangee {
    int64_t Place;
    int64_t Fin;
    uint64_t Domaine;
};

// A lane's boxes, field by field so that the walks read only what they test, with the
// summaries that settle most comparisons without walking them.
struct TCouloir {
    // Half-open: Fin is the first place after the box.
    struct TIntervalle {
        int64_t Place;
        int64_t Fin;
    };
    std::vector<TIntervalle> Intervalles;
    std::vector<uint64_t> Domaines;
    std::vector<int32_t> Numeros;
    // Starting from the opposite extremes lets the first Ajouter set both bounds of the hull.
    int64_t PlaceMin = std::numeric_limits<int64_t>::max();
    int64_t FinMax = std::numeric_limits<int64_t>::min();
    // The bits every box's domain holds: a domain meeting them meets every box's.
    uint64_t DomainesCommuns = ~uint64_t(0);
    // Boxes of two tags never share a lane, so a lane holds at most one tag.
    TypeTag Tag = 0;

    TCouloir(int32_t ANumero, const TBoiteRangee &ABoite, TypeTag ATag, size_t AReserve)
        : Tag(ATag) {
        Intervalles.reserve(AReserve);
        Domaines.reserve(AReserve);
        Numeros.reserve(AReserve);
        Ajouter(ANumero, ABoite);
    }
    // The three arrays run in parallel, one entry per box in order of arrival, so they must grow
    // together and never be sorted alone. Tag is left alone: Rejoindre updates it, because a new
    // tag must also be checked against its capacity.
    void Ajouter(int32_t ANumero, const TBoiteRangee &ABoite) {
        Intervalles.push_back({ABoite.Place, ABoite.Fin});
        Domaines.push_back(ABoite.Domaine);
        Numeros.push_back(ANumero);
        PlaceMin = std::min(PlaceMin, ABoite.Place);
        FinMax = std::max(FinMax, ABoite.Fin);
        DomainesCommuns &= ABoite.Domaine;
    }
    // Whether a box of the lane overlaps [APlace, AFin) on a common sub-position.
    bool EnConflit(int64_t APlace, int64_t AFin, uint64_t ADomaine) const {
        // A box outside the lane's hull cannot overlap anything in it. Inside the hull there may
        // still be gaps, hence the walk.
        if (!(PlaceMin < AFin && APlace < FinMax)) return false;
        // The latest boxes are the likeliest to overlap.
        for (size_t i = Intervalles.size(); i-- > 0;)
            if (Intervalles[i].Place < AFin && APlace < Intervalles[i].Fin &&
                (Domaines[i] & ADomaine))
                return true;
        return false;
    }
    // Whether the domain of a box of the lane misses ADomaine.
    bool AUnDisjoint(uint64_t ADomaine) const {
        // One bit shared with every box settles the question. Failing that proves nothing: domains
        // 01 and 10 have no common bit, yet 11 meets both.
        if (DomainesCommuns & ADomaine) return false;
        // Without a branch per box, which a random outcome would mispredict.
        const size_t n = Domaines.size();
        const uint64_t *d = Domaines.data();
        size_t i = 0;
        // Tests four boxes at a time with the non-short-circuit |, leaving a single branch per
        // group; the loop after it handles the last one to three.
        for (; i + 4 <= n; i += 4) {
            const bool r = !(d[i] & ADomaine) | !(d[i + 1] & ADomaine) | !(d[i + 2] & ADomaine) |
                           !(d[i + 3] & ADomaine);
            if (r) return true;
        }
        bool r = false;
        for (; i < n; ++i) r |= !(d[i] & ADomaine);
        return r;
    }
};

// Whether A is placed before B among boxes whose tags are both saturated or both not: the
// priority rules after the first, and among full ties the greater number, the one that the
// scan of the boxes left in number order keeps.
bool Avant(const TypeBoite &A, int32_t ANumA, const TypeBoite &B, int32_t ANumB) {
    if (A.Place != B.Place) return A.Place < B.Place;
    if ((A.TagImpose != 0) != (B.TagImpose != 0)) return A.TagImpose != 0;
    if (A.Duree != B.Duree) return A.Duree > B.Duree;
    if (A.Domaine != B.Domaine) return uint64_t(A.Domaine) > uint64_t(B.Domaine);
    if (A.Tri != B.Tri) return A.Tri < B.Tri;
    // Of two identical boxes numbered 3 and 5, 5 goes first. A box never precedes itself, which
    // keeps the order strict, as std::sort requires.
    return ANumA > ANumB;
}

// The state of one run. For each box the caller calls ChoisirBoite, then ChoisirCouloir, then
// either Rejoindre, or OuvrirCouloir followed by Saturer. The boxes and the capacity function are
// held by reference and must outlive the object.
class TRangement {
public:
    TRangement(const QList<TypeBoite> &ABoites, const TypeCapaciteTag &ACapacite, TLogger *ALogger)
        : FBoites(ABoites), FCapacite(ACapacite), FLogger(ALogger) {
        const int32_t n = int32_t(ABoites.size());
        FRangees.reserve(size_t(n));
        for (const TypeBoite &b : ABoites)
            FRangees.push_back({b.Place, Fin(b), uint64_t(b.Domaine)});
        // The priority order is fixed but for the saturated tags, which go first: sort once,
        // and keep the boxes of each saturated tag apart in that order.
        FOrdre.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) FOrdre[size_t(i)] = i;
        std::sort(FOrdre.begin(), FOrdre.end(),
                  [&](int32_t A, int32_t B) { return Avant(FBoites[A], A, FBoites[B], B); });
        // Indexed by rank in FOrdre, not by box number; FRangees is indexed by box number.
        FPlacee.assign(size_t(n), false);
    }

    // The next box in priority order, marked as placed.
    int32_t ChoisirBoite() {
        // The list size stands for "no rank found". At least one box must be left, otherwise the
        // search for the first unplaced one would run past the end.
        size_t rang = FOrdre.size();
        // Each list is in ascending rank, so its first unplaced entry is its best, and the lowest
        // rank over the lists wins. If only rank 3 has a saturated tag, it is taken before rank 0.
        for (TSatures &s : FSaturesEnOrdre) {
            while (s.Suivant < s.Rangs.size() && FPlacee[s.Rangs[s.Suivant]]) ++s.Suivant;
            if (s.Suivant < s.Rangs.size()) rang = std::min(rang, s.Rangs[s.Suivant]);
        }
        if (rang == FOrdre.size()) {
            while (FPlacee[FPremier]) ++FPremier;
            rang = FPremier;
        }
        FPlacee[rang] = true;
        return FOrdre[rang];
    }

    // The lane for box ABoite, -1 when none fits; ADisjoints counts the domain-disjoint
    // lanes met.
    int32_t ChoisirCouloir(int32_t ABoite, int32_t ASaut, int32_t &ADisjoints) const {
        const TBoiteRangee &boite = FRangees[size_t(ABoite)];
        const TypeTag tagBoite = FBoites[ABoite].TagImpose;
        const bool reserveSature = FSatures.Contains(cTagReserve);
        ADisjoints = 0;
        int32_t meilleur = -1;
        uint8_t drapeauxMeilleur = 0;
        TypeTag tagMeilleur = 0;
        int64_t remplissageMeilleur = 0;
        for (int32_t c = 0; c < int32_t(FCouloirs.size()); ++c) {
            const TCouloir &couloir = FCouloirs[size_t(c)];
            // Two different non-zero tags never share a lane.
            if (tagBoite != 0 && couloir.Tag != 0 && tagBoite != couloir.Tag) continue;
            // A lane whose tag is saturated is treated as untagged, which opens it to untagged
            // boxes.
            const TypeTag tag = FSatures.Contains(couloir.Tag) ? 0 : couloir.Tag;
            // An untagged box stays out of a lane whose tag is not yet saturated, until the
            // reserve is marked as saturated.
            if (tag != 0 && tagBoite == 0 && !reserveSature) continue;
            if (couloir.EnConflit(boite.Place, boite.Fin, boite.Domaine)) continue;
            // A lane is disjoint as soon as one of its boxes has no sub-position in common with
            // the new box. Its fill stays 0, so two disjoint lanes are never told apart by their
            // end.
            const bool disjoint = couloir.AUnDisjoint(boite.Domaine);
            uint8_t drapeaux = 0;
            if (tagBoite != 0 && couloir.Tag == tagBoite) drapeaux |= cBoitesMemeTag;
            // Without a disjoint box, every box meets the domain and the fill is the lane's end.
            int64_t remplissage = 0;
            if (disjoint) {
                drapeaux |= cBoitesDomainesDisjoints;
                // Counted before the preference test, so the count covers every disjoint lane the
                // box could enter, chosen or not. AddDepth needs that full number.
                ++ADisjoints;
            } else {
                remplissage = std::max<int64_t>(0, couloir.FinMax);
            }
            // The preference is strict, so on a tie the lane opened first is kept.
            if (meilleur >= 0 && !Preferee(drapeaux, tag, remplissage, drapeauxMeilleur,
                                           tagMeilleur, remplissageMeilleur))
                continue;
            // Passes over the first ASaut disjoint lanes. With two of them, skip 0 allows both,
            // skip 1 only the second, and skip 2 neither, leaving an ordinary lane or a new one:
            // three choices for a total of 2.
            if ((drapeaux & cBoitesDomainesDisjoints) && ADisjoints <= ASaut) continue;
            meilleur = c;
            drapeauxMeilleur = drapeaux;
            tagMeilleur = tag;
            remplissageMeilleur = remplissage;
        }
        return meilleur;
    }

    int32_t NombreCouloirs() const { return int32_t(FCouloirs.size()); }
    const TCouloir &Couloir(int32_t ACouloir) const { return FCouloirs[size_t(ACouloir)]; }

    // Does not check the tag's capacity: the caller must call Saturer next. Adding a lane may move
    // the others, so a reference to a lane does not survive this call.
    void OuvrirCouloir(int32_t ABoite) {
        // Room for the lane's share of the boxes, so that it seldom grows.
        FCouloirs.emplace_back(ABoite, FRangees[size_t(ABoite)], FBoites[ABoite].TagImpose,
                               std::min<size_t>(FRangees.size(), 16));
    }

    // False when the box's tag, newly taken by the lane, fails its capacity.
    bool Rejoindre(int32_t ACouloir, int32_t ABoite) {
        TCouloir &couloir = FCouloirs[size_t(ACouloir)];
        couloir.Ajouter(ABoite, FRangees[size_t(ABoite)]);
        // In a lane already tagged, the box has the same tag or none, so the number of lanes per
        // tag does not change.
        if (couloir.Tag != 0) return true;
        couloir.Tag = FBoites[ABoite].TagImpose;
        return Saturer(couloir.Tag);
    }

    // False when the tag now has more lanes than its capacity.
    bool Saturer(TypeTag ATag) {
        if (ATag == 0) return true;
        // Without a capacity function, each tag is allowed one lane.
        const int32_t capacite = FCapacite ? FCapacite(ATag) : 1;
        // The lane just opened or tagged is already in the count. With capacity 2, the first lane
        // leaves 1, the second leaves 0 and saturates the tag, and a third gives -1 and fails the
        // run.
        const int64_t place =
            int64_t(capacite) - std::ranges::count(FCouloirs, ATag, &TCouloir::Tag);
        if (place < 0) {
            if (FLogger)
                Tracer(Format(QStringLiteral("       (tag %d sur-saturé, échec !!!)"), ATag));
            return false;
        }
        if (place == 0) {
            AjouterSature(ATag);
            if (FLogger) Tracer(Format(QStringLiteral("       (tag %d saturé)"), ATag));
        }
        return true;
    }

    void AjouterSature(TypeTag ATag) {
        // A tag already saturated keeps its list and its position in it.
        if (!FSatures.Add(ATag)) return;
        TSatures s;
        // Walking by rank yields an ascending list, which ChoisirBoite relies on. When no
        // remaining box has the tag, only FSatures changes.
        for (size_t rang = 0; rang < FOrdre.size(); ++rang)
            if (!FPlacee[rang] && FBoites[FOrdre[rang]].TagImpose == ATag) s.Rangs.push_back(rang);
        if (!s.Rangs.empty()) FSaturesEnOrdre.push_back(std::move(s));
    }

    QList<TypeEnsembleInteger> Resultat() const {
        QList<TypeEnsembleInteger> r;
        r.reserve(qsizetype(FCouloirs.size()));
        for (const TCouloir &c : FCouloirs)
            r.append(TypeEnsembleInteger(std::span<const int32_t>(c.Numeros)));
        return r;
    }

    void Tracer(const QString &ATexte) const {
        if (FLogger) FLogger->adln(ATexte);
    }

    const QList<TypeBoite> &FBoites;
    const TypeCapaciteTag &FCapacite;
    TLogger *FLogger;

private:
    // The boxes left of one saturated tag, by their rank in the priority order.
    struct TSatures {
        std::vector<size_t> Rangs;
        size_t Suivant = 0;
    };

    static bool Preferee(uint8_t ADrapeaux, TypeTag ATag, int64_t ARemplissage, uint8_t ADrapeauxM,
                         TypeTag ATagM, int64_t ARemplissageM) {
        // Same tag weighs most, then a disjoint domain, then a lane that is untagged or saturated,
        // and last the later end: of two ordinary lanes ending at 9 and 12, the one ending at 12
        // is taken.
        for (const uint8_t f : {cBoitesMemeTag, cBoitesDomainesDisjoints}) {
            const bool a = ADrapeaux & f;
            const bool b = ADrapeauxM & f;
            if (a != b) return a;
        }
        if ((ATag == 0) != (ATagM == 0)) return ATag == 0;
        return ARemplissage > ARemplissageM;
    }

    std::vector<TBoiteRangee> FRangees;
    std::vector<TCouloir> FCouloirs;
    TypeEnsembleInteger FSatures;
    std::vector<int32_t> FOrdre;
    std::vector<bool> FPlacee;
    // Only moves forward, like Suivant, so finding the next box costs one pass over the ranks for
    // the whole run.
    size_t FPremier = 0;
    std::vector<TSatures> FSaturesEnOrdre;
};

} // namespace

void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite, const TypeCapaciteTag &ACapacite,
                  int32_t ALimiteCouloirs, TExplorePos *AExplore, IProgressable *AProgression,
                  const QString &ATrace) {
    QList<TypeBoite> boites;
    // A negative ANombre counts as no boxes and gives an empty result.
    boites.reserve(std::max(ANombre, 0));
    for (int32_t i = 0; i < ANombre; ++i) boites.append(ABoite(i));
    TRangement r(boites, ACapacite, ATrace.isEmpty() ? nullptr : TrouverLogger(ATrace));
    int32_t restantes = int32_t(boites.size());
    // Restarts at the first level while keeping the recorded path. The same skips lead to the same
    // boxes and lanes, so the known levels replay identically.
    if (AExplore) AExplore->InitLevel();
    r.Tracer(QStringLiteral("----- début rangement -----"));

    bool echec = false;
    while (restantes > 0 && !echec) {
        int32_t saut = 0;
        if (AExplore) {
            AExplore->NextLevel();
            // A level not yet recorded starts with skip 0, the preferred choice.
            saut = AExplore->KnownLevel() ? AExplore->CurrentNum() : 0;
        }
        const int32_t b = r.ChoisirBoite();
        --restantes;
        int32_t disjoints = 0;
        const int32_t couloir = r.ChoisirCouloir(b, saut, disjoints);
        // Must follow ChoisirCouloir, which supplies the number of alternatives for the new level.
        if (AExplore && !AExplore->KnownLevel()) AExplore->AddDepth(disjoints);
        if (r.FLogger) {
            if (AExplore)
                r.Tracer(Format(QStringLiteral("Ranger %d: %s (level %d skip %d sur %d disjoints)"),
                                b, boites[b].ToString(), AExplore->Niveau(), saut, disjoints));
            else
                r.Tracer(Format(QStringLiteral("Ranger %d: %s (%d disjoints)"), b,
                                boites[b].ToString(), disjoints));
        }
        if (couloir < 0) {
            const int32_t nouveau = r.NombreCouloirs();
            // Zero or less means no limit. With a limit of 3, the reserve is saturated just before
            // the third lane opens, so untagged boxes may then join lanes of unsaturated tags;
            // needing a fourth lane fails the run.
            if (ALimiteCouloirs > 0) {
                if (nouveau >= ALimiteCouloirs) {
                    echec = true;
                    break;
                }
                if (nouveau == ALimiteCouloirs - 1) r.AjouterSature(cTagReserve);
            }
            r.OuvrirCouloir(b);
            if (r.FLogger)
                r.Tracer(Format(QStringLiteral("       -> nouveau couloir %d"), nouveau));
            echec = !r.Saturer(boites[b].TagImpose);
        } else {
            if (r.FLogger) {
                // Sorts a copy, because the lane's own numbers must stay aligned with its
                // intervals and domains.
                std::vector<int32_t> numeros = r.Couloir(couloir).Numeros;
                std::ranges::sort(numeros);
                QStringList liste;
                for (const int32_t autre : numeros) liste.append(QString::number(autre));
                r.Tracer(Format(QStringLiteral("       -> couloir %d (où déjà %d boîtes: %s)"),
                                couloir, int32_t(numeros.size()), liste.join(u',')));
            }
            echec = !r.Rejoindre(couloir, b);
        }
        if (AProgression) AProgression->Progresser(1, 0);
    }
    if (AProgression) AProgression->Progresser(restantes, 0);
    // A failure leaves no partial arrangement: the caller gets an empty list even if some boxes
    // had found a lane.
    ACouloirs = echec ? QList<TypeEnsembleInteger>() : r.Resultat();
}

void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite) {
    // No lane limit and one lane per tag. It can still fail: two boxes of the same tag that
    // overlap on a common sub-position need two lanes, and the result is then empty.
    RangerBoites(ACouloirs, ANombre, ABoite, {}, 0, nullptr, nullptr, {});
}

// Finds the connected sets of the relation, which must be symmetric since each pair is tested in
// one direction only. A number related to no other goes to AIsoles.
void RegrouperParRelation(int32_t ANombre, const std::function<bool(int32_t, int32_t)> &ARelation,
                          TypeEnsembleInteger &AIsoles, QList<TypeEnsembleInteger> &AGroupes) {
    QList<QList<int32_t>> groupes;
    for (int32_t i = 0; i < ANombre; ++i) {
        bool place = false;
        // Joins only the first group that matches, so linked groups can remain apart. If 2 is
        // related to both 0 and 1, this pass gives {0, 2} and {1}, which the merging below unites.
        for (QList<int32_t> &g : groupes)
            if (std::ranges::any_of(g, [&](int32_t M) { return ARelation(i, M); })) {
                g.append(i);
                place = true;
                break;
            }
        if (!place) groupes.append(QList<int32_t>{i});
    }
    bool fusion = true;
    // Repeats until a pass merges nothing, because a group that has grown may now touch one it was
    // compared with earlier. Each merge removes a group, so the loop ends.
    while (fusion) {
        fusion = false;
        // The size is signed: with no groups the bound is -1 and the loop does not run.
        for (qsizetype a = 0; a < groupes.size() - 1; ++a) {
            qsizetype b = a + 1;
            while (b < groupes.size()) {
                const bool lies = std::ranges::any_of(groupes[a], [&](int32_t X) {
                    return std::ranges::any_of(groupes[b],
                                               [&](int32_t Y) { return ARelation(X, Y); });
                });
                if (lies) {
                    groupes[a].append(groupes[b]);
                    // The last group fills the gap and b does not advance, so the moved group is
                    // compared too. The order of the groups may therefore change.
                    groupes[b] = groupes.last();
                    groupes.removeLast();
                    fusion = true;
                } else {
                    ++b;
                }
            }
        }
    }
    AIsoles = {};
    AGroupes = {};
    for (const QList<int32_t> &g : groupes) {
        if (g.size() == 1)
            AIsoles.Add(g[0]);
        else
            AGroupes.append(TypeEnsembleInteger(std::span<const int32_t>(g)));
    }
}
