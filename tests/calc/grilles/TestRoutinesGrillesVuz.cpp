/*
 * Checks the helper routines that timetable grids use on a school database: dates outside the
 * year, copying and deleting a course with its children, moves onto a teacher's own absence, and
 * pupils on internship. The fixture builds a small school with one father course, two children and
 * a teacher linked over two ranges of weeks. Course creation and removal go through a fake service
 * registered in the database's extension dictionary, so a test can make one creation fail or read
 * the order of removals. Changes to the data are made inside Construire, and the routines are then
 * called on the resulting database.
 */
#include "calc/grilles/RoutinesGrillesVuz.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/DatesStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/DroitsEssai.h"

namespace {

// The course writes of the fakes; the creation numbered Echec fails (0), and the removal
// deletes the row.
class TServicesDuplication : public TFauxServicesCours {
public:
    using TFauxServicesCours::TFauxServicesCours;
    uint32_t DoCreerCours(TypeCours &AContenuCours) override {
        // The counter goes up before the comparison, so creations are numbered from 1 and an Echec
        // of 0 never matches. A test that sets Echec counts from the creations already made, which
        // must still be none for its number to be right.
        if (++Creations == Echec) return 0;
        return TFauxServicesCours::DoCreerCours(AContenuCours);
    }
    TypeRefus SupprimerUnique(const TypeDateEffet &, uint32_t ANumeroCours,
                              const TypeOptionsSuppressionCours &) override {
        // The number is noted before the row goes, so Supprimes gives the order of the calls.
        Supprimes.append(ANumeroCours);
        FBaseEssai->XiCours->SupprimerNumero(ANumeroCours);
        return {};
    }
    static TPtr<TServicesDuplication> Installer(TBaseViVur &ABase) {
        TPtr<TServicesDuplication> f = Creer<TServicesDuplication>(ABase);
        // Must be set before the first removal, since SupprimerUnique reaches the course table
        // through this pointer. It does not own the database, which has to outlive its use here.
        f->FBaseEssai = &ABase;
        // One object is registered under two interface identifiers. Each cast selects the matching
        // base of the object before it becomes an IInterface pointer, so the two entries need not
        // hold the same address.
        auto &d = ABase.DictionnaireExtensions();
        d.AjouterExtension(IServiceCours::IID,
                           TPtr<IInterface>(static_cast<IServiceCours *>(f.get())));
        d.AjouterExtension(IServiceCoursBasNiveau::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursBasNiveau *>(f.get())));
        return f;
    }
    int32_t Creations = 0;
    int32_t Echec = 0;
    QList<uint32_t> Supprimes;
    TBaseViVur *FBaseEssai = nullptr;
};

struct RoutinesGrillesVuz : TEcoleCalculEssai {
    // The fake services are installed before the school is built. The father runs over weeks 1 to
    // 10, and its children sit on alternate weeks at places 0 and 1. The teacher is linked for
    // weeks 1 to 4 and 8 to 10; the gap from 5 to 7 is used by the absence test.
    void SetUp() override {
        SemainesAB(10);
        Annee(45901, 46206);
        Services = TServicesDuplication::Installer(*Base);
        Construire([&] {
            Prof1 = Prof(QStringLiteral("Durand"));
            Pere1 = Pere(2, Semaines(1, 10));
            Fils1 = Fils(Pere1, TypeGenrePeriode::SemaineA, 0, 1);
            Fils2 = Fils(Pere1, TypeGenrePeriode::SemaineB, 1, 1);
            Lier(Pere1, TypeGenreRessource::Professeur, Prof1, Semaines(1, 4));
            Lier(Pere1, TypeGenreRessource::Professeur, Prof1, Semaines(8, 10));
        });
    }
    int32_t NombreCours() { return Base->XiCours->NombreArticles(); }
    TPtr<TServicesDuplication> Services;
    uint32_t Prof1 = 0, Pere1 = 0, Fils1 = 0, Fils2 = 0;
};

} // namespace

TEST_F(RoutinesGrillesVuz, JourFerieOuHorsAnnee) {
    struct Cas {
        // Dates are day numbers with the time as the fraction. The year runs from 45901 to 46206
        // with both days included, so 46206.9, late on the last day, is still inside and 46207 is
        // the first day out.
        TDateTime date;
        bool attendu;
    };
    for (const Cas &c :
         {Cas{45900, true}, Cas{45901.5, false}, Cas{46206.9, false}, Cas{46207, true}}) {
        EXPECT_EQ(EstJourFerieOuHorsAnnee(*Base, c.date), c.attendu) << c.date;
    }
}

TEST_F(RoutinesGrillesVuz, DuplicationDUnPereEtDeSesFils) {
    const int32_t avant = NombreCours();
    uint32_t copie = 0;
    ASSERT_TRUE(DupliquerCours(*Base, Pere1, true, Semaines(1, 6), true, false, copie));
    ASSERT_NE(copie, 0u);
    // The father and its two children are copied, hence three more courses.
    EXPECT_EQ(NombreCours(), avant + 3);
    const TypeCours c = Base->XiCours->GetExistant(copie);
    // Not placed, to be placed, on the given weeks.
    EXPECT_EQ(c.Place, Base->ParametresGrille->GetPlacesParCycle());
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.DomainePotentiel, Semaines(1, 6));
    // The requested weeks are kept as potential weeks only. An unplaced copy does not occupy any
    // week yet.
    EXPECT_TRUE(c.DomaineCours.EstVide());
    // Read through the copy's number, which shows that the new children hang from the new father
    // and not from the old one.
    const TCardinalDynArray fils = Base->XiCours->CoursFilsDe(copie);
    ASSERT_EQ(fils.size(), 2);
    // The children keep their own places.
    EXPECT_EQ(Base->XiCours->GetExistant(fils[1]).Place, 1u);
    // The relation outside the weeks is not copied; the other takes the given weeks.
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(copie);
    // The original has two relations with the teacher. Weeks 1 to 4 meet the requested 1 to 6 and
    // are copied as 1 to 6, while weeks 8 to 10 do not meet them and are left out.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations[0]).DomaineRelation,
              Semaines(1, 6));
}

TEST_F(RoutinesGrillesVuz, DuplicationEchoueeNeLaisseAucuneCopie) {
    const int32_t avant = NombreCours();
    // The father's copy, the first child's, then the second child's fails.
    Services->Echec = 3;
    // Starts at a value other than zero, so the check below proves that a failure resets it.
    uint32_t copie = 99;
    EXPECT_FALSE(DupliquerCours(*Base, Pere1, false, {}, true, true, copie));
    EXPECT_EQ(copie, 0u);
    // The two copies made before the failure must be gone again, and the next check makes sure
    // that the original children were not removed with them.
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(Base->XiCours->CoursFilsDe(Pere1).size(), 2);
    // A course that cannot be read.
    EXPECT_FALSE(DupliquerCours(*Base, 424242, false, {}, true, true, copie));
    EXPECT_EQ(copie, 0u);
}

TEST_F(RoutinesGrillesVuz, Suppression) {
    // A child: only that course.
    Construire([&] { SupprimerCours(*Base, Fils1); });
    // Fils2 and the father remain, so the second deletion finds a single child to remove before
    // the father.
    EXPECT_EQ(Services->Supprimes, QList<uint32_t>{Fils1});
    // A father: its children first, then itself.
    Services->Supprimes.clear();
    Construire([&] { SupprimerCours(*Base, Pere1); });
    EXPECT_EQ(Services->Supprimes, (QList<uint32_t>{Fils2, Pere1}));
    EXPECT_FALSE(Base->XiCours->Existe(Pere1));
}

TEST_F(RoutinesGrillesVuz, DeplacementSurSonAbsence) {
    // Without rights the connected teacher is unknown: the move is allowed.
    EXPECT_FALSE(InterditDeDeplacerSurSonAbsence(*Base, Pere1, 3, 2, Semaines(1, 4)));
    // Empty weeks give the same answer, as there is no teacher to compare with.
    EXPECT_FALSE(InterditDeDeplacerSurSonAbsence(*Base, Pere1, 3, 2, {}));
}

// The connected teacher may not move one of his courses onto his own absence: on its places
// and weeks only, and only a course he teaches on those weeks.
TEST_F(RoutinesGrillesVuz, DeplacementSurSonAbsenceInterdit) {
    uint32_t autreProf = 0, autreCours = 0;
    Construire([&] {
        autreProf = Prof(QStringLiteral("Martin"));
        autreCours = Cours(2, Semaines(1, 10));
        TypeMotifAbsenceRessource m{};
        m.Libelle = QStringLiteral("Maladie");
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = Prof1;
        // The reason is created while the absence is being filled in, because the absence refers
        // to it by number.
        r.NumeroMotif = Base->XiMotifAbsenceRessource->Creer(m);
        // Places 3 and 4 of week 2.
        r.PlaceDebut = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(3, 2));
        r.PlaceFin = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(4, 2));
        // Both ends are places counted over the year, and the last one is included: the absence
        // covers two places in a row within week 2.
        Base->XiAbsenceRessource->Creer(r);
    });
    const TPtr<TDroitsTavEssai> droits = Creer<TDroitsTavEssai>();
    // Has to stay a named local: the rights must remain registered for the whole loop below.
    const TDroitsEnregistres enregistre(droits);
    struct Cas {
        uint32_t professeur, cours, place, duree;
        TypeDomaine semaines;
        bool interdit;
    };
    // A move covers duree places from place onwards. Place 4 for 1 touches the last absent place,
    // whereas place 5 for 2 covers 5 and 6 and misses it. The first row is the forbidden move, and
    // most of the later ones change one element that lifts the ban.
    const Cas cas[] = {
        {Prof1, Pere1, 3, 2, Semaines(1, 4), true},
        {Prof1, Pere1, 4, 1, Semaines(2, 2), true},
        {Prof1, Pere1, 5, 2, Semaines(1, 4), false},      // after the absence
        {Prof1, Pere1, 3, 2, Semaines(3, 4), false},      // other weeks
        {Prof1, Pere1, 3, 2, Semaines(5, 7), false},      // weeks he does not teach it
        {Prof1, autreCours, 3, 2, Semaines(1, 4), false}, // not his course
        {autreProf, Pere1, 3, 2, Semaines(1, 4), false},  // not his absence
        {0, Pere1, 3, 2, Semaines(1, 4), false},          // no teacher connected
    };
    for (const Cas &c : cas) {
        // The registered rights object is shared by the cases, so changing its teacher here is
        // enough to change who is connected.
        droits->Professeur = c.professeur;
        EXPECT_EQ(InterditDeDeplacerSurSonAbsence(*Base, c.cours, c.place, c.duree, c.semaines),
                  c.interdit)
            << c.professeur << " " << c.cours << " " << c.place;
    }
}

TEST_F(RoutinesGrillesVuz, ElevesEnStageEtRessources) {
    const TDateTime lundi = Base->RequetesDatesCycles->DateDuJourDeSemaine(0, 1);
    // Stops the test if no date was found, because the internship dates are computed from this
    // one.
    ASSERT_GT(lundi, 0.0);
    uint32_t enStage = 0, present = 0;
    Construire([&] {
        enStage = Base->CreerEleve(QStringLiteral("Martin"));
        present = Base->CreerEleve(QStringLiteral("Petit"));
        TypeSessionDeStage s;
        // Called before the fields are set, so that the defaults fill the rest without overwriting
        // the values chosen here.
        Base->XiSessionDeStage->ValeursParDefautDe(s);
        s.Libelle = QStringLiteral("Septembre");
        s.NumeroTypeDeStage = Base->XiTypeDeStage->Creer(
            TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, QStringLiteral("En entreprise")});
        const uint32_t session = Base->XiSessionDeStage->Creer(s);
        TypeStage st;
        Base->XiStage->ValeursParDefautDe(st);
        st.NumeroEleve = enStage;
        st.NumeroSessionDeStage = session;
        const uint32_t stage = Base->XiStage->Creer(st);
        // The records form a chain by number: type, session, internship, then dates. The period
        // runs from three days before that Monday to three days after, so it includes day 0 of
        // week 1 and ends well before week 5.
        Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, stage, lundi - 3, lundi + 3});
    });
    // The pupil on internship comes last, after one who is present and after a class, so the
    // search must go past both to find him. The class is not counted as a pupil.
    const TypeRessourceEx deux[] = {{EleveEx, present}, {ClasseEx, 1}, {EleveEx, enStage}};
    const TypeDomaine semaine1 = TypeDomaine::FromArray({1});
    // One pupil of two: true; every pupil asked: false.
    EXPECT_TRUE(ElevesEnStageLeJour(*Base, deux, 0, semaine1, false));
    EXPECT_FALSE(ElevesEnStageLeJour(*Base, deux, 0, semaine1, true));
    const TypeRessourceEx seul[] = {{EleveEx, enStage}};
    // With a single pupil, asking for one or for all comes to the same answer.
    EXPECT_TRUE(ElevesEnStageLeJour(*Base, seul, 0, semaine1, true));
    // Week 5 is past the internship.
    EXPECT_FALSE(ElevesEnStageLeJour(*Base, seul, 0, TypeDomaine::FromArray({5}), false));

    // A pupil without a class at the date has no resource at all.
    EXPECT_TRUE(
        RessourcesEleveADate(*Base, present, lundi, Semaines(1, 10), GAEV_SansImportance, false)
            .isEmpty());
    const int32_t jours[] = {0, 1};
    EXPECT_TRUE(
        RessourcesEleveSurJours(*Base, present, semaine1, GAEV_SansImportance, true, jours, true)
            .isEmpty());
    EXPECT_EQ(LibelleEnStage(), QStringLiteral("[en stage]"));
    EXPECT_EQ(LibelleEnStageCourt(), QStringLiteral("[stg]"));
}
