/*
 * Checks which subject pairs the subject constraint builds from a class's rules, which daughters
 * each pair gets, in what order they run and what reaches them; the forbidding of places is not
 * tested here. Subclasses of the constraint, the couple and the daughter replace the factory
 * methods, so the real selection logic runs with daughters that only record. All of them write
 * into the one journal held by the fixture. A test stores rules and courses, calls Evaluer, then
 * reads the journal. The journal only grows, so a test that evaluates twice must clear it in
 * between.
 */
#include "calc/contraintes/ContraintesMatieres.h"

#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TPaire = std::pair<uint32_t, uint32_t>;

// What the subject constraint made and what its daughters received.
struct TJournalMatieres {
    std::vector<TPaire> Couples;
    // Parallel to Couples: entry i lists the daughters of couple i, and is empty when that couple
    // has none.
    std::vector<std::vector<TypeFilleCoupleMatieres>> Filles;
    // One entry per daughter and cousin. The set is stored by value because the constraint's own
    // set is empty again once the evaluation ends.
    std::vector<std::pair<TypeFilleCoupleMatieres, TypeEnsembleCardinal>> Cousins;
    std::vector<TypeFilleCoupleMatieres> Finalisees;
};

class TFilleEssai : public TContrainteIndirecteCours {
public:
    TFilleEssai(TBaseViVur &ABase, TContrainte *AMere, TypeFilleCoupleMatieres AGenre,
                TJournalMatieres &AJournal)
        : TContrainteIndirecteCours(ABase, TContrainteCoupleMatieres::DiagnosticsFille(AGenre),
                                    TContrainteCoupleMatieres::DiagnosticPourViolationFille(AGenre),
                                    AMere),
          Genre(AGenre), FJournal(AJournal) {}
    // Forbids nothing. The cousin's subjects are not among the arguments, so they are read by
    // climbing from the couple to the subject constraint. The cast holds because
    // TCoupleEssai::CreerFille passes itself as the mother.
    void AppliquerCousin(uint32_t, TValeursPlaces &, TypeDomaine, const TypeDomaine *) override {
        auto *couple = static_cast<TContrainteCoupleMatieres *>(FContrainteMere);
        FJournal.Cousins.emplace_back(Genre, couple->ContrainteMatieres()->MatieresDuCousin());
    }
    // Records first, then lets the base class finish, so the normal finalisation still takes
    // place.
    void Finaliser(TValeursPlaces &AValeurs, TypeDomaine ADomaine) override {
        FJournal.Finalisees.push_back(Genre);
        TContrainteIndirecteCours::Finaliser(AValeurs, ADomaine);
    }
    // Public so that TMatieresEssai::Initialiser can read it back from a daughter.
    const TypeFilleCoupleMatieres Genre;

private:
    // A reference, so couples, daughters and constraint share one journal; assigning an empty
    // value to the fixture's journal clears it for all of them.
    TJournalMatieres &FJournal;
};

// Only the making of a daughter is replaced: which kinds get one, and in what order, is still
// decided by the base class, and that is what the tests observe.
class TCoupleEssai : public TContrainteCoupleMatieres {
public:
    TCoupleEssai(TBaseViVur &ABase, const TypeDiagnostics &ADiags, TContrainte *AMere,
                 const TypeContrainteMatiereClasse &ACMC, TJournalMatieres &AJournal)
        : TContrainteCoupleMatieres(ABase, ADiags, AMere, ACMC), FJournal(AJournal) {}

protected:
    std::unique_ptr<TContrainteIndirecteCours> CreerFille(TypeFilleCoupleMatieres AGenre) override {
        return std::make_unique<TFilleEssai>(FBaseViVur, this, AGenre, FJournal);
    }

private:
    TJournalMatieres &FJournal;
};

class TMatieresEssai : public TContraintesMatieres {
public:
    TMatieresEssai(TBaseViVur &ABase, TJournalMatieres &AJournal)
        : TContraintesMatieres(ABase, DiagnosticsDesFilles()), FJournal(AJournal) {}
    // Union of the diagnostics of the eight daughter kinds. Static because the constructor needs
    // it before the object exists, and because a test uses it to switch everything off.
    static TypeDiagnostics DiagnosticsDesFilles() {
        TypeDiagnostics r;
        for (auto f :
             {fcmMaxHeuresJumelles, fcmMaxHeures, fcmEcartDj, fcmDeuxJours, fcmSuccessionImposee,
              fcmOrdreCycle, fcmSuccessionInterdite, fcmIncompatibilite})
            r = r + TContrainteCoupleMatieres::DiagnosticsFille(f);
        return r;
    }
    // The base class must run first, since it builds the couples. They have to be copied here:
    // after the evaluation Couples() is empty again.
    void Initialiser(TValeursPlaces &AValeurs, TypeDomaine ADomaine) override {
        TContraintesMatieres::Initialiser(AValeurs, ADomaine);
        for (const auto &c : Couples()) {
            FJournal.Couples.emplace_back(c->Matiere1(), c->Matiere2());
            std::vector<TypeFilleCoupleMatieres> filles;
            // The downcast relies on CreerCouple and CreerFille making test classes only.
            for (const auto &f : c->Filles())
                filles.push_back(static_cast<TFilleEssai &>(*f).Genre);
            FJournal.Filles.push_back(filles);
        }
    }

protected:
    std::unique_ptr<TContrainteCoupleMatieres>
    CreerCouple(const TypeContrainteMatiereClasse &ACMC) override {
        return std::make_unique<TCoupleEssai>(FBaseViVur, FDiagnostics, this, ACMC, FJournal);
    }

private:
    TJournalMatieres &FJournal;
};

struct MatieresEssai : TJeuUnitaireEssai {
    uint32_t Professeur = 0, Division = 0, Autre = 0;
    // Filled from index 1, so M[5] is the subject named M5; M[0] stays 0 and is not a subject.
    std::array<uint32_t, 10> M{};
    TJournalMatieres Journal;
    // Not owned: the pointer comes from the set made by CreerJeu, and each call to Evaluer
    // replaces it.
    TMatieresEssai *Contrainte = nullptr;

    // Also called by hand after a test replaces Base, because every number kept here belongs to
    // the base it was created in.
    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Division = Classe(u"6A"_s);
            Autre = Classe(u"6B"_s);
            for (uint32_t i = 1; i < M.size(); ++i) M[i] = Matiere(u"M%1"_s.arg(i));
        });
    }
    // A course of the class with the subject AMatiere, and ASecondeMatiere through its teacher.
    uint32_t CoursDeClasse(uint32_t AMatiere, uint32_t ASecondeMatiere = 0, uint32_t ARessource = 0,
                           TypeGenreRessource AGenre = GClasse) {
        uint32_t cours = 0;
        Construire([&] {
            cours = Cours(1, Semaines(1, 4), AMatiere);
            Lier(cours, AGenre, ARessource ? ARessource : Division);
            // The teacher is linked to every course, even without a second subject, so each
            // expected list of couples also shows that the teacher adds none.
            const uint32_t r = Lier(cours, GProf, Professeur);
            if (ASecondeMatiere) {
                TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->GetExistant(r);
                // The second subject sits on the teacher's link, not on the course, which keeps
                // AMatiere as its own subject.
                rel.NumeroMatiere = ASecondeMatiere;
                Base->XiRelationCoursRessource->Modifier(r, rel);
            }
        });
        return cours;
    }
    // Stores one rule with the limit 2 and returns its number. The succession kind is written in a
    // second step, on every rule, and matters only for SuccessionImposee.
    uint32_t Regle(uint32_t AClasse, uint32_t A, uint32_t B,
                   TypeIncompatibiliteMatiereClasse AGenre,
                   TypeGenreSuccessionImposee ASuccession = gsiDemiJournee) {
        uint32_t n = 0;
        Construire([&] {
            n = ContrainteMatieres(AClasse, A, B, AGenre, 2);
            TypeContrainteMatiereClasse r = Base->XiContrainteMatiereClasse->GetExistant(n);
            r.GenreSuccessionImposee = ASuccession;
            Base->XiContrainteMatiereClasse->Modifier(n, r);
        });
        return n;
    }
    void Evaluer(uint32_t ACours, TypeDiagnostics AInactifs = {}) {
        Contrainte = CreerJeu(std::make_unique<TMatieresEssai>(*Base, Journal));
        TJeuUnitaireEssai::Evaluer(ACours, Semaines(1, 4), nullptr, AInactifs);
    }
};

} // namespace

// Each pair is one couple, read in its direction: from the smaller subject when the course
// carries both, from the reverse side only for the directed kinds.
TEST_F(MatieresEssai, CouplesDesReglesDeLaClasse) {
    struct Cas {
        const char *Nom;
        std::vector<std::tuple<int, int, TypeIncompatibiliteMatiereClasse>> Regles;
        // Indices into M; 0 as the second subject means the course carries one subject only.
        int Matiere, SecondeMatiere;
        // Compared in order, so the sequence of the couples counts as well as their content.
        std::vector<std::pair<int, int>> Couples;
    };
    // With symmetric rules 5-7 and 7-5, a course carrying both subjects gives the single couple
    // 5-7, while one with M7 alone gives 7-5. A forbidden succession 3-9 seen from M9 is still
    // read as 3-9, never turned round. Two rules on 2-4 and one on 2-6 make two couples, not
    // three.
    const std::vector<Cas> cas{
        {"symetrique, deux matieres", {{5, 7, MemeJournee}, {7, 5, MemeJournee}}, 5, 7, {{5, 7}}},
        {"symetrique, seconde matiere", {{5, 7, MemeJournee}, {7, 5, MemeJournee}}, 7, 0, {{7, 5}}},
        {"non orientee, pas de recherche inverse", {{5, 7, MemeJournee}}, 7, 0, {}},
        {"succession inverse", {{3, 9, SuccessionInterdite}}, 9, 0, {{3, 9}}},
        {"succession directe", {{3, 9, SuccessionInterdite}}, 3, 9, {{3, 9}}},
        {"succession dans les deux sens",
         {{3, 9, SuccessionInterdite}, {9, 3, SuccessionInterdite}},
         3,
         9,
         {{3, 9}, {9, 3}}},
        {"ordre inverse", {{2, 4, OrdreHebdo}, {1, 4, SuccessionImposee}}, 4, 0, {{2, 4}, {1, 4}}},
        {"une regle par paire",
         {{2, 4, MemeJournee}, {2, 4, DeuxJours}, {2, 6, EcartDj}},
         2,
         0,
         {{2, 4}, {2, 6}}},
        {"aucune", {{2, 4, Rien}}, 2, 0, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh base for each case: rules left by the previous one would add couples.
        Base = CreerBaseEcoleEssai();
        Journal = {};
        SetUp();
        std::vector<uint32_t> regles;
        for (const auto &[a, b, g] : c.Regles) regles.push_back(Regle(Division, M[a], M[b], g));
        // The other class's rules never count.
        Regle(Autre, M[c.Matiere], M[8], MemeJournee);
        Evaluer(CoursDeClasse(M[c.Matiere], c.SecondeMatiere ? M[c.SecondeMatiere] : 0));
        std::vector<TPaire> attendus;
        for (const auto &[a, b] : c.Couples) attendus.emplace_back(M[a], M[b]);
        // Made once per resource: the class only.
        EXPECT_EQ(Journal.Couples, attendus);
        EXPECT_TRUE(Contrainte->Couples().empty());
    }
}

// A class part follows its class's rules; a teacher gets none.
TEST_F(MatieresEssai, PartieDeClasseEtProfesseur) {
    uint32_t partie = 0;
    Construire([&] { partie = Partie(Division, u"G1"_s); });
    Regle(Division, M[1], M[2], MemeDemiJournee);
    Evaluer(CoursDeClasse(M[1], 0, partie, GPartie));
    EXPECT_EQ(Journal.Couples, (std::vector<TPaire>{{M[1], M[2]}}));
}

// The daughters come in their calling order; a succession without its kind and a kind whose
// diagnostics are all off get none, the gap in half-days is never switched off.
TEST_F(MatieresEssai, FillesDuCouple) {
    // Nine kinds of rule give eight daughters, so the two do not match one to one. The rules are
    // created in another order than the daughters expected below, which shows that the order does
    // not come from the rules.
    for (auto g : {MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee,
                   MaxHJournee, OrdreHebdo, SuccessionImposee, EcartDj})
        Regle(Division, M[1], M[2], g);
    // For the pair M1-M3 the succession has no kind and adds nothing; only MemeJournee yields a
    // daughter.
    Regle(Division, M[1], M[3], SuccessionImposee, gsiAucune);
    Regle(Division, M[1], M[3], MemeJournee);
    const uint32_t cours = CoursDeClasse(M[1]);
    Evaluer(cours);
    ASSERT_EQ(Journal.Filles.size(), 2u);
    EXPECT_EQ(Journal.Filles[0], (std::vector<TypeFilleCoupleMatieres>{
                                     fcmMaxHeuresJumelles, fcmMaxHeures, fcmEcartDj, fcmDeuxJours,
                                     fcmSuccessionImposee, fcmOrdreCycle, fcmSuccessionInterdite,
                                     fcmIncompatibilite}));
    EXPECT_EQ(Journal.Filles[1], std::vector<TypeFilleCoupleMatieres>{fcmIncompatibilite});
    // Finalised in the same order.
    EXPECT_EQ(Journal.Finalisees.size(), 9u);
    // The total is 8 daughters of the first couple plus 1 of the second.
    EXPECT_EQ(Journal.Finalisees.front(), fcmMaxHeuresJumelles);

    const TypeDiagnostics tous = TMatieresEssai::DiagnosticsDesFilles();
    Journal = {};
    // Everything is off except the gap's diagnostic, which keeps the constraint applied. Both
    // couples are still made, the second with no daughter left.
    Evaluer(cours, tous - TypeDiagnostics{DiagMatieresEcartDj});
    EXPECT_EQ(Journal.Filles,
              (std::vector<std::vector<TypeFilleCoupleMatieres>>{{fcmEcartDj}, {}}));
    // With every diagnostic off the subject constraint is not applied at all.
    Journal = {};
    Evaluer(cours, tous);
    EXPECT_TRUE(Journal.Couples.empty());
}

// A couple holds the limit and the rule number of each kind of its pair.
TEST_F(MatieresEssai, SeuilsEtNumerosDuCouple) {
    const uint32_t mh = Regle(Division, M[1], M[2], MaxHJournee);
    const uint32_t ecart = Regle(Division, M[1], M[2], EcartDj);
    OuvrirCalcul();
    // Built from the MaxHJournee rule alone, yet it must also answer for EcartDj: the couple
    // gathers the other rules of its pair from the base.
    TContrainteCoupleMatieres couple(*Base, {}, nullptr,
                                     Base->XiContrainteMatiereClasse->GetExistant(mh));
    EXPECT_EQ(couple.NumeroContrainte(MaxHJournee), mh);
    EXPECT_EQ(couple.NumeroContrainte(EcartDj), ecart);
    // 0 means that the pair has no rule of that kind.
    EXPECT_EQ(couple.NumeroContrainte(MemeJournee), 0u);
    EXPECT_EQ(couple.Seuil(EcartDj), 2u);
}

// Every daughter of every couple sees each cousin with the subjects it gives to the class.
TEST_F(MatieresEssai, CousinsTransmisAuxFilles) {
    Regle(Division, M[1], M[2], MemeJournee);
    Regle(Division, M[1], M[2], OrdreHebdo);
    const uint32_t evalue = CoursDeClasse(M[1]);
    Construire([&] {
        const uint32_t cousin = CoursPlace(1, 3, Semaines(1, 4));
        TypeCours c = Base->XiCours->GetExistant(cousin);
        c.NumeroMatiere = M[2];
        Base->XiCours->Modifier(cousin, c);
        // Sharing the class is what makes this placed course a cousin of the evaluated one.
        Lier(cousin, GClasse, Division);
    });
    Evaluer(evalue);
    // One couple with two daughters and one cousin give 2 entries, in the daughters' calling order
    // although the MemeJournee rule was created first.
    ASSERT_EQ(Journal.Cousins.size(), 2u);
    EXPECT_EQ(Journal.Cousins[0].first, fcmOrdreCycle);
    EXPECT_EQ(Journal.Cousins[1].first, fcmIncompatibilite);
    for (const auto &[genre, matieres] : Journal.Cousins)
        EXPECT_EQ(matieres, TypeEnsembleCardinal{M[2]});
    EXPECT_TRUE(Contrainte->MatieresDuCousin().Count() == 0);
}

// The kinds' labels as the screens show them.
TEST_F(MatieresEssai, LibellesDesGenres) {
    EXPECT_EQ(LibelleGenreContrainteMatiere(*Base, MemeDemiJournee), u"Même demi-journée"_s);
    EXPECT_EQ(LibelleGenreContrainteMatiere(*Base, MaxHJournee), u"MH journée"_s);
    EXPECT_EQ(LibelleGenreContrainteMatiere(*Base, Rien), u"Aucune"_s);
    // These two kinds have no label, so callers must accept an empty string.
    EXPECT_TRUE(LibelleGenreContrainteMatiere(*Base, SuccessionImposee).isEmpty());
    EXPECT_TRUE(LibelleGenreContrainteMatiere(*Base, EcartDj).isEmpty());
    // The only label here that depends on the grid: a weekly cycle and any other cycle are worded
    // differently.
    const QString ordre = LibelleGenreContrainteMatiere(*Base, OrdreHebdo);
    EXPECT_EQ(ordre, Base->ParametresGrille->GetGrillesTavEnCycle() == TMG_CycleHebdomadaire
                         ? u"Ordre hebdomadaire"_s
                         : u"Ordre dans le cycle"_s);
}
