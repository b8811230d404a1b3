#include "calc/contraintes/ContraintesCalendrier.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/calendrier/JourFerie.h"
#include "school/classes/Partition.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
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
