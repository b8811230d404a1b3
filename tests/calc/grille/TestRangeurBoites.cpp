/*
 * Checks the arrangement of boxes into lanes: which boxes can share a lane, which box is placed
 * next, and which lane it joins. Small cases fix the expected lanes for overlaps, domains, tags
 * and a limit on lanes; others check the exploration of alternative arrangements and the grouping
 * by relation. The last test compares the arranger with a plain, slower one written here, on
 * random boxes. Both must give the same lanes, progress steps and exploration state, so a change
 * to the placing rules has to be made in both.
 */
#include "calc/grille/RangeurBoites.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Progression.h"
#include "core/systeme/Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Shares a bit with 0b10 and with 0b100 but none with 0b1000, which the cases below use as the
// disjoint domain.
const TypeDomaine Tous(0b110);

struct TBoiteEssai {
    int32_t place, duree;
    // Zero means that no tag is imposed on the box.
    TypeTag tag = 0;
    TypeDomaine domaine = Tous;
};

QList<TypeEnsembleInteger> Ranger(const std::vector<TBoiteEssai> &ABoites, int32_t ALimite = 0,
                                  const TypeCapaciteTag &ACapacite = {}) {
    // Starts with a lane that no arrangement can contain, so a result that kept earlier content
    // would be noticed.
    QList<TypeEnsembleInteger> couloirs{TypeEnsembleInteger{99}};
    auto boite = [&](int32_t I) {
        TypeBoite b = TypeBoite::Create(ABoites[size_t(I)].place, ABoites[size_t(I)].duree,
                                        ABoites[size_t(I)].domaine, I);
        b.TagImpose = ABoites[size_t(I)].tag;
        return b;
    };
    // Without limit or capacity the short overload is called, so both forms are exercised. A limit
    // of 0 means no limit.
    if (ALimite == 0 && !ACapacite)
        RangerBoites(couloirs, int32_t(ABoites.size()), boite);
    else
        RangerBoites(couloirs, int32_t(ABoites.size()), boite, ACapacite, ALimite, nullptr, nullptr,
                     {});
    return couloirs;
}

using TCouloirs = QList<TypeEnsembleInteger>;

} // namespace

TEST(RangeurBoites, BoitesEtCompatibilites) {
    EXPECT_THROW(TypeBoite::Create(0, 0, Tous, 0), EArgumentException);
    try {
        TypeBoite::Create(0, -1, Tous, 0);
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), u"la durée doit être > 0"_s);
    }
    TypeBoite b = TypeBoite::Create(3, 2, TypeDomaine(0b10), 0);
    b.StrTrace = u"x"_s;
    b.TagImpose = 4;
    EXPECT_TRUE(b.ToString().startsWith(u"x Boîte p3 d2 dom "_s));
    EXPECT_TRUE(b.ToString().endsWith(u" tag 4"_s));

    // The result combines flags: 1 for a conflict, 2 for the same tag, 4 for disjoint domains. Box
    // a covers places 0 to 4, so a box at 5 gives 0 and a box at 4 gives 1; with a domain that
    // shares nothing with a's, the same overlap gives 4.
    const TypeBoite a = TypeBoite::Create(0, 5, Tous, 0);
    EXPECT_EQ(TypeBoite::SontCompatibles(a, TypeBoite::Create(5, 5, Tous, 0)), 0);
    EXPECT_EQ(TypeBoite::SontCompatibles(a, TypeBoite::Create(4, 5, Tous, 0)), 1);
    EXPECT_EQ(TypeBoite::SontCompatibles(a, TypeBoite::Create(4, 5, TypeDomaine(0b1000), 0)), 4);
    // An end past 2^31 does not wrap the conflict away.
    EXPECT_EQ(TypeBoite::SontCompatibles(TypeBoite::Create(2147483640, 100, Tous, 0),
                                         TypeBoite::Create(2147483645, 1, Tous, 0)),
              1);
    TypeBoite t3 = TypeBoite::Create(20, 1, Tous, 0);
    t3.TagImpose = 3;
    TypeBoite t3b = t3;
    t3b.Place = 40;
    TypeBoite t4 = t3b;
    t4.TagImpose = 4;
    EXPECT_EQ(TypeBoite::SontCompatibles(t3, t3b), 2);
    // Places 20 and 40 are far apart, yet different imposed tags still conflict: a lane carries
    // one tag at most.
    EXPECT_EQ(TypeBoite::SontCompatibles(t3, t4), 1);

    const TypeEnsembleInteger aucun;
    EXPECT_TRUE(TypeBoite::EstPrioritaire(a, t3, aucun));                  // smaller place
    EXPECT_TRUE(TypeBoite::EstPrioritaire(t3, a, TypeEnsembleInteger{3})); // saturated tag
    TypeBoite longue = a;
    longue.Duree = 9;
    EXPECT_TRUE(TypeBoite::EstPrioritaire(longue, a, aucun));
    // Because a tie answers true in both directions, this is not a strict ordering and must not be
    // handed to std::sort as it stands.
    EXPECT_TRUE(TypeBoite::EstPrioritaire(a, a, aucun)); // a full tie answers true
}

TEST(RangeurBoites, Couloirs) {
    struct TCas {
        const char *nom;
        std::vector<TBoiteEssai> boites;
        int32_t limite;
        TCouloirs couloirs;
    };
    // In the second case box 2 covers 0 to 5 and box 0 covers 0 to 4. Box 2 goes first as the
    // longer and box 0 needs a second lane; box 1 starts at 5, still inside box 2, so it follows
    // box 0. With no capacity function a tag may hold one lane, so two overlapping boxes of tag 3
    // fail. An empty list is the answer to a failure, here and when the limit is exceeded.
    const TCas cas[] = {
        {"fin exclue", {{0, 5}, {5, 5}}, 0, {{0, 1}}},
        {"chevauchement", {{0, 5}, {5, 6}, {0, 6}}, 0, {{2}, {0, 1}}}, // the longer first
        {"domaines disjoints", {{0, 5}, {0, 5, 0, TypeDomaine(0b1000)}}, 0, {{0, 1}}},
        {"tags 3 et 4 éloignés", {{0, 2, 3}, {10, 2, 4}}, 0, {{0}, {1}}},
        {"tag 3 sur-saturé", {{0, 2, 3}, {10, 2, 4}, {0, 2, 3}}, 0, {}},
        {"tag 3 à la suite", {{0, 2, 3}, {10, 2, 4}, {20, 2, 3}}, 0, {{0, 2}, {1}}},
        {"troisième couloir", {{0, 2}, {0, 2}, {0, 2}}, 2, {}},
    };
    for (const TCas &c : cas) EXPECT_EQ(Ranger(c.boites, c.limite), c.couloirs) << c.nom;

    // Tag 3 takes two lanes, so that it is not saturated by the first. An untagged box may join
    // a tagged lane only once the reserved tag is saturated, by the lane before the limit.
    const TypeCapaciteTag deux = [](TypeTag) { return 2; };
    const std::vector<TBoiteEssai> boites{{0, 2, 3}, {0, 9}, {5, 2}};
    // Box 2 starts at 5, after box 0 has ended at 2, but that lane is tagged, so box 2 opens a
    // third. With a limit of 2, opening the second lane saturates the reserved tag and box 2 joins
    // box 0.
    EXPECT_EQ(Ranger(boites, 0, deux), (TCouloirs{{0}, {1}, {2}}));
    EXPECT_EQ(Ranger(boites, 2, deux), (TCouloirs{{0, 2}, {1}}));
    EXPECT_EQ(Ranger({{0, 2, 3}, {0, 2, 3}}, 0, deux), (TCouloirs{{0}, {1}}));
    EXPECT_TRUE(Ranger({}).isEmpty());
}

namespace {

class TProgressionEssai : public TObjetInterfacable, public IProgressable {
    TAV_INTERFACES(TProgressionEssai, TObjetInterfacable, IProgressable)
public:
    TProgressionEssai() : TObjetInterfacable(true) {}
    void InitialiserProgression(int32_t) override {}
    // Keeps the steps alone; the order and number of these calls are part of what is compared.
    void Progresser(int32_t APas, int32_t) override { Pas.append(APas); }
    void SetTitre(const QString &) override {}
    int32_t GetValeur() override { return 0; }
    void SetValeur(int32_t) override {}
    void SetSablier(bool) override {}
    QList<int32_t> Pas;
};

} // namespace

TEST(RangeurBoites, ExplorationEtProgression) {
    // Each depth of 1 offers two choices, so two levels make 4 combinations. A third would make 8,
    // over the 5 allowed, and is clamped to a single choice.
    TExplorePos e(5);
    e.AddDepth(1);
    e.AddDepth(1);
    e.AddDepth(1);
    ASSERT_EQ(e.Niveaux().size(), 3);
    EXPECT_EQ(e.Niveaux()[2].Total, 0);
    EXPECT_TRUE(e.Niveaux()[2].EstBride);
    EXPECT_EQ(e.ToString(), u"0/1 0/1 0/0 (bridé)"_s);
    // A level after a clamped one is clamped too.
    e.AddDepth(0);
    EXPECT_TRUE(e.Niveaux()[3].EstBride);

    TExplorePos o;
    o.AddDepth(1);
    o.AddDepth(0);
    // Advances the deepest level that still has a choice and drops those below it, since they
    // depended on the old choice. The last level was 0/0, so it goes and the first becomes 1/1.
    // The next call finds nothing left to advance.
    EXPECT_TRUE(o.Step());
    EXPECT_EQ(o.ToString(), u"1/1 "_s);
    EXPECT_FALSE(o.Step());
    EXPECT_FALSE(o.KnownLevel());
    EXPECT_EQ(o.CurrentNum(), 0);

    // Two disjoint lanes for the third box: the second run skips the first of them.
    const std::vector<TBoiteEssai> boites{{0, 5, 0, TypeDomaine(0b10)},
                                          {0, 5, 0, TypeDomaine(0b100)},
                                          {0, 5, 0, TypeDomaine(0b1000)}};
    auto boite = [&](int32_t I) {
        return TypeBoite::Create(boites[size_t(I)].place, boites[size_t(I)].duree,
                                 boites[size_t(I)].domaine, I);
    };
    TExplorePos explore;
    const TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
    TCouloirs couloirs;
    RangerBoites(couloirs, 3, boite, {}, 0, &explore, progression.get(), {});
    EXPECT_EQ(couloirs, (TCouloirs{{0, 1, 2}}));
    // One step for each box placed, then the number of boxes left, which is 0 on success.
    EXPECT_EQ(progression->Pas, (QList<int32_t>{1, 1, 1, 0}));
    // Must come between the two runs: it moves the last choice on. Box 0, placed last, then skips
    // the lane of boxes 1 and 2, which its disjoint domain let it join the first time, and opens
    // its own.
    EXPECT_TRUE(explore.Step());
    RangerBoites(couloirs, 3, boite, {}, 0, &explore, nullptr, {});
    EXPECT_EQ(couloirs, (TCouloirs{{1, 2}, {0}}));
}

TEST(RangeurBoites, RegrouperParRelation) {
    const std::map<int32_t, int32_t> liens{{0, 3}, {4, 1}, {2, 4}};
    // The old content 9 must disappear from the result.
    TypeEnsembleInteger isoles{9};
    QList<TypeEnsembleInteger> groupes;
    RegrouperParRelation(
        6,
        [&](int32_t A, int32_t B) {
            const auto l = [&](int32_t X, int32_t Y) {
                return liens.contains(X) && liens.at(X) == Y;
            };
            // The links are stored one way, so both directions are tried. Groups follow chains: 1
            // and 2 have no link of their own but both touch 4, and box 5 touches nothing.
            return l(A, B) || l(B, A);
        },
        isoles, groupes);
    EXPECT_EQ(isoles, TypeEnsembleInteger{5});
    EXPECT_EQ(groupes, (QList<TypeEnsembleInteger>{{0, 3}, {1, 2, 4}}));
}

namespace {

// The arranger as first written, walking every box of every lane and scanning the boxes left
// for each choice: the reference that the indexed one must match.
QList<TypeEnsembleInteger> RangerReference(const QList<TypeBoite> &ABoites,
                                           const TypeCapaciteTag &ACapacite, int32_t ALimite,
                                           TExplorePos *AExplore, QList<int32_t> &APas) {
    QList<int32_t> restantes;
    for (int32_t i = 0; i < ABoites.size(); ++i) restantes.append(i);
    QList<TypeEnsembleInteger> couloirs;
    // Runs parallel to couloirs: entry c is the tag of lane c, or 0. Both lists must grow
    // together.
    QList<TypeTag> tags;
    TypeEnsembleInteger satures;
    // To be called once the lane's tag is in the list, because that lane is counted. With a
    // capacity of 1, the first lane leaves 0 places and saturates the tag; a second leaves -1 and
    // the answer false stops the arrangement.
    auto saturer = [&](TypeTag ATag) {
        if (ATag == 0) return true;
        const int64_t place =
            int64_t(ACapacite ? ACapacite(ATag) : 1) - std::count(tags.cbegin(), tags.cend(), ATag);
        if (place == 0) satures.Add(ATag);
        return place >= 0;
    };
    // Computed on 64 bits so that a place near the top of the 32-bit range does not wrap.
    auto fin = [](const TypeBoite &B) { return int64_t(B.Place) + B.Duree; };
    auto preferee = [](uint8_t ADrapeaux, TypeTag ATag, int64_t ARemplissage, uint8_t ADrapeauxM,
                       TypeTag ATagM, int64_t ARemplissageM) {
        // The order of the criteria matters: a shared tag comes before disjoint domains, then an
        // untagged lane before a tagged one, then the greater fill. The last comparison is strict,
        // so the earlier lane wins a tie.
        for (const uint8_t f : {cBoitesMemeTag, cBoitesDomainesDisjoints}) {
            const bool a = ADrapeaux & f;
            const bool b = ADrapeauxM & f;
            if (a != b) return a;
        }
        if ((ATag == 0) != (ATagM == 0)) return ATag == 0;
        return ARemplissage > ARemplissageM;
    };
    if (AExplore) AExplore->InitLevel();
    bool echec = false;
    while (!restantes.isEmpty() && !echec) {
        int32_t saut = 0;
        if (AExplore) {
            // One level for each box, in the order of placing. A known level says how many
            // disjoint lanes to skip; a new one skips none.
            AExplore->NextLevel();
            saut = AExplore->KnownLevel() ? AExplore->CurrentNum() : 0;
        }
        qsizetype choisie = 0;
        // As a tie answers true, the later of two equal boxes is chosen.
        for (qsizetype i = 1; i < restantes.size(); ++i)
            if (TypeBoite::EstPrioritaire(ABoites[restantes[i]], ABoites[restantes[choisie]],
                                          satures))
                choisie = i;
        const int32_t b = restantes.takeAt(choisie);
        const TypeBoite &boite = ABoites[b];
        int32_t disjoints = 0;
        int32_t meilleur = -1;
        uint8_t drapeauxM = 0;
        TypeTag tagM = 0;
        int64_t remplissageM = 0;
        for (int32_t c = 0; c < couloirs.size(); ++c) {
            uint8_t drapeaux = 0;
            TypeTag tag = 0;
            for (const int32_t autre : couloirs[c]) {
                const uint8_t f = TypeBoite::SontCompatibles(boite, ABoites[autre]);
                if (f & cBoitesEnConflit) {
                    // A conflict with one box rules out the whole lane, so the flags gathered so
                    // far no longer matter.
                    drapeaux = cBoitesEnConflit;
                    break;
                }
                drapeaux |= f;
                if (tag == 0) tag = ABoites[autre].TagImpose;
            }
            // No further lane can take a saturated tag, so there is no reason left to keep its
            // lane apart and it is treated as untagged.
            if (satures.Contains(tag)) tag = 0;
            if (tag != 0 && boite.TagImpose == 0 && !satures.Contains(cTagReserve))
                drapeaux |= cBoitesEnConflit;
            if (drapeaux & cBoitesEnConflit) continue;
            int64_t remplissage = 0;
            // Counted before either test below can reject the lane, so that the depth recorded
            // later covers each disjoint lane free of conflict.
            if (drapeaux & cBoitesDomainesDisjoints)
                ++disjoints;
            else
                for (const int32_t autre : couloirs[c])
                    if (!(ABoites[autre].Domaine * boite.Domaine).EstVide())
                        remplissage = std::max(remplissage, fin(ABoites[autre]));
            if (meilleur >= 0 &&
                !preferee(drapeaux, tag, remplissage, drapeauxM, tagM, remplissageM))
                continue;
            // With a skip of 0 the first disjoint lane has number 1 and passes; with a skip of 1
            // it is passed over and the second may be taken. A skipped lane does not become the
            // best, so later lanes are not compared with it.
            if ((drapeaux & cBoitesDomainesDisjoints) && disjoints <= saut) continue;
            meilleur = c;
            drapeauxM = drapeaux;
            tagM = tag;
            remplissageM = remplissage;
        }
        // Recorded only the first time this level is met. A depth of n allows skips from 0 to n,
        // the last of which refuses each disjoint lane.
        if (AExplore && !AExplore->KnownLevel()) AExplore->AddDepth(disjoints);
        if (meilleur < 0) {
            const int32_t nouveau = int32_t(couloirs.size());
            if (ALimite > 0) {
                // Leaves before the progress step, so the box just taken is neither reported as
                // placed nor counted among those left.
                if (nouveau >= ALimite) {
                    echec = true;
                    break;
                }
                if (nouveau == ALimite - 1) satures.Add(cTagReserve);
            }
            couloirs.append(TypeEnsembleInteger{b});
            tags.append(boite.TagImpose);
            // Must follow the append above, as saturer counts the new lane.
            echec = !saturer(boite.TagImpose);
        } else {
            couloirs[meilleur].Add(b);
            // An untagged lane takes the tag of the first tagged box that joins it, and from then
            // on uses up one place of that tag's capacity. This too can fail.
            if (tags[meilleur] == 0) {
                tags[meilleur] = boite.TagImpose;
                echec = !saturer(boite.TagImpose);
            }
        }
        APas.append(1);
    }
    APas.append(int32_t(restantes.size()));
    return echec ? QList<TypeEnsembleInteger>() : couloirs;
}

} // namespace

TEST(RangeurBoites, CommeLaReferenceSurDesBoitesAuHasard) {
    // The seed is fixed so that a failure can be replayed with the same build. The standard leaves
    // the distribution's algorithm and the order of evaluating arguments open, so another compiler
    // or library may draw other boxes.
    std::mt19937 aleatoire(87);
    auto tirer = [&](int32_t A, int32_t B) {
        return std::uniform_int_distribution<int32_t>(A, B)(aleatoire);
    };
    for (int32_t essai = 0; essai < 400; ++essai) {
        // Few sub-positions, few places and few tags, so that disjoint domains, ties, shared
        // tags, saturations and failures all occur.
        const int32_t nombre = tirer(0, 40);
        const int32_t bits = tirer(1, 5);
        QList<TypeBoite> boites;
        for (int32_t i = 0; i < nombre; ++i) {
            TypeBoite b =
                TypeBoite::Create(tirer(-3, 12), tirer(1, 5),
                                  TypeDomaine(uint64_t(tirer(0, (1 << bits) - 1))), tirer(0, 3));
            b.TagImpose = tirer(0, 9) < 6 ? 0 : tirer(-1, 3);
            boites.append(b);
        }
        const int32_t limite = tirer(0, 2) == 0 ? tirer(1, 8) : 0;
        const int32_t capaciteTag = tirer(0, 3);
        const TypeCapaciteTag capacite;
        // Odd tags get one lane more than even ones: with 2 drawn, tag 3 may take three lanes and
        // tag 2 two. A draw of 0 selects the empty function instead.
        const TypeCapaciteTag capacites = [&](TypeTag ATag) { return capaciteTag + (ATag & 1); };
        const TypeCapaciteTag &choix = capaciteTag == 0 ? capacite : capacites;
        const std::string cas = "essai " + std::to_string(essai);

        TExplorePos explore(tirer(0, 1) * 64);
        // A copy, so that both arrangers start from the same state and then advance separately.
        TExplorePos exploreReference = explore;
        const bool explorer = tirer(0, 1) == 1;
        for (int32_t tour = 0; tour < 6; ++tour) {
            QList<int32_t> pasReference;
            const QList<TypeEnsembleInteger> attendus = RangerReference(
                boites, choix, limite, explorer ? &exploreReference : nullptr, pasReference);
            const TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
            QList<TypeEnsembleInteger> couloirs{TypeEnsembleInteger{99}};
            RangerBoites(couloirs, nombre, [&](int32_t I) { return boites[I]; }, choix, limite,
                         explorer ? &explore : nullptr, progression.get(), {});
            ASSERT_EQ(couloirs, attendus) << cas << " tour " << tour;
            ASSERT_EQ(progression->Pas, pasReference) << cas;
            // Without exploration another round would only repeat the same arrangement.
            if (!explorer) break;
            ASSERT_EQ(explore.ToString(), exploreReference.ToString()) << cas;
            const bool suite = explore.Step();
            // Both explorations must step once a round, or the next comparison would set different
            // arrangements side by side. The macro evaluates its argument a single time, so the
            // call here is the reference's only step.
            ASSERT_EQ(suite, exploreReference.Step());
            if (!suite) break;
        }
    }
}
