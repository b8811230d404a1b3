#include "calc/contraintes/NonSimultaneiteRessource.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "calc/noyau/Diagnostics.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource GSalle = TypeGenreRessource::Salle;

const TypeDiagnostics DiagsSimple{DiagOccupe, DiagOccupeVerrouilleDure, DiagOccupePermanence,
                                  DiagOccupePermanenceVerrouillee};
const TypeDiagnostics DiagsMulti{DiagPicOccupation, DiagOccupe, DiagOccupeVerrouilleDure};

// A course of two places of a class; its cousins of one place sit at place 3.
struct NonSimultaneiteEssai : TJeuUniqueEssai {
    uint32_t Division = 0, Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Division = Classe(u"6A"_s);
            Evalue = Cours(2, Semaines(1, 4));
            Lier(Evalue, GClasse, Division);
        });
        OuvrirCalcul();
    }
    uint32_t Cousin(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                    TypeDomaine ADomaine, TypeEtatCours AEtat = Pose, bool APermanence = false) {
        uint32_t c = 0;
        Construire([&] {
            c = CreerCours(*Base, ADomaine, [&](TypeCours &r) {
                r.Duree = 1;
                r.Place = APlace;
                r.DomaineCours = ADomaine;
                r.Etat = AEtat;
                r.EstPermanence = APermanence;
            });
            Lier(c, AGenre, ARessource);
        });
        return c;
    }
    uint32_t SalleDe(int32_t AOccurrences) {
        uint32_t s = 0;
        Construire([&] {
            s = Base->XiSalle->Creer(
                TypeSalle{0, u"S%1"_s.arg(AOccurrences), AOccurrences, 30, 0, false, {}, 0});
        });
        return s;
    }
    uint32_t ProfDe(int32_t AOccurrences) {
        uint32_t p = 0;
        Construire([&] {
            TypeProfesseur r = Base->NouveauProfesseur(u"P%1"_s.arg(AOccurrences), u"Ana"_s);
            r.NombreDOccurences = AOccurrences;
            p = Base->XiProfesseur->Creer(r);
        });
        return p;
    }
};

} // namespace

// The cause follows the cousin's lock and, in the substitute set only, its being a permanence:
// a permanence of a class there leaves the places possible with its own diagnostic.
TEST_F(NonSimultaneiteEssai, CauseSelonCousin) {
    struct Cas {
        bool Substitut;
        TypeEtatCours Etat;
        bool Permanence;
        bool Interdit;
        TypeDiagnostic Diag;
    };
    for (const Cas &k : {Cas{false, Pose, false, true, DiagOccupe},
                         Cas{false, Impose, false, true, DiagOccupeVerrouilleDure},
                         Cas{false, Pose, true, true, DiagOccupe},
                         Cas{false, Impose, true, true, DiagOccupeVerrouilleDure},
                         Cas{true, Pose, false, true, DiagOccupe},
                         Cas{true, Pose, true, false, DiagOccupePermanence},
                         Cas{true, Impose, true, false, DiagOccupePermanenceVerrouillee}}) {
        SCOPED_TRACE(testing::Message()
                     << k.Substitut << " " << int(k.Etat) << " " << k.Permanence);
        const uint32_t cousin = Cousin(GClasse, Division, 3, Semaines(1, 4), k.Etat, k.Permanence);
        // A replacement course: held whatever the substitutions say.
        if (k.Substitut)
            Construire([&] {
                TypeCours r = Base->XiCours->GetExistant(cousin);
                r.StatutCours = EnseignementRemplacement;
                Base->XiCours->Modifier(cousin, r);
            });
        CreerJeu(ncContrainteDeCousin,
                 std::make_unique<TContrainteNonSimultaneiteRessource>(*Base, DiagsSimple),
                 k.Substitut);
        TDiagnostics diagnostics(*Base, DomainePlein);
        Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, &diagnostics);
        EXPECT_EQ(Interdites(Semaines(1, 4), 2),
                  (k.Interdit ? std::set<int32_t>{2, 3} : std::set<int32_t>{}));
        for (int32_t p : {2, 3})
            EXPECT_TRUE(diagnostics
                            .DiagnosticsRessourceNumeroDuGenre(GClasse, Division, Semaines(1, 4),
                                                               uint32_t(p))
                            .Contient(k.Diag))
                << p;
        // Unplaced, it is no cousin of the next case.
        Construire([&] {
            TypeCours r = Base->XiCours->GetExistant(cousin);
            r.Etat = APoser;
            Base->XiCours->Modifier(cousin, r);
        });
    }
}

// A permutable cousin under permutations forbids nothing; one that is not forbids as usual.
TEST_F(NonSimultaneiteEssai, CousinPermutable) {
    const uint32_t cousin = Cousin(GClasse, Division, 3, Semaines(1, 4));
    CreerJeu(ncContrainteDeCousin,
             std::make_unique<TContrainteNonSimultaneiteRessource>(*Base, DiagsSimple));
    Jeu->AppliquerContraintesCoursPermutables(TypeDateEffet(), Evalue, Semaines(1, 4), nullptr, {},
                                              *Valeurs, [&](uint32_t c) { return c == cousin; });
    EXPECT_TRUE(Interdites(Semaines(1, 4), 2).empty());
    Jeu->AppliquerContraintesCoursPermutables(TypeDateEffet(), Evalue, Semaines(1, 4), nullptr, {},
                                              *Valeurs, [](uint32_t) { return false; });
    EXPECT_EQ(Interdites(Semaines(1, 4), 2), (std::set<int32_t>{2, 3}));
}

// A teacher of one occurrence is the single constraint's; one of two is neither's.
TEST_F(NonSimultaneiteEssai, ProfesseurSelonOccurrences) {
    for (int32_t occurrences : {1, 2}) {
        const uint32_t prof = ProfDe(occurrences);
        uint32_t evalue = 0;
        Construire([&] {
            evalue = Cours(2, Semaines(1, 4));
            Lier(evalue, GProf, prof);
        });
        Cousin(GProf, prof, 3, Semaines(1, 4));
        CreerJeu(ncContrainteDeCousin,
                 std::make_unique<TContrainteNonSimultaneiteRessource>(*Base, DiagsSimple));
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), 2).empty(), occurrences == 2) << occurrences;
        CreerJeu(ncContrainteDeCousin,
                 std::make_unique<TContrainteNonSimultaneiteRessourceMultiOccurrences>(*Base,
                                                                                       DiagsMulti));
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_TRUE(Interdites(Semaines(1, 4), 2).empty()) << occurrences;
    }
}

// A room of two occurrences for a course needing one: one cousin leaves every place; a second
// on the same place and week forbids the starts covering it, on that week only.
TEST_F(NonSimultaneiteEssai, SalleDeDeuxOccurrences) {
    const uint32_t salle = SalleDe(2);
    Construire([&] { Lier(Evalue, GSalle, salle); });
    Cousin(GSalle, salle, 3, Semaines(1, 4));
    CreerJeu(
        ncContrainteDeCousin,
        std::make_unique<TContrainteNonSimultaneiteRessourceMultiOccurrences>(*Base, DiagsMulti));
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_TRUE(Interdites(Semaines(1, 4), 2).empty());

    Cousin(GSalle, salle, 3, Semaines(1, 1), Impose);
    TDiagnostics diagnostics(*Base, DomainePlein);
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, &diagnostics);
    EXPECT_EQ(Interdites(Semaines(1, 1), 2), (std::set<int32_t>{2, 3}));
    EXPECT_TRUE(Interdites(Semaines(2, 4), 2).empty());
    for (int32_t p : {2, 3}) {
        // The second cousin, locked, is met where the first stands: the lock names the cause.
        EXPECT_TRUE(DiagnosticEn(p, Semaines(1, 1), DiagOccupeVerrouilleDure)) << p;
        EXPECT_TRUE(DiagnosticEn(p, Semaines(1, 1), DiagPicOccupation)) << p;
        EXPECT_FALSE(DiagnosticEn(p, Semaines(2, 2), DiagPicOccupation)) << p;
    }
}

// A course needing more occurrences than the room has is refused everywhere at once, whether
// or not a cousin is there.
TEST_F(NonSimultaneiteEssai, OccurrencesInsuffisantes) {
    const uint32_t salle = SalleDe(2);
    Construire([&] {
        for (int i = 0; i < 3; ++i) Lier(Evalue, GSalle, salle);
    });
    CreerJeu(
        ncContrainteDeCousin,
        std::make_unique<TContrainteNonSimultaneiteRessourceMultiOccurrences>(*Base, DiagsMulti));
    Evaluer(Evalue, Semaines(1, 4));
    for (uint32_t p = 0; p < PlacesParCycle(); ++p) {
        EXPECT_FALSE(Valeurs->Possible(Semaines(1, 4), int32_t(p))) << p;
        EXPECT_TRUE(DiagnosticEn(int32_t(p), Semaines(1, 4), DiagOccupe)) << p;
    }
}

// Searching a room to add to the course needs one occurrence more: the cousins only count,
// and the end forbids the starts where the counter left too few.
TEST_F(NonSimultaneiteEssai, RessourceARemplacer) {
    const uint32_t salle = SalleDe(2);
    Construire([&] { Lier(Evalue, GSalle, salle); });
    CreerJeu(
        ncContrainteDeCousin,
        std::make_unique<TContrainteNonSimultaneiteRessourceMultiOccurrences>(*Base, DiagsMulti));
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursRessourcePossible);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 2).empty());
    Cousin(GSalle, salle, 3, Semaines(1, 4));
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursRessourcePossible);
    EXPECT_EQ(Interdites(Semaines(1, 4), 2), (std::set<int32_t>{2, 3}));
    EXPECT_TRUE(DiagnosticEn(2, Semaines(1, 4), DiagPicOccupation));
    // The plain evaluation leaves them: one occurrence is still free.
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_TRUE(Interdites(Semaines(1, 4), 2).empty());
}
