/*
 * Checks the cache that keeps, for each class, the maximal groups of mutually linked parts. The
 * order of calls matters: CliquerParties first says which parts to consider, ToutesCliques then
 * computes and keeps the cliques, and the Invalider methods drop either the parts or just the
 * cliques. Validite tells which of these states a class is in. Since every link question is
 * counted, a count that stays at 0 proves that an answer came from what was kept.
 */
#include "school/cliques/CacheCliquesClasses.h"

#include "school/BaseEcoleEssai.h"

#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/systeme/Path.h"
#include "school/classes/PartieDeClasse.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// One class C cut into halves A, B and options X, Y (each half shares pupils with each
// option), and a class D with one part P; the links are the fixture's, changed at will, and
// every question to them is counted.
class CacheCliques : public ::testing::Test {
protected:
    // The order of creation counts: the expected lists below put the later part first, B before A
    // and Y before X.
    void SetUp() override {
        C = Base->CreerClasse(u"6A"_s);
        D = Base->CreerClasse(u"6B"_s);
        A = Partie(C, u"A"_s);
        B = Partie(C, u"B"_s);
        X = Partie(C, u"X"_s);
        Y = Partie(C, u"Y"_s);
        P = Partie(D, u"P"_s);
        for (const auto &[a, b] : {std::pair{A, X}, {A, Y}, {B, X}, {B, Y}}) Lier(a, b);
    }

    uint32_t Partie(uint32_t AClasse, const QString &ANom) {
        TypePartieDeClasse partie;
        Base->XiPartieDeClasse->ValeursParDefautDe(partie);
        partie.NumeroClasse = AClasse;
        partie.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(partie);
    }
    void Lier(uint32_t AP, uint32_t AQ) {
        (*Liens)[AP].insert(AQ);
        (*Liens)[AQ].insert(AP);
    }
    void Delier(uint32_t AP, uint32_t AQ) {
        (*Liens)[AP].erase(AQ);
        (*Liens)[AQ].erase(AP);
    }

    // The function captures copies of the shared pointers and not the fixture. A link changed
    // after the cache is built is therefore seen at its next question, and the questions of a
    // clone are added to the same counter.
    std::unique_ptr<TCacheCliquesClasses> NouveauCache(const QString &ANom = u"Jour 0, annuel"_s) {
        auto liens = Liens;
        auto questions = Questions;
        return std::make_unique<TCacheCliquesClasses>(
            ANom, *Base->XiPartieDeClasse,
            [liens, questions](uint32_t APartie, TypeEnsembleCardinal &AEnsemble) {
                ++*questions;
                for (const uint32_t q : (*liens)[APartie]) AEnsemble.Add(q);
            });
    }

    const TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Links are stored in both directions, so Lier and Delier must keep the two sets in step. A
    // part without links gets an empty set when it is first asked about.
    std::shared_ptr<std::map<uint32_t, std::set<uint32_t>>> Liens =
        std::make_shared<std::map<uint32_t, std::set<uint32_t>>>();
    std::shared_ptr<int> Questions = std::make_shared<int>(0);
    uint32_t C = 0, D = 0, A = 0, B = 0, X = 0, Y = 0, P = 0;
};

// Passes only if the call throws an EArgumentException with exactly this message. An exception of
// another type is not caught here and fails the test by itself.
void AttendreRefus(const std::function<void()> &AAppel, const QString &AMessage) {
    try {
        AAppel();
        ADD_FAILURE() << "no refusal: " << AMessage.toStdString();
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), AMessage);
    }
}

} // namespace

TEST_F(CacheCliques, CliquesDUneClasseEtDeSesParties) {
    auto cache = NouveauCache();
    // The parts of both classes are given in one list and the cache sorts them by class: P does
    // not appear in the cliques of C. The second argument is the forced part, 0 for none.
    cache->CliquerParties(QList<uint32_t>{A, B, X, Y, P}, 0);
    // Defining the parts computes nothing yet: the parts are known, the cliques are not.
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cInvalideCliquesPartiesOk);
    // A and B are not linked, nor are X and Y, so no clique holds more than one half and one
    // option: 2 x 2 = 4.
    const TListeCliques quatre{{B, Y}, {B, X}, {A, Y}, {A, X}};
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Classe, C), quatre);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cValideCliquesEtParties);
    // A part answers the cliques of its class.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, A), quatre);
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Classe, D), TListeCliques{{P}});
    // A class without parts to consider: one empty clique.
    const uint32_t autre = Base->CreerClasse(u"6C"_s);
    // This class was created after the parts were defined. Having none of them, it is valid at
    // once, without a first computation.
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, autre), cValideCliquesEtParties);
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Classe, autre), TListeCliques{{}});
    // A room gives an empty list, which is not the same as the list holding one empty clique just
    // above. Validite, on the other hand, refuses a room.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Salle, 1), TListeCliques());
}

TEST_F(CacheCliques, SansPartiesChaqueClasseAUneCliqueVide) {
    auto cache = NouveauCache();
    cache->CliquerParties({}, 0);
    for (const uint32_t classe : {C, D}) {
        EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, classe), cValideCliquesEtParties);
        EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Classe, classe), TListeCliques{{}});
    }
    // With no part to link, not one question is asked.
    EXPECT_EQ(*Questions, 0);
}

TEST_F(CacheCliques, Refus) {
    auto cache = NouveauCache();
    // Globally invalidated until the parts are first defined.
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cInvalidePartiesEtDoncCliques);
    AttendreRefus([&] { cache->ToutesCliques(TypeGenreRessource::Classe, C); },
                  u"Calcul de cliques sur cache globalement invalidé"_s);
    cache->CliquerParties(QList<uint32_t>{A, B, X, Y, P}, 0);
    // The cliques of D are computed before C is invalidated, so that the check on D below can show
    // they survived.
    cache->ToutesCliques(TypeGenreRessource::Classe, D);
    cache->InvaliderPresenceClasse(C, 12);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cInvalidePartiesEtDoncCliques);
    // Asked twice because a refusal must change nothing: the second call has to be refused in the
    // same way, not find a half-built answer.
    for (int fois = 0; fois < 2; ++fois)
        AttendreRefus([&] { cache->ToutesCliques(TypeGenreRessource::Classe, C); },
                      u"La classe dont on calcule les cliques a eu ses parties invalidées"_s);
    // The other class keeps its cliques.
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, D), cValideCliquesEtParties);
    // Zero means every class for the invalidations, but it has no such meaning when a validity is
    // asked.
    AttendreRefus([&] { cache->Validite(TypeGenreRessource::Classe, 0); },
                  u"Pas de convention 0 ici"_s);
    AttendreRefus([&] { cache->Validite(TypeGenreRessource::Salle, 3); },
                  u"Réservé aux ressources élèves"_s);
    // Defining the parts again is what lifts the refusal on C. P is left out this time, which
    // changes nothing for the four cliques of C.
    cache->CliquerParties(QList<uint32_t>{A, B, X, Y}, 0);
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::Classe, C).size(), 4);
    // Class 0 invalidates the whole cache. The refusal for C then carries the global message
    // again, not the one about its own parts.
    cache->InvaliderPresenceClasse(0, 0);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, D), cInvalidePartiesEtDoncCliques);
    AttendreRefus([&] { cache->ToutesCliques(TypeGenreRessource::Classe, C); },
                  u"Calcul de cliques sur cache globalement invalidé"_s);
}

TEST_F(CacheCliques, ValiditeDUnePartieSelonLaPartieForcee) {
    auto cache = NouveauCache();
    cache->CliquerParties(QList<uint32_t>{A, B}, X);
    struct Cas {
        uint32_t partie;
        TypeValiditeConfigCliques attendue;
    };
    // As a part, only the forced one is answered for by its class's state. A is refused although
    // it is in the list, just like Y and P, which are not.
    for (const Cas &c :
         {Cas{A, cInvalidePartiesEtDoncCliques}, Cas{Y, cInvalidePartiesEtDoncCliques},
          Cas{P, cInvalidePartiesEtDoncCliques}, Cas{X, cInvalideCliquesPartiesOk}})
        EXPECT_EQ(cache->Validite(TypeGenreRessource::PartieDivision, c.partie), c.attendue)
            << c.partie;
    // The forced part joins the parts of its class.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, X),
              (TListeCliques{{B, X}, {A, X}}));
    EXPECT_EQ(cache->Validite(TypeGenreRessource::PartieDivision, X), cValideCliquesEtParties);
    EXPECT_EQ(cache->PartieForcee(), X);
}

TEST_F(CacheCliques, CliquesDUnePartieGardeesSeulementApresUnParcoursComplet) {
    auto cache = NouveauCache();
    cache->CliquerParties(QList<uint32_t>{A, B, X, Y}, 0);
    int visites = 0;
    // The visitor returns true to stop, and the walk returns true when it was stopped: here after
    // one clique out of four.
    EXPECT_TRUE(cache->ParcourirCliquesPartie(A, [&](auto) { return ++visites == 1; }));
    EXPECT_EQ(visites, 1);
    // Nothing was kept for A: its cliques are enumerated again, and then kept.
    *Questions = 0;
    // Had the stopped walk been kept, this would give one clique instead of four. The questions
    // asked show a new enumeration.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, A).size(), 4);
    EXPECT_GT(*Questions, 0);
    *Questions = 0;
    // The previous call ran to its end, so this one is answered without a single question.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, A).size(), 4);
    EXPECT_EQ(*Questions, 0);
    // The kept cliques are handed in order until the visitor stops.
    visites = 0;
    // Kept cliques obey the visitor too: stopping at the second of four leaves the last two
    // unvisited.
    EXPECT_TRUE(cache->ParcourirCliquesPartie(A, [&](auto) { return ++visites == 2; }));
    EXPECT_EQ(visites, 2);
}

TEST_F(CacheCliques, InvaliderLesLiensRecalculeLesCliques) {
    auto cache = NouveauCache();
    cache->CliquerParties(QList<uint32_t>{A, B, X, P}, Y);
    // The cliques of three parts are kept before the links change: A from the list, Y as the
    // forced part, P from the other class. Each follows its own path below.
    cache->ToutesCliques(TypeGenreRessource::PartieDivision, A);
    // The forced part keeps cliques too, though it is not listed for its class.
    cache->ToutesCliques(TypeGenreRessource::PartieDivision, Y);
    cache->ToutesCliques(TypeGenreRessource::PartieDivision, P);
    // The cache does not watch the links. Whoever changes them must invalidate the class
    // afterwards, or the kept cliques would go on being answered.
    Delier(B, Y);
    Delier(B, X);
    cache->InvaliderLiensClasse(C);
    // A change of links leaves the choice of parts valid, so the cliques can be asked again
    // without a new CliquerParties.
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cInvalideCliquesPartiesOk);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::PartieDivision, Y), cInvalideCliquesPartiesOk);
    // B has lost both options and stands alone. A keeps its two, which makes three cliques instead
    // of four.
    const TListeCliques apres{{B}, {A, Y}, {A, X}};
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, A), apres);
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, Y), apres);
    // The other class keeps its enumerator and its parts' cliques.
    *Questions = 0;
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, D), cValideCliquesEtParties);
    cache->ToutesCliques(TypeGenreRessource::PartieDivision, P);
    EXPECT_EQ(*Questions, 0);
    // Class 0 means all classes here as well, but it drops the cliques and not the parts: D ends
    // up with its parts valid, where InvaliderPresenceClasse(0, 0) would have lost them.
    cache->InvaliderLiensClasse(0);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, D), cInvalideCliquesPartiesOk);
    cache->ToutesCliques(TypeGenreRessource::PartieDivision, P);
    EXPECT_GT(*Questions, 0);
}

TEST_F(CacheCliques, UnCloneRepondCommeLOriginalPuisVitSaVie) {
    auto cache = NouveauCache();
    cache->CliquerParties(QList<uint32_t>{A, B, X, P}, Y);
    const TListeCliques quatre{{B, Y}, {B, X}, {A, Y}, {A, X}};
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, Y), quatre);
    const auto clone = cache->Cloner(u"T1"_s);
    // The name given to Cloner is not the clone's own: it names the transaction in the trace, and
    // the clone keeps the name of its source.
    EXPECT_EQ(clone->Nom(), cache->Nom());
    // The forced part is not carried over, though the cliques already kept for Y are, as the next
    // answers show.
    EXPECT_EQ(clone->PartieForcee(), 0u);
    EXPECT_EQ(clone->Validite(TypeGenreRessource::Classe, C), cValideCliquesEtParties);
    *Questions = 0;
    EXPECT_EQ(clone->ToutesCliques(TypeGenreRessource::PartieDivision, Y), quatre);
    EXPECT_EQ(*Questions, 0);

    // The clone changes alone...
    clone->InvaliderPresenceClasse(C, 0);
    EXPECT_EQ(clone->Validite(TypeGenreRessource::Classe, C), cInvalidePartiesEtDoncCliques);
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cValideCliquesEtParties);
    // The source still answers for Y after its clone lost its parts, so the two share no state
    // that an invalidation could reach.
    EXPECT_EQ(cache->ToutesCliques(TypeGenreRessource::PartieDivision, Y), quatre);
    // ... and so does the original.
    const auto second = cache->Cloner(u"T2"_s);
    // A second clone is needed because the first has been invalidated. Emptying the source must
    // leave this one with the cliques of both the part and the class.
    cache->Vider();
    EXPECT_EQ(cache->Validite(TypeGenreRessource::Classe, C), cInvalidePartiesEtDoncCliques);
    EXPECT_EQ(second->Validite(TypeGenreRessource::Classe, C), cValideCliquesEtParties);
    EXPECT_EQ(second->ToutesCliques(TypeGenreRessource::PartieDivision, Y), quatre);
    EXPECT_EQ(second->ToutesCliques(TypeGenreRessource::Classe, C), quatre);
}

TEST_F(CacheCliques, TraceSurLeCanalCliquesQuandIlEstActif) {
    QStringList lignes;
    // The logger writes into the list declared just above, and it is withdrawn before the test
    // ends, so no later trace can reach a destroyed list.
    auto *logger = new TStringListLogger(lignes);
    EnregistrerLogger(u"cliques"_s, logger);
    auto cache = NouveauCache(u"Jour 1, date-effet"_s);
    cache->CliquerParties(QList<uint32_t>{A, X}, 0);
    // The same question twice gives two different lines: a new computation, then an answer from
    // the cache.
    cache->ToutesCliques(TypeGenreRessource::Classe, C);
    cache->ToutesCliques(TypeGenreRessource::Classe, C);
    // One call, two lines: invalidating the parts of a class also invalidates its links, and the
    // trace reports both, in that order.
    cache->InvaliderPresenceClasse(C, 9);
    cache->Cloner(u"Assign"_s);
    const QString c = QString::number(C);
    EXPECT_EQ(lignes,
              (QStringList{
                  u"... [Jour 1, date-effet] redéfinition parties (forcée 0)"_s,
                  u"... [Jour 1, date-effet] nouveau calcul cliques "_s + c,
                  u"... [Jour 1, date-effet] cliques "_s + c + u" déjà en cache"_s,
                  u"... [Jour 1, date-effet] invalidation parties classe "_s + c + u" (cours 9)"_s,
                  u"... [Jour 1, date-effet] invalidation liens classe "_s + c,
                  u"... [Jour 1, date-effet] clonage dans transaction Assign"_s,
              }));
    lignes.clear();
    // The logger stays registered but inactive: the same calls as before must then add no line.
    logger->SetActif(false);
    cache->CliquerParties(QList<uint32_t>{A, X}, 0);
    cache->ToutesCliques(TypeGenreRessource::Classe, C);
    EXPECT_TRUE(lignes.isEmpty());
    RetirerLogger(u"cliques"_s);
    // Nothing is expected of this call except that it runs with no logger left on the channel.
    cache->InvaliderLiensClasse(0);
}
