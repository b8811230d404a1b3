#include "calc/contraintes/IndisponibilitesEtVoeux.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/classes/RelationSalles.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfI = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource GSalleI = TypeGenreRessource::Salle;

const TypeDiagnostics DiagsCours{DiagVoeuCours, DiagIndisponibiliteSoupleCours,
                                 DiagIndisponibiliteCours, DiagChoixSemaineCours};
const TypeDiagnostics DiagsRessource{DiagVoeuRessource,
                                     DiagIndisponibiliteSoupleClasse,
                                     DiagIndisponibiliteSoupleProf,
                                     DiagIndisponibiliteSoupleSalle,
                                     DiagIndisponibiliteSouplePersonnel,
                                     DiagIndisponibiliteSoupleMateriel,
                                     DiagIndisponibiliteDureRessource,
                                     DiagIndisponibiliteEtablissement};

// Two days of four places, lunch window 1 to 3; a one-place course of a teacher.
struct IndisponibilitesEssai : TJeuUniqueEssai {
    uint32_t Professeur = 0, Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->GrilleDemiPensionEssai();
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Evalue = Cours(1, Semaines(1, 4));
            Lier(Evalue, GProfI, Professeur);
        });
        OuvrirCalcul();
    }
    void Dispo(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut, uint32_t AFin,
               TypeGenreDisponibilite AGenreDispo, TypeDomaine ADomaine = DomainePlein) {
        Construire([&] {
            Base->XiDisponibilite->Creer(
                TypeDisponibilite{0, AGenre, AArticle, ADebut, AFin, AGenreDispo, ADomaine});
        });
    }
    void ModifierCours(uint32_t ACours, const std::function<void(TypeCours &)> &AChanger) {
        Construire([&] {
            TypeCours r = Base->XiCours->GetExistant(ACours);
            AChanger(r);
            Base->XiCours->Modifier(ACours, r);
        });
    }
    TContrainteIndisponibilitesEtVoeuxCours *JeuCours() {
        return CreerJeu(
            ncContrainteDeCours,
            std::make_unique<TContrainteIndisponibilitesEtVoeuxCours>(*Base, DiagsCours));
    }
    void JeuRessource(bool ASubstitut = false) {
        CreerJeu(ncContrainteDeRessource,
                 std::make_unique<TContrainteIndisponibilitesEtVoeuxRessource>(
                     *Base, DiagsRessource, ASubstitut),
                 ASubstitut);
    }
    int32_t Valeur(uint32_t ACycle, int32_t APlace) const {
        return Valeurs->GetValeur(ACycle, APlace);
    }
};

} // namespace

// The week choice refuses the weeks of the frequencies left out, everywhere; an empty choice,
// the default of every course made, is no choice.
TEST_F(IndisponibilitesEssai, ChoixSemaine) {
    struct Cas {
        TypeChoixSemaine Choix;
        TypeDomaine Refusees;
    };
    for (const Cas &k : {Cas{{S1, S2}, {}}, Cas{{S1}, Semaines(2, 2) + Semaines(4, 4)},
                         Cas{{S2}, Semaines(1, 1) + Semaines(3, 3)}, Cas{{}, {}}}) {
        ModifierCours(Evalue, [&](TypeCours &r) { r.ChoixSemaine = k.Choix; });
        JeuCours();
        Evaluer(Evalue, Semaines(1, 4));
        for (uint32_t c = 1; c <= 4; ++c)
            for (int32_t p : {0, 5}) {
                EXPECT_EQ(Valeurs->Possible(c, p), !k.Refusees.Contient(c)) << c << " " << p;
                EXPECT_EQ(DiagnosticEn(p, Semaines(c, c), DiagChoixSemaineCours),
                          k.Refusees.Contient(c))
                    << c << " " << p;
            }
    }
}

// Hard unavailabilities forbid; soft ones forbid and lower by 10 while their diagnostic is
// active, only lower in the best-place search, and do nothing otherwise; wishes add their
// option on every place of their range, in the best-place search only.
TEST_F(IndisponibilitesEssai, IndisponibilitesEtVoeuxDuCours) {
    Base->ParametresCalculateur->SetOptionsCalcul(TypeGenreOption::VoeuCours, 3);
    Dispo(GA_Cours, Evalue, 0, 1, GD_IndisponibiliteDure, Semaines(1, 2));
    Dispo(GA_Cours, Evalue, 4, 4, GD_IndisponibiliteSouple);
    Dispo(GA_Cours, Evalue, 6, 7, GD_Voeu);
    struct Cas {
        TypeModeEvaluationCours Mode;
        bool SoupleActif;
        bool SoupleInterdit;
        int32_t ValeurSouple;
        int32_t ValeurVoeu;
    };
    for (const Cas &k : {Cas{meEvaluerCoursPlacesPossibles, false, false, 0, 0},
                         Cas{meEvaluerCoursPlacesPossibles, true, true, -10, 0},
                         Cas{meEvaluerCoursMeilleurePlace, false, false, -10, 3}}) {
        SCOPED_TRACE(testing::Message() << int(k.Mode) << " " << k.SoupleActif);
        JeuCours();
        Evaluer(Evalue, Semaines(1, 4), k.Mode, nullptr,
                k.SoupleActif ? TypeDiagnostics()
                              : TypeDiagnostics{DiagIndisponibiliteSoupleCours});
        for (int32_t p : {0, 1}) {
            EXPECT_FALSE(Valeurs->Possible(Semaines(1, 2), p)) << p;
            EXPECT_TRUE(Valeurs->Possible(Semaines(3, 4), p)) << p;
            EXPECT_TRUE(DiagnosticEn(p, Semaines(1, 1), DiagIndisponibiliteCours));
        }
        EXPECT_EQ(!Valeurs->Possible(1, 4), k.SoupleInterdit);
        EXPECT_EQ(Valeur(1, 4), k.ValeurSouple);
        for (int32_t p : {6, 7}) EXPECT_EQ(Valeur(2, p), k.ValeurVoeu) << p;
        EXPECT_EQ(Valeur(2, 5), 0);
    }
}

// The placed courses of the same identifier and calendar give half the grouping option.
TEST_F(IndisponibilitesEssai, BonusDeRegroupement) {
    uint32_t autre = 0;
    Construire([&] { autre = CoursPlace(1, 5, Semaines(1, 4)); });
    ModifierCours(Evalue, [](TypeCours &r) { r.IdentifiantCours = 77; });
    ModifierCours(autre, [](TypeCours &r) { r.IdentifiantCours = 77; });
    for (const auto &[option, bonus] : {std::pair{5, 2}, std::pair{-5, -2}, std::pair{1, 0}}) {
        Base->ParametresCalculateur->SetOptionsCalcul(TypeGenreOption::Regroupement, option);
        JeuCours();
        Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursMeilleurePlace);
        EXPECT_EQ(Valeur(1, 5), bonus) << option;
        EXPECT_EQ(Valeur(1, 4), 0) << option;
    }
}

// A hard unavailability of the resource forbids; in the substitutions the weeks of its
// priority records stay open at their places.
TEST_F(IndisponibilitesEssai, PrioritesDeRemplacement) {
    Dispo(GA_Professeur, Professeur, 0, 2, GD_IndisponibiliteDure);
    Dispo(GA_Professeur, Professeur, 1, 1, GD_Priorite1, Semaines(1, 1));
    Dispo(GA_Professeur, Professeur, 2, 2, GD_Priorite2, Semaines(2, 2));
    for (bool substitut : {false, true}) {
        JeuRessource(substitut);
        Evaluer(Evalue, Semaines(1, 4));
        EXPECT_FALSE(Valeurs->Possible(Semaines(1, 4), 0));
        EXPECT_EQ(Valeurs->Possible(1, 1), substitut);
        EXPECT_FALSE(Valeurs->Possible(2, 1));
        EXPECT_EQ(Valeurs->Possible(2, 2), substitut);
        EXPECT_FALSE(Valeurs->Possible(1, 2));
        EXPECT_TRUE(DiagnosticEn(0, Semaines(1, 1), DiagIndisponibiliteDureRessource));
    }
}

// A room of a group is evaluated against its top group's records, not its own.
TEST_F(IndisponibilitesEssai, SalleDeGroupe) {
    uint32_t groupe = 0, salle = 0;
    Construire([&] {
        groupe = Salle(u"G"_s);
        salle = Salle(u"S"_s);
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, salle, 0});
        Lier(Evalue, GSalleI, salle);
    });
    Dispo(GA_Salle, salle, 0, 0, GD_IndisponibiliteDure);
    Dispo(GA_Salle, groupe, 5, 5, GD_IndisponibiliteDure);
    JeuRessource();
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_TRUE(Valeurs->Possible(Semaines(1, 4), 0));
    EXPECT_FALSE(Valeurs->Possible(Semaines(1, 4), 5));
}

// The school's free half-days: a whole free day is forbidden whatever the length, a free
// morning up to the lunch window, a free afternoon from its end; nothing at all once the hard
// unavailability of the resource is switched off.
TEST_F(IndisponibilitesEssai, DemiJourneesLibresEtablissement) {
    Construire([&] {
        Base->XiJourDeCycle->Creer(
            TypeJourDeCycle{0,
                            0,
                            false,
                            TypeSetDemiJournee{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi},
                            false,
                            {}});
        Base->XiJourDeCycle->Creer(
            TypeJourDeCycle{0, 1, false, TypeSetDemiJournee{TypeDemiJournee::Matin}, false, {}});
    });
    JeuRessource();
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(DiagnosticEn(4, Semaines(1, 1), DiagIndisponibiliteEtablissement));

    // A morning without lunch window forbids nothing.
    Base->ParametresGrille->SetDebutDemiPension(0);
    JeuRessource();
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), (std::set<int32_t>{0, 1, 2, 3}));

    Base->ParametresGrille->SetDebutDemiPension(1);
    JeuRessource();
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
            {DiagIndisponibiliteDureRessource});
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
}
