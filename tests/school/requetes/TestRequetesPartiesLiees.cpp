/*
 * Checks which parts of a class are linked, by a shared pupil or a declared link, and the cliques
 * of mutually linked parts built from that. Answers go through two caches, one for annual
 * questions and one for a single effective date at a time, each with pair answers, a set per part
 * and cliques per day. Records created directly by the helpers do not refresh these caches, so a
 * test invalidates before it expects a new link to show. The later tests follow the caches through
 * invalidation, a cancelled transaction and the trace.
 */
#include "school/requetes/RequetesPartiesLiees.h"

#include "core/diagnostics/Logger.h"
#include "core/systeme/Path.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cliques/CacheCliquesClasses.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/requetes/CachePartiesLiees.h"
#include "school/requetes/ElevesEssai.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// The runtime options as they were, whatever a test sets.
struct TOptionsGardees {
    // Copied when the guard is built and written back by its destructor. As a fixture member it
    // also restores the global options when an ASSERT ends a test early, so no setting leaks into
    // the next test.
    TypeOptionsDizudo::TypeEvaluateur Evaluateur = OptionsDizudo.evaluateur;
    ~TOptionsGardees() { OptionsDizudo.evaluateur = Evaluateur; }
};

// Over the pupils' small school (three weeks from Monday 3 September 2018), a class 5C cut
// into halves H1, H2 and options X, Y, whose pupils make each half share pupils with each
// option: Paul in H1 and X, Rose in H1 and Y, Sam in H2 and X, Tom in H2 and Y (Tom only
// in week 3).
struct TPartiesLieesEssai : TElevesEssai {
    TRequetesPartiesLiees &Q = *Base->RequetesPartiesLiees;
    TOptionsGardees Options;
    uint32_t C = 0, H1 = 0, H2 = 0, X = 0, Y = 0;
    uint32_t Paul = 0, Rose = 0, Sam = 0, Tom = 0;
    const TDateTime Semaine3 = J(2018, 9, 17);

    void SetUp() override {
        TElevesEssai::SetUp();
        C = Base->CreerClasse(u"5C"_s);
        // Two separate partitions of the same class: a pupil has one part in each, so H1 and H2
        // share nobody, nor do X and Y, while each half can meet each option.
        const uint32_t moities = CreerPartition(C, GAPDedoublement);
        const uint32_t options = CreerPartition(C, GAPDedoublement);
        H1 = CreerPartie(C, moities, u"H1"_s);
        H2 = CreerPartie(C, moities, u"H2"_s);
        X = CreerPartie(C, options, u"X"_s);
        Y = CreerPartie(C, options, u"Y"_s);
        Paul = Eleve(u"Paul"_s, {H1, X}, Debut);
        Rose = Eleve(u"Rose"_s, {H1, Y}, Debut);
        Sam = Eleve(u"Sam"_s, {H2, X}, Debut);
        Tom = Eleve(u"Tom"_s, {H2, Y}, Semaine3);
        // Comes last, once the parts and pupils exist, so that each test starts from caches with
        // nothing computed before the school was complete.
        Q.ToutInvalider();
    }
    // The pupil gets the class and each part over the same period, from ADebut to the end of the
    // year, so one start date decides when the parts begin to share him.
    uint32_t Eleve(const QString &ANom, std::initializer_list<uint32_t> AParties,
                   TDateTime ADebut) {
        const uint32_t e = Base->CreerEleve(ANom);
        Lier(e, Classe, C, ADebut, Fin);
        for (const uint32_t p : AParties) Lier(e, PartieDivision, p, ADebut, Fin);
        return e;
    }
    // Stores the pair as given and invalidates nothing: an answer already cached stays as it was
    // until the caller invalidates the class.
    uint32_t Lien(uint32_t APartie1, uint32_t APartie2) {
        return Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, APartie1, APartie2, false});
    }
    // A simple course placed on APlace, with the given parts.
    uint32_t Cours(uint32_t APlace, std::initializer_list<uint32_t> AParties,
                   TypeEtatCours AEtat = Pose, TypeParenteCours AParente = CoursSimple) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Place = APlace;
        c.Etat = AEtat;
        c.Parente = AParente;
        const uint32_t n = Base->XiCours->Creer(c);
        for (const uint32_t p : AParties) {
            TypeRelationCoursRessource r;
            Base->XiRelationCoursRessource->ValeursParDefautDe(r);
            r.NumeroCours = n;
            r.GenreRessource = PartieDivision;
            r.NumeroRessource = p;
            // The part is linked for the full domain, so no week restriction of the link can hide
            // it from the presence tests.
            r.DomaineRelation = DomainePlein;
            Base->XiRelationCoursRessource->Creer(r);
        }
        return n;
    }
    TypeEnsembleCardinal Liees(uint32_t APartie,
                               const TypeDateEffet &ADate = TypeDateEffet::MakeAnnuel) {
        return Q.PartiesLieesDePartie(ADate, APartie);
    }
    // Cliques as sorted sets, in a stable order for comparison.
    static QList<TCardinalDynArray> Triees(QList<TCardinalDynArray> ACliques) {
        // The inner sort has to come first: the outer one compares cliques element by element, so
        // its order would depend on how each clique happened to be listed. The argument is taken
        // by value, so the caller's list is not reordered.
        for (TCardinalDynArray &c : ACliques) std::sort(c.begin(), c.end());
        std::sort(ACliques.begin(), ACliques.end());
        return ACliques;
    }
    QList<TCardinalDynArray> Cliques(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AJour,
                                     const TypeDateEffet &ADate = TypeDateEffet::MakeAnnuel) {
        return Triees(Q.CliquesDeRessource(AGenre, ANumero, AJour, ADate));
    }
};

// Both periods end before Tom arrives on 17 September, so neither of them links H2 and Y.
const TypeDateEffet Semaine1 = TypeDateEffet::MakeEntre(J(2018, 9, 3), J(2018, 9, 7));
const TypeDateEffet Semaine2 = TypeDateEffet::MakeEntre(J(2018, 9, 10), J(2018, 9, 14));

} // namespace

TEST_F(TPartiesLieesEssai, LieesParElevesPendantLaDateEffet) {
    struct Cas {
        const char *nom;
        TypeDateEffet date;
        uint32_t p, q;
        bool liees;
    };
    // Tom is the one pupil in both H2 and Y, so that pair follows his dates: linked over the year
    // and from week 3, not linked in week 1.
    const Cas cas[] = {
        {"annuel", TypeDateEffet::MakeAnnuel, H2, Y, true},
        {"Tom pas encore là", Semaine1, H2, Y, false},
        {"Tom là", TypeDateEffet::MakeApres(Semaine3, false), H2, Y, true},
        {"dans l'autre sens", TypeDateEffet::MakeApres(Semaine3, false), Y, H2, true},
        {"même partition", TypeDateEffet::MakeAnnuel, H1, H2, false},
        {"ignoré", TypeDateEffet::MakeIgnore, H1, X, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Q.SontLieesParEleves(c.date, c.p, c.q), c.liees);
        // The cached answer is the same.
        EXPECT_EQ(Q.SontLieesParEleves(c.date, c.p, c.q), c.liees);
        // The set kept per part must agree with the answer for the pair, which is found by another
        // route through the caches.
        EXPECT_EQ(Liees(c.p, c.date).Contains(c.q), c.liees);
    }
    EXPECT_EQ(Liees(H1), (TypeEnsembleCardinal{X, Y}));
    // In week 1 H2 has only Sam, who is in X; Y would come from Tom.
    EXPECT_EQ(Liees(H2, Semaine1), (TypeEnsembleCardinal{X}));
}

// A declared link joins its parts both ways, with no pupil in common.
TEST_F(TPartiesLieesEssai, LienDeclareDansLesDeuxSens) {
    // This class has no pupil, so whatever link is found can come only from the declared one.
    const uint32_t c2 = Base->CreerClasse(u"5D"_s);
    const uint32_t partition = CreerPartition(c2, GAPDedoublement);
    const uint32_t a = CreerPartie(c2, partition, u"a"_s);
    const uint32_t b = CreerPartie(c2, partition, u"b"_s);
    const uint32_t isolee = CreerPartie(c2, partition, u"c"_s);
    Lien(a, b);
    Q.InvaliderClasse(c2);
    EXPECT_EQ(Liees(a), (TypeEnsembleCardinal{b}));
    EXPECT_EQ(Liees(b), (TypeEnsembleCardinal{a}));
    EXPECT_TRUE(Liees(isolee).IsEmpty());
    // The clique enumeration sees one edge, whichever way it was stored.
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    // a and b form one clique of two, and the part without any link still appears, as a clique of
    // its own.
    EXPECT_EQ(Cliques(Classe, c2, 0), (QList<TCardinalDynArray>{{a, b}, {isolee}}));
}

TEST_F(TPartiesLieesEssai, UneClePourLesDeuxOrdres) {
    // The smaller number takes the high 32 bits and the larger one the low bits. The widening to
    // 64 bits must precede the shift, as a 32-bit value cannot be shifted by 32.
    EXPECT_EQ(TCachePartiesLiees::ClePaire(3, 9), (uint64_t(3) << 32) | 9);
    EXPECT_EQ(TCachePartiesLiees::ClePaire(9, 3), TCachePartiesLiees::ClePaire(3, 9));
    for (const TypeDateEffet &d : {TypeDateEffet::MakeAnnuel, Semaine1}) {
        EXPECT_TRUE(Q.SontLieesParEleves(d, H1, X));
        EXPECT_TRUE(Q.SontLieesParEleves(d, X, H1));
        EXPECT_FALSE(Q.SontLieesParEleves(d, H1, H2));
        EXPECT_FALSE(Q.SontLieesParEleves(d, H2, H1));
    }
    // Four questions were put to each cache, but each holds one linked and one unlinked key: the
    // reversed questions found the same key.
    for (const TCachePartiesLiees *cache : {&Q.CacheAnnuel(), &Q.CacheDateEffet()}) {
        EXPECT_EQ(cache->PairesLiees, (QSet<uint64_t>{TCachePartiesLiees::ClePaire(H1, X)}));
        EXPECT_EQ(cache->PairesNonLiees, (QSet<uint64_t>{TCachePartiesLiees::ClePaire(H1, H2)}));
    }
}

// {0} is kept for a part without linked part: a link created without invalidation is not
// seen, which shows that nothing was computed again.
TEST_F(TPartiesLieesEssai, EnsembleVideMemorise) {
    const uint32_t z = CreerPartie(C, Base->XiPartieDeClasse->GetNumeroPartition(H1), u"Z"_s);
    EXPECT_TRUE(Liees(z).IsEmpty());
    // The stored {0} marks a set computed and found empty, while an empty stored set means not
    // computed yet. The 0 stays inside the cache: the answer above is empty. std::as_const selects
    // the read-only access, so that looking does not alter the container.
    EXPECT_EQ(std::as_const(Q.CacheAnnuel().PartiesParPartie)[z], TypeEnsembleCardinal{0});
    Lien(z, X);
    EXPECT_TRUE(Liees(z).IsEmpty());
    Q.InvaliderClasse(C);
    EXPECT_EQ(Liees(z), (TypeEnsembleCardinal{X}));
}

// A part created after the last invalidation lies past the per-part array: it grows.
TEST_F(TPartiesLieesEssai, PartieCreeeApresInvalidation) {
    Q.InvaliderClasse(0);
    // The valid indexes stop at taille - 1, so the first part whose number reaches taille is
    // outside the array.
    const qsizetype taille = Q.CacheAnnuel().PartiesParPartie.size();
    uint32_t nouvelle = 0;
    // Part numbers are handed out by the base, so parts are created until one is large enough;
    // each name uses the previous number to stay distinct.
    while (nouvelle < uint32_t(taille))
        nouvelle = CreerPartie(C, Base->XiPartieDeClasse->GetNumeroPartition(X),
                               u"N"_s + QString::number(nouvelle));
    Lien(X, nouvelle);
    EXPECT_EQ(Liees(nouvelle), (TypeEnsembleCardinal{X}));
    // The size must exceed the number, not just equal it, because the part's number is the index.
    EXPECT_GT(Q.CacheAnnuel().PartiesParPartie.size(), qsizetype(nouvelle));
}

TEST_F(TPartiesLieesEssai, DatesEffetSuccessives) {
    EXPECT_TRUE(Q.SontLieesParEleves(Semaine1, H1, X));
    EXPECT_EQ(Liees(H1, Semaine1), (TypeEnsembleCardinal{X, Y}));
    EXPECT_TRUE(Q.DateEffetStockee().MemesDates(Semaine1));
    // Kept to show that the annual questions below add nothing to the dated cache; the ASSERT
    // makes sure there is something to lose.
    const qsizetype paires = Q.CacheDateEffet().PairesLiees.size();
    ASSERT_GT(paires, 0);
    // An annual request leaves the dated cache alone.
    EXPECT_TRUE(Q.SontLieesParEleves(TypeDateEffet::MakeAnnuel, H2, Y));
    EXPECT_EQ(Liees(H2), (TypeEnsembleCardinal{X, Y}));
    EXPECT_TRUE(Q.DateEffetStockee().MemesDates(Semaine1));
    EXPECT_EQ(Q.CacheDateEffet().PairesLiees.size(), paires);
    // The entry computed for week 1 is still there, as no other dated question has come between.
    EXPECT_FALSE(std::as_const(Q.CacheDateEffet().PartiesParPartie)[H1].IsEmpty());
    // Another dated one empties it first.
    EXPECT_FALSE(Q.SontLieesParEleves(Semaine2, H2, Y));
    EXPECT_TRUE(Q.DateEffetStockee().MemesDates(Semaine2));
    EXPECT_EQ(Q.CacheDateEffet().PairesLiees, QSet<uint64_t>{});
    EXPECT_EQ(Q.CacheDateEffet().PairesNonLiees,
              (QSet<uint64_t>{TCachePartiesLiees::ClePaire(H2, Y)}));
    // Empty and not {0}: the entry is back to not computed, which differs from a part known to
    // have no link.
    EXPECT_TRUE(std::as_const(Q.CacheDateEffet().PartiesParPartie)[H1].IsEmpty());
}

// The switches are read at each call: without the caches nothing is kept.
TEST_F(TPartiesLieesEssai, SansCache) {
    // An empty set of switches turns off both the pair answers and the sets per part; the answers
    // must still be right, computed each time.
    OptionsDizudo.evaluateur.avec_cache_parties_liees = {};
    EXPECT_TRUE(Q.SontLieesParEleves(TypeDateEffet::MakeAnnuel, H1, X));
    EXPECT_EQ(Liees(H1), (TypeEnsembleCardinal{X, Y}));
    EXPECT_TRUE(Q.CacheAnnuel().PairesLiees.isEmpty());
    EXPECT_TRUE(std::as_const(Q.CacheAnnuel().PartiesParPartie)[H1].IsEmpty());
    OptionsDizudo.evaluateur.avec_cache_parties_liees = {cCacheArbre};
    EXPECT_TRUE(Q.SontLieesParEleves(TypeDateEffet::MakeAnnuel, H1, X));
    // Just one pair: the same question asked while the switch was off left nothing behind.
    EXPECT_EQ(Q.CacheAnnuel().PairesLiees.size(), 1);
}

TEST_F(TPartiesLieesEssai, PartiesPresentesLeJour) {
    // Places 0 to 9 are Monday's, 10 to 19 Tuesday's.
    Cours(2, {H1});
    // Ten places a day: place 11 falls on day 1, at its second place, and brings both of its
    // parts.
    Cours(11, {X, H2});
    // This course and the next two are there to be ignored: one failed, one is a parent course,
    // one has no place. They alone use Y, so Y must not show up on any day.
    Cours(12, {Y}, EnEchec);
    Cours(13, {Y}, Pose, CoursPere);
    Cours(TXiCours::PlaceAucune, {Y}, Impose);
    Cours(15, {H1}, Impose);
    EXPECT_EQ(Q.PartiesPresentesLeJour(0, PartieDivision), (TypeEnsembleCardinal{H1}));
    // H1 comes from the course at place 15, whose state Impose counts as placed just like Pose.
    EXPECT_EQ(Q.PartiesPresentesLeJour(1, PartieDivision), (TypeEnsembleCardinal{H1, H2, X}));
    EXPECT_TRUE(Q.PartiesPresentesLeJour(2, PartieDivision).IsEmpty());
    EXPECT_TRUE(Q.PartiesPresentesLeJour(1, Salle).IsEmpty());
}

TEST_F(TPartiesLieesEssai, CliquesSelonLaStrategie) {
    // Monday: H1 and X only.
    Cours(1, {H1});
    Cours(3, {X});
    // Each half is linked to each option, but H1 not to H2 nor X to Y. No three parts are mutually
    // linked, so the four links are the four cliques.
    const QList<TCardinalDynArray> toutes{{H1, X}, {H1, Y}, {H2, X}, {H2, Y}};
    struct Cas {
        const char *nom;
        TypeStrategieCliques strategie;
        TypeGenreRessource genre;
        uint32_t numero;
        QList<TCardinalDynArray> cliques;
    };
    const Cas cas[] = {
        {"exactes, classe", cCliquesExactes, Classe, C, toutes},
        // A part's cliques are its class's.
        {"exactes, partie", cCliquesExactes, PartieDivision, Y, toutes},
        {"par jour, classe", cCliquesParJour, Classe, C, {{H1, X}}},
        // The part joins the parts placed that day.
        {"par jour, partie", cCliquesParJour, PartieDivision, Y, {{H1, X}, {H1, Y}}},
        {"par jour, partie placée", cCliquesParJour, PartieDivision, X, {{H1, X}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        OptionsDizudo.evaluateur.strategie_cliques = c.strategie;
        // Cliques cached under the previous strategy would otherwise answer for this one.
        Q.ToutInvalider();
        EXPECT_EQ(Cliques(c.genre, c.numero, 0), c.cliques);
        // Cached: the same again, and the same for the day value standing for no day.
        EXPECT_EQ(Cliques(c.genre, c.numero, 0), c.cliques);
        EXPECT_EQ(Cliques(c.genre, c.numero, TRequetesPartiesLiees::TousLesJours), c.cliques);
        // Asked first for no day, day 0's cache is filled with day 0's parts all the same.
        Q.ToutInvalider();
        EXPECT_EQ(Cliques(c.genre, c.numero, TRequetesPartiesLiees::TousLesJours), c.cliques);
        EXPECT_EQ(Cliques(c.genre, c.numero, 0), c.cliques);
    }
    // Tom comes in week 3: at an effective date before it, H2 and Y share no pupil.
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    // Same graph without the link between H2 and Y, so three cliques are left; H2 keeps the one it
    // shares with X.
    EXPECT_EQ(Cliques(Classe, C, 0, Semaine1),
              (QList<TCardinalDynArray>{{H1, X}, {H1, Y}, {H2, X}}));
}

TEST_F(TPartiesLieesEssai, CliquesRefusees) {
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    // Turns the outcome into text: the exception's message, or a marker when nothing is thrown, so
    // that a failed comparison shows which of the two happened.
    const auto message = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        try {
            Q.CliquesDeRessource(AGenre, ANumero, 0, TypeDateEffet::MakeAnnuel);
        } catch (const EArgumentException &e) {
            return e.Message();
        }
        return u"(aucune exception)"_s;
    };
    EXPECT_EQ(message(Salle, salle), u"Ressource élèves attendue"_s);
    // The school's own parameter wins over the strategy: cliques are refused even though exact
    // ones are asked for.
    Base->ParametresCalculateur->SetCliquesDesactivees(true);
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    EXPECT_EQ(message(Classe, C), u"Code interdit en mode cCliquesIgnorer"_s);
    Base->ParametresCalculateur->SetCliquesDesactivees(false);
    EXPECT_EQ(Cliques(Classe, C, 0).size(), 4);
    // The days run from 0 to 4, so 5 is refused; TousLesJours is the one value beyond them used in
    // these tests.
    EXPECT_THROW(Q.CliquesDeRessource(Classe, C, 5, TypeDateEffet::MakeAnnuel), EArgumentException);
}

TEST_F(TPartiesLieesEssai, Invalidations) {
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    const auto validite = [&](const TCachePartiesLiees &ACache, uint32_t AJour) {
        return ACache.Jours[AJour]->Validite(Classe, C);
    };
    // ASSERT and not EXPECT, because the day entries are indexed below.
    ASSERT_EQ(Q.CacheAnnuel().Jours.size(), 5u);
    ASSERT_EQ(Q.CacheDateEffet().Jours.size(), 5u);
    EXPECT_EQ(validite(Q.CacheAnnuel(), 0), cInvalidePartiesEtDoncCliques);
    // Under the exact strategy the result is the same for each day, yet every day has its own
    // entry and must be asked for to become valid.
    Cliques(Classe, C, 0);
    Cliques(Classe, C, 1);
    EXPECT_EQ(validite(Q.CacheAnnuel(), 0), cValideCliquesEtParties);
    // One day of the class's presence.
    Q.InvaliderPresence(1, C, 0);
    EXPECT_EQ(validite(Q.CacheAnnuel(), 0), cValideCliquesEtParties);
    EXPECT_EQ(validite(Q.CacheAnnuel(), 1), cInvalidePartiesEtDoncCliques);
    // Links: the parts stay, the cliques go.
    Q.InvaliderClasse(C);
    EXPECT_EQ(validite(Q.CacheAnnuel(), 0), cInvalideCliquesPartiesOk);
    EXPECT_TRUE(Q.CacheAnnuel().PairesLiees.isEmpty());
    // Brings day 0 back to fully valid, so that the invalidation of every day has something to
    // undo.
    Cliques(Classe, C, 0);
    Q.InvaliderPresence(TRequetesPartiesLiees::TousLesJours, C, 0);
    for (uint32_t j = 0; j < 5; ++j)
        EXPECT_EQ(validite(Q.CacheAnnuel(), j), cInvalidePartiesEtDoncCliques);
    EXPECT_EQ(Cliques(Classe, C, 0).size(), 4);
    Q.ToutInvalider();
    for (const TCachePartiesLiees *cache : {&Q.CacheAnnuel(), &Q.CacheDateEffet()})
        for (uint32_t j = 0; j < 5; ++j)
            EXPECT_EQ(validite(*cache, j), cInvalidePartiesEtDoncCliques);
}

TEST_F(TPartiesLieesEssai, TransactionAnnulee) {
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    EXPECT_EQ(Base->ObjetsTransactionnels().size() >= 2, true);
    const QList<TObjetTransactionnel *> objets = Q.GetObjetsTransactionnels();
    // The two caches are what the transaction has to save and restore; the test indexes both,
    // hence the ASSERT.
    ASSERT_EQ(objets.size(), 2);
    EXPECT_EQ(objets[0], &Q.CacheDateEffet());
    EXPECT_EQ(objets[1], &Q.CacheAnnuel());

    const QList<TCardinalDynArray> annuelles = Cliques(Classe, C, 0);
    const QList<TCardinalDynArray> datees = Cliques(Classe, C, 0, Semaine1);
    EXPECT_TRUE(Q.SontLieesParEleves(Semaine1, H1, X));
    // Copies of the sets, not references, as the transaction below changes the caches themselves.
    const auto lienesAnnuelles = Q.CacheAnnuel().PairesLiees;
    const auto lieesDatees = Q.CacheDateEffet().PairesLiees;
    FaireEtAnnuler(*Base, [&] {
        Lien(H1, H2);
        Q.InvaliderClasse(C);
        // After the links, the parts of day 0 are invalidated as well, so the cancellation has
        // both levels of validity to bring back.
        Q.InvaliderPresence(0, C, 0);
        EXPECT_EQ(Liees(H1), (TypeEnsembleCardinal{H2, X, Y}));
        // With H1 and H2 now linked, each option is linked to both halves, so the four pairs merge
        // into two cliques of three.
        EXPECT_EQ(Cliques(Classe, C, 0), (QList<TCardinalDynArray>{{H1, H2, X}, {H1, H2, Y}}));
        // Another dated effective date inside the transaction: Tom is not there yet.
        EXPECT_EQ(Cliques(Classe, C, 0, Semaine2),
                  (QList<TCardinalDynArray>{{H1, H2, X}, {H1, Y}}));
    });
    // The week 2 question had replaced the stored date; the cancellation must bring back the date
    // along with the answers computed for it.
    EXPECT_TRUE(Q.DateEffetStockee().MemesDates(Semaine1));
    EXPECT_EQ(Q.CacheAnnuel().PairesLiees, lienesAnnuelles);
    EXPECT_EQ(Q.CacheDateEffet().PairesLiees, lieesDatees);
    // The day is valid again without any new question, so the cliques were restored and not simply
    // dropped.
    EXPECT_EQ(Q.CacheAnnuel().Jours[0]->Validite(Classe, C), cValideCliquesEtParties);
    EXPECT_EQ(Cliques(Classe, C, 0), annuelles);
    EXPECT_EQ(Cliques(Classe, C, 0, Semaine1), datees);
    EXPECT_EQ(Liees(H1), (TypeEnsembleCardinal{X, Y}));
}

TEST_F(TPartiesLieesEssai, TracerEtatCaches) {
    OptionsDizudo.evaluateur.strategie_cliques = cCliquesExactes;
    // Annual: day 0 with its parts only, day 1 up to date, day 2 never asked.
    Cliques(Classe, C, 0);
    Cliques(Classe, C, 1);
    // Leaves days 0 and 1 with valid parts but no cliques; asking for day 1 again then repairs
    // that day alone.
    Q.InvaliderClasse(C);
    Cliques(Classe, C, 1);
    // Dated: day 2 only.
    Cliques(Classe, C, 2, Semaine2);
    QStringList lignes;
    // lignes is declared before the logger that fills it, so it is still alive when the logger is
    // destroyed.
    TLoggerPossede journal(new TLogger(std::make_unique<TStringListStorage>(lignes)));
    // Day 9 does not exist and must be passed over: neither block of the trace has a line for it.
    const uint32_t jours[] = {0, 1, 2, 9};
    // The flag chooses the cache, true for the annual one and false for the dated one, whose
    // heading gives the first day of the stored period, 10/09.
    Q.TracerEtatCaches(C, jours, true, *journal);
    Q.TracerEtatCaches(C, jours, false, *journal);
    const QString c = QString::number(C);
    EXPECT_EQ(lignes, (QStringList{
                          u"Cache annuel classe "_s + c,
                          u"   Jour 0:parties valides mais cliques invalides"_s,
                          u"   Jour 1:à jour (parties et cliques valides)"_s,
                          u"   Jour 2:parties (et donc cliques) invalides"_s,
                          u"Cache date effet 10/09 classe "_s + c,
                          u"   Jour 0:parties (et donc cliques) invalides"_s,
                          u"   Jour 1:parties (et donc cliques) invalides"_s,
                          u"   Jour 2:à jour (parties et cliques valides)"_s,
                      }));
}
