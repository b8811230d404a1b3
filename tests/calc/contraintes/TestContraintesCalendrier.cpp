#include "calc/contraintes/ContraintesCalendrier.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/requetes/SessionsConseilEssai.h"

#include "school/calendrier/JourFerie.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Partition.h"
#include "school/cours/Alternance.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"

using namespace Qt::StringLiterals;

namespace {

struct CalendrierEssai : TJeuUniqueEssai {
    uint32_t Professeur = 0, Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Evalue = Cours(1, Semaines(1, 4));
            Lier(Evalue, TypeGenreRessource::Professeur, Professeur);
        });
        OuvrirCalcul();
    }
    void Absence(uint32_t APlaceDebut, uint32_t ASemaineDebut, uint32_t APlaceFin,
                 uint32_t ASemaineFin) {
        Construire([&] {
            TypeMotifAbsenceRessource m{};
            m.Libelle = u"Maladie"_s;
            const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(m);
            TypeAbsenceRessource r{};
            r.GenreRessource = TypeGenreRessource::Professeur;
            r.NumeroRessource = Professeur;
            r.NumeroMotif = motif;
            r.PlaceDebut = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(
                int32_t(APlaceDebut), int32_t(ASemaineDebut)));
            r.PlaceFin = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(int32_t(APlaceFin),
                                                                             int32_t(ASemaineFin)));
            Base->XiAbsenceRessource->Creer(r);
        });
    }
};

} // namespace

// An absence over three weeks forbids the end of the first week from its first place, the
// whole middle week and the last week up to its last place, whatever the weeks evaluated.
TEST_F(CalendrierEssai, AbsenceSurTroisSemaines) {
    Absence(3, 1, 5, 3);
    CreerJeu(ncContrainteDeRessource, std::make_unique<TContrainteAbsenceRessource>(
                                          *Base, TypeDiagnostics{DiagAbsenceRessource}));
    Evaluer(Evalue, Semaines(1, 4));
    const int32_t n = int32_t(PlacesParCycle());
    for (int32_t p = 0; p < n; ++p) {
        EXPECT_EQ(Valeurs->Possible(1, p), p < 3) << p;
        EXPECT_FALSE(Valeurs->Possible(2, p)) << p;
        EXPECT_EQ(Valeurs->Possible(3, p), p > 5) << p;
        EXPECT_TRUE(Valeurs->Possible(4, p)) << p;
    }
    EXPECT_TRUE(DiagnosticEn(4, Semaines(2, 2), DiagAbsenceRessource));
}

// A course of a personalised-support part keeps its weeks 3 to 10: week 12 is forbidden; a
// part of an ordinary partition is free of it.
TEST_F(CalendrierEssai, PartieGaevGardeSesSemaines) {
    SemainesAB(12);
    for (bool gaev : {true, false}) {
        uint32_t cours = 0;
        Construire([&] {
            const uint32_t classe = Classe(u"6%1"_s.arg(gaev));
            TypePartition partition{0, u"P"_s, classe, {}, {}, gaev};
            const uint32_t numero = Base->XiPartition->Creer(partition);
            TypePartieDeClasse r;
            Base->XiPartieDeClasse->ValeursParDefautDe(r);
            r.NumeroClasse = classe;
            r.NumeroPartition = numero;
            r.Nom = u"G1"_s;
            const uint32_t partie = Base->XiPartieDeClasse->Creer(r);
            cours = CreerCours(*Base, Semaines(1, 12), [&](TypeCours &c) {
                c.Duree = 1;
                c.DomaineCours = Semaines(3, 10);
            });
            Lier(cours, TypeGenreRessource::PartieDivision, partie);
        });
        OuvrirCalcul();
        CreerJeu(ncContrainteDeRessource, std::make_unique<TContrainteChangementCycleGAEV>(
                                              *Base, TypeDiagnostics{DiagChangementCycleGAEV}));
        Evaluer(cours, Semaines(3, 12));
        EXPECT_EQ(Valeurs->Possible(12, 0), !gaev) << gaev;
        EXPECT_TRUE(Valeurs->Possible(5, 0)) << gaev;
    }
}

// A one-day holiday forbids its day whatever the course's length; one on a weekend has no
// working place and is ignored; one on the last day of the year stops at the cycle's end.
TEST_F(CalendrierEssai, JoursFeries) {
    // Four weeks from Monday 4 September 2023 to Friday 29 September.
    Annee(45173, 45198);
    Construire([&] {
        Base->XiJourFerie->Creer(TypeJourFerie{0, 45174, 45174, u"Mardi"_s});
        Base->XiJourFerie->Creer(TypeJourFerie{0, 45178, 45179, u"Week-end"_s});
        Base->XiJourFerie->Creer(TypeJourFerie{0, 45198, 45198, u"Dernier"_s});
    });
    OuvrirCalcul();
    CreerJeu(ncContrainteDeCours,
             std::make_unique<TContrainteJoursFeries>(*Base, TypeDiagnostics{DiagJourFerie}));
    Evaluer(Evalue, Semaines(1, 4));
    const int32_t ppj = int32_t(PlacesParJour()), n = int32_t(PlacesParCycle());
    for (int32_t p = 0; p < n; ++p) {
        EXPECT_EQ(Valeurs->Possible(1, p), p < ppj || p >= 2 * ppj) << p;
        EXPECT_TRUE(Valeurs->Possible(2, p)) << p;
        EXPECT_TRUE(Valeurs->Possible(3, p)) << p;
        EXPECT_EQ(Valeurs->Possible(4, p), p < n - ppj) << p;
    }
    EXPECT_TRUE(DiagnosticEn(ppj, Semaines(1, 1), DiagJourFerie));
}

// The closed weeks of the course's calendar lose every place, and only they; a father held on
// week B whose week-A child finds no week A among the weeks asked loses them all, unless a
// week is left to the child.
TEST_F(CalendrierEssai, PeriodesCloturees) {
    uint32_t clos = 0, pere = 0;
    Construire([&] {
        const uint32_t k = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K"_s, Personnalise, 1});
        for (const auto &[debut, fin, cloture] : {std::tuple{1u, 2u, false}, {3u, 4u, true}}) {
            TypePeriodeCalendrier r;
            Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
            r.Libelle = r.Abreviation = u"P%1"_s.arg(debut);
            r.DomainePeriode = Semaines(debut, fin);
            r.EstCloturee = cloture;
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                    Base->XiPeriodeCalendrier->Creer(r), k});
        }
        clos = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
            c.Duree = 1;
            c.NumeroCalendrier = k;
        });
        pere = CreerCours(*Base, Semaines(1, 2), [&](TypeCours &c) {
            c.Duree = 1;
            c.Parente = CoursPere;
            c.Periode = TypeGenrePeriode::SemaineAB;
            c.NumeroCalendrier = k;
            c.DomaineCours = Semaines(2, 2);
        });
        Fils(pere, TypeGenrePeriode::SemaineA, 0, 1);
    });
    Base->RequetesDomaines->CalculerDomainesClotures();
    OuvrirCalcul();
    const struct {
        const char *Cas;
        uint32_t Cours;
        TypeDomaine Domaine, Interdites;
        TypeDiagnostic Diag;
    } cas[] = {
        {"closed weeks", clos, Semaines(2, 4), Semaines(3, 4), DiagPeriodeCloturee},
        {"no week A for the child", pere, Semaines(2, 2), Semaines(2, 2), DiagChoixSemaineCours},
        {"a week A asked too", pere, Semaines(1, 2), {}, DiagChoixSemaineCours},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Cas);
        CreerJeu(ncContrainteDeCours,
                 std::make_unique<TContraintePeriodesClotureesCours>(
                     *Base, TypeDiagnostics{DiagPeriodeCloturee, DiagChoixSemaineCours}));
        Evaluer(k.Cours, k.Domaine);
        for (uint32_t c = 1; c <= 4; ++c) {
            if (!k.Domaine.Contient(c)) continue;
            for (int32_t p : {0, int32_t(PlacesParCycle()) - 1})
                EXPECT_EQ(Valeurs->Possible(c, p), !k.Interdites.Contient(c)) << c << " " << p;
            EXPECT_EQ(DiagnosticEn(0, Semaines(c, c), k.Diag), k.Interdites.Contient(c)) << c;
        }
    }
}

// A council at place 5 of week 2 forbids, for a teacher or a room that sits in it, place 5
// and the start places from which a two-place course would cover it; a teacher who may be
// excused, one not in it, or the council's class keep every place.
TEST_F(CalendrierEssai, ConseilDeClasse) {
    Base->ParametresGrille->SetPlacesParSequence(1);
    Base->ParametresGrille->SetSequencesParJour(10);
    // Four weeks from Monday 4 September 2023; the session runs through week 2.
    Annee(45173, 45198);
    using G = TypeGenreRessource;
    struct Participant {
        const char *Cas;
        G Genre;
        bool AuConseil, Obligatoire;
        std::set<int32_t> Interdites;
        uint32_t Numero = 0, Cours = 0;
    };
    std::vector<Participant> cas{{"teacher", G::Professeur, true, true, {4, 5}},
                                 {"room", G::Salle, true, true, {4, 5}},
                                 {"excused teacher", G::Professeur, true, false, {}},
                                 {"teacher elsewhere", G::Professeur, false, true, {}},
                                 {"class", G::Classe, true, true, {}}};
    Construire([&] {
        const uint32_t session =
            CreerSessionConseil(*Base, 45180, 45184, [](auto &r) { r.PlaceRelativeATav = 5; });
        const uint32_t conseil = CreerConseil(*Base, session, 0, Pose);
        const uint32_t coursConseil = Base->XiConseilDeClasse->GetNumeroCours(conseil);
        for (Participant &k : cas) {
            k.Numero = k.Genre == G::Professeur ? Prof(QString::fromLatin1(k.Cas))
                       : k.Genre == G::Salle    ? Salle(u"S1"_s)
                                                : Classe(u"6A"_s);
            if (k.AuConseil) {
                const uint32_t r = Lier(coursConseil, k.Genre, k.Numero);
                TypeRelationCoursRessource l = Base->XiRelationCoursRessource->GetExistant(r);
                l.RessourceObligatoire = k.Obligatoire;
                Base->XiRelationCoursRessource->Modifier(r, l);
            }
            k.Cours = Cours(2, Semaines(1, 4));
            Lier(k.Cours, k.Genre, k.Numero);
        }
    });
    OuvrirCalcul();
    for (const Participant &k : cas) {
        SCOPED_TRACE(k.Cas);
        CreerJeu(ncContrainteDeRessource, std::make_unique<TContrainteConseilDeClasse>(
                                              *Base, TypeDiagnostics{DiagPresenceConseil}));
        Evaluer(k.Cours, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(2, 2), 2), k.Interdites);
        EXPECT_TRUE(Interdites(Semaines(1, 1) + Semaines(3, 4), 2).empty());
        EXPECT_EQ(DiagnosticEn(5, Semaines(2, 2), DiagPresenceConseil), !k.Interdites.empty());
    }
}
