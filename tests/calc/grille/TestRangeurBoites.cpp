#include "calc/grille/RangeurBoites.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Progression.h"
#include "core/systeme/Path.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const TypeDomaine Tous(0b110);

struct TBoiteEssai {
    int32_t place, duree;
    TypeTag tag = 0;
    TypeDomaine domaine = Tous;
};

QList<TypeEnsembleInteger> Ranger(const std::vector<TBoiteEssai> &ABoites, int32_t ALimite = 0,
                                  const TypeCapaciteTag &ACapacite = {}) {
    QList<TypeEnsembleInteger> couloirs{TypeEnsembleInteger{99}};
    auto boite = [&](int32_t I) {
        TypeBoite b = TypeBoite::Create(ABoites[size_t(I)].place, ABoites[size_t(I)].duree,
                                        ABoites[size_t(I)].domaine, I);
        b.TagImpose = ABoites[size_t(I)].tag;
        return b;
    };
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
    EXPECT_EQ(TypeBoite::SontCompatibles(t3, t4), 1);

    const TypeEnsembleInteger aucun;
    EXPECT_TRUE(TypeBoite::EstPrioritaire(a, t3, aucun));                  // smaller place
    EXPECT_TRUE(TypeBoite::EstPrioritaire(t3, a, TypeEnsembleInteger{3})); // saturated tag
    TypeBoite longue = a;
    longue.Duree = 9;
    EXPECT_TRUE(TypeBoite::EstPrioritaire(longue, a, aucun));
    EXPECT_TRUE(TypeBoite::EstPrioritaire(a, a, aucun)); // a full tie answers true
}

TEST(RangeurBoites, Couloirs) {
    struct TCas {
        const char *nom;
        std::vector<TBoiteEssai> boites;
        int32_t limite;
        TCouloirs couloirs;
    };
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
    void Progresser(int32_t APas, int32_t) override { Pas.append(APas); }
    void SetTitre(const QString &) override {}
    int32_t GetValeur() override { return 0; }
    void SetValeur(int32_t) override {}
    void SetSablier(bool) override {}
    QList<int32_t> Pas;
};

} // namespace

TEST(RangeurBoites, ExplorationEtProgression) {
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
    EXPECT_EQ(progression->Pas, (QList<int32_t>{1, 1, 1, 0}));
    EXPECT_TRUE(explore.Step());
    RangerBoites(couloirs, 3, boite, {}, 0, &explore, nullptr, {});
    EXPECT_EQ(couloirs, (TCouloirs{{1, 2}, {0}}));
}

TEST(RangeurBoites, RegrouperParRelation) {
    const std::map<int32_t, int32_t> liens{{0, 3}, {4, 1}, {2, 4}};
    TypeEnsembleInteger isoles{9};
    QList<TypeEnsembleInteger> groupes;
    RegrouperParRelation(
        6,
        [&](int32_t A, int32_t B) {
            const auto l = [&](int32_t X, int32_t Y) {
                return liens.contains(X) && liens.at(X) == Y;
            };
            return l(A, B) || l(B, A);
        },
        isoles, groupes);
    EXPECT_EQ(isoles, TypeEnsembleInteger{5});
    EXPECT_EQ(groupes, (QList<TypeEnsembleInteger>{{0, 3}, {1, 2, 4}}));
}
