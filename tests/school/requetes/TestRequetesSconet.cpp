/*
 * Checks how guardians and pupils obtain an IdPrv, a number valid from 0 to 99999, shifted when
 * 100000 or more is held, or empty. A valid value is kept, a shifted one is brought back if free,
 * and an empty one tries the record's own Ident; when the candidate is taken, numbers are drawn
 * until one is free. The fixture replaces the draw with a scripted list so that results are
 * predictable. A last test covers the classes of a guardian's pupils.
 */
#include "school/requetes/RequetesSconet.h"

#include "school/requetes/ElevesEssai.h"

#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/requetes/RequetesResponsable.h"
#include "school/requetes/RequetesStatutEleve.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr uint32_t Vide = TRequetesSconet::IdPrvVide;

struct TSconetEssai : TElevesEssai {
    TRequetesSconet &Q = *Base->RequetesSconet;
    // Scripted draws, consumed in order through Tire; once they run out, each further draw gives
    // 7.
    std::vector<uint32_t> Tirages;
    size_t Tire = 0;

    void SetUp() override {
        // The override hides the inherited SetUp, so it has to be called explicitly.
        TElevesEssai::SetUp();
        Q.DefinirTirage([this] { return Tire < Tirages.size() ? Tirages[Tire++] : 7u; });
    }
    void TearDown() override {
        // Puts in a draw that captures nothing, so the query object no longer holds a lambda
        // referring to this fixture or to a test's local counter.
        Q.DefinirTirage([] { return 0u; });
    }
    uint32_t Responsable(const QString &ANom, uint32_t AIdPrv) {
        TypeResponsable r;
        // Defaults go in first, otherwise they could overwrite the fields set below.
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.IdPrv = AIdPrv;
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom.toLower());
        return Base->XiResponsable->Creer(r);
    }
    void IdPrvEleve(uint32_t AEleve, uint32_t AIdPrv) {
        // Modifier receives a whole record, so the current one is copied and a single field
        // changed.
        TypeEleve e = *Base->XiEleve->Get(AEleve);
        e.IdPrv = AIdPrv;
        Base->XiEleve->Modifier(AEleve, e);
    }
};
} // namespace

TEST_F(TSconetEssai, Valeurs) {
    // Shifting leaves shifted and empty values alone, while toggling goes both ways: 5 gives
    // 100005 and 100005 gives 5. The way back is a remainder by 100000, so even Vide - 1 lands in
    // the valid range.
    const struct {
        uint32_t id;
        bool valide, vide, decale;
        uint32_t decalee, basculee;
    } cas[] = {
        {0, true, false, false, 100000, 100000},
        {5, true, false, false, 100005, 100005},
        {99999, true, false, false, 199999, 199999},
        {100005, false, false, true, 100005, 5},
        {Vide - 1, false, false, true, Vide - 1, (Vide - 1) % 100000},
        {Vide, false, true, false, Vide, Vide},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TRequetesSconet::EstIdPrvValide(c.id), c.valide) << c.id;
        EXPECT_EQ(TRequetesSconet::EstIdPrvVide(c.id), c.vide) << c.id;
        EXPECT_EQ(TRequetesSconet::EstIdPrvDecale(c.id), c.decale) << c.id;
        EXPECT_EQ(TRequetesSconet::IdPrvDecale(c.id), c.decalee) << c.id;
        EXPECT_EQ(TRequetesSconet::IdPrvBascule(c.id), c.basculee) << c.id;
    }
}

TEST_F(TSconetEssai, IdentifiantDeResponsable) {
    const uint32_t a = Responsable(u"A"_s, 42), b = Responsable(u"B"_s, 100042);
    bool deja = false;
    // His own valid value, whatever another holds.
    EXPECT_EQ(Q.IdPrvDeResponsable(a, deja), 42u);
    EXPECT_TRUE(deja);
    // 100042 brings back 42, held by A: the first free draw.
    Tirages = {42, 100, 101};
    EXPECT_EQ(Q.IdPrvDeResponsable(b, deja), 100u);
    EXPECT_FALSE(deja);
    const uint32_t c = Responsable(u"C"_s, 100050);
    EXPECT_EQ(Q.IdPrvDeResponsable(c, deja), 50u);
    EXPECT_FALSE(deja);

    // A holds 42 but B its shifted form; 50 and 100050 only C.
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(42, a, true));
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(42, b, true));
    EXPECT_TRUE(Q.EstIdPrvLibreResponsable(50, c, true));
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(50, a, true));
    // 100042 held by B: 42 is not free for C either.
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(42, c, false));
    // With true as the last argument a shifted value is refused even if nobody holds it; with
    // false it may be free, but the empty value is refused either way.
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(100060, c, true));
    EXPECT_TRUE(Q.EstIdPrvLibreResponsable(100060, c, false));
    EXPECT_FALSE(Q.EstIdPrvLibreResponsable(Vide, c, false));

    // An empty value takes the Ident when free, else a draw; a missing guardian the empty
    // value, leaving the flag.
    const uint32_t d = Responsable(u"D"_s, Vide);
    Tirages = {};
    Tire = 0;
    EXPECT_EQ(Q.IdPrvDeResponsable(d, deja), d);
    EXPECT_FALSE(deja);
    deja = true;
    EXPECT_EQ(Q.IdPrvDeResponsable(999, deja), Vide);
    EXPECT_TRUE(deja);
}

TEST_F(TSconetEssai, IdentifiantDeEleve) {
    bool deja = false;
    IdPrvEleve(Anne, 42);
    IdPrvEleve(Bruno, 100042);
    IdPrvEleve(Chloe, Vide);
    EXPECT_EQ(Q.IdPrvDeEleve(Anne, deja), 42u);
    EXPECT_TRUE(deja);
    EXPECT_FALSE(Q.EstIdPrvLibreEleve(42, Anne, true));
    EXPECT_FALSE(Q.EstIdPrvLibreEleve(42, Chloe, true));
    IdPrvEleve(David, 60);
    EXPECT_TRUE(Q.EstIdPrvLibreEleve(60, David, true));
    EXPECT_FALSE(Q.EstIdPrvLibreEleve(60, Anne, true));
    // Bruno's 100042 comes back to 42, held by Anne; the first draw repeats it and the second, 9,
    // is free.
    Tirages = {42, 9};
    EXPECT_EQ(Q.IdPrvDeEleve(Bruno, deja), 9u);
    EXPECT_FALSE(deja);
    EXPECT_EQ(Q.IdPrvDeEleve(Chloe, deja), Chloe);
}

// An Ident another holds draws; when no draw is free the value stays empty.
TEST_F(TSconetEssai, Tirages) {
    const uint32_t d = Responsable(u"D"_s, Vide);
    // Gives another guardian the number equal to d's Ident, so d has to draw; the first draw is
    // that same number and is refused.
    Responsable(u"Occupe"_s, d);
    bool deja = true;
    Tirages = {d, 123};
    EXPECT_EQ(Q.IdPrvDeResponsable(d, deja), 123u);
    EXPECT_FALSE(deja);

    int32_t appels = 0;
    Q.DefinirTirage([&] {
        ++appels;
        return 7u;
    });
    IdPrvEleve(Anne, 100007);
    IdPrvEleve(Bruno, 7);
    EXPECT_EQ(Q.IdPrvDeEleve(Anne, deja), Vide);
    // Each draw gives 7, held by Bruno, so the search stops after 100000 tries, as many as there
    // are valid values, instead of looping forever.
    EXPECT_EQ(appels, 100000);
}

TEST_F(TSconetEssai, ClassesDesElevesDeResponsable) {
    const uint32_t martin = Responsable(u"Martin"_s, Vide), seul = Responsable(u"Seul"_s, Vide);
    const auto lier = [&](uint32_t AEleve, uint32_t AResponsable) {
        TypeRelationEleveResponsable r{};
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        Base->XiRelationEleveResponsable->Creer(r);
    };
    lier(Bruno, martin);
    lier(Chloe, martin);
    // The 99 must disappear, as the query replaces the content of the set.
    TypeEnsembleCardinal classes{99};
    Base->RequetesResponsable->ClassesDesElevesDeResponsable(classes, martin);
    EXPECT_EQ(classes, TypeEnsembleCardinal({A, B}));
    Base->RequetesResponsable->ClassesDesElevesDeResponsable(classes, seul);
    // A guardian without pupils gives the set holding 0, not an empty set, so callers cannot test
    // for emptiness.
    EXPECT_EQ(classes, TypeEnsembleCardinal({0u}));
    EXPECT_EQ(&Base->RequetesStatutEleve->Eleves(), Base->XiEleve);
}
