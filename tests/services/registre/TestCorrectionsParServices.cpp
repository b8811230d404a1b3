// The table checks whose corrections call a narrow service correct through the registry's
// real services rather than reporting them absent, and a second run finds nothing.

#include "services/registre/ServicesVuzEssai.h"

#include "verify/VerificationEssai.h"
#include "verify/calendrier/VerificateurDemiJourneeFermeeDEP.h"
#include "verify/calendrier/VerificateurJourFerie.h"
#include "verify/calendrier/VerificateurPeriodeCalendrier.h"
#include "verify/cours/VerificateurContrainteMatiereClasse.h"
#include "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h"

#include "school/calendrier/JourFerie.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CorrectionsParServices : TAnneeScolaireEssai {
    TServicesVuzEssai Services{*Base};

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Services.Instancier();
    }
    // The first run corrects through a real service; the second finds nothing.
    template <class V> void CorrigerPuisRien(TCustomXi *ATable) {
        const QString correction = VerifierTable<V>(*Base, ATable, true);
        EXPECT_FALSE(correction.isEmpty());
        EXPECT_FALSE(correction.contains(u"absent"_s)) << correction.toStdString();
        EXPECT_FALSE(correction.contains(u"impossible"_s)) << correction.toStdString();
        const QString ensuite = VerifierTable<V>(*Base, ATable, false);
        EXPECT_TRUE(ensuite.isEmpty()) << ensuite.toStdString();
    }
};

// The hour limit left on a kind that counts none is cleared on the row and its mirrored row;
// a kind of succession left on another kind is cleared the same way.
TEST_F(CorrectionsParServices, ContrainteMatiereClasse) {
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    const auto matiere = [&](const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    };
    const uint32_t a = matiere(u"MATHS"_s), b = matiere(u"FRANCAIS"_s);
    TXiContrainteMatiereClasse &contraintes = *Base->XiContrainteMatiereClasse;
    const auto contrainte = [&](uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse AGenre,
                                uint32_t AMaxHeures, TypeGenreSuccessionImposee ASuccession) {
        TypeContrainteMatiereClasse c;
        contraintes.ValeursParDefautDe(c);
        c.NumeroClasse = classe;
        c.NumeroMatiere1 = A;
        c.NumeroMatiere2 = B;
        c.Incompatibilite = AGenre;
        c.MaxHeures = AMaxHeures;
        c.GenreSuccessionImposee = ASuccession;
        return contraintes.Creer(c);
    };
    const uint32_t heures = contrainte(a, b, MemeJournee, 3, gsiAucune);
    const uint32_t miroir = contrainte(b, a, MemeJournee, 3, gsiAucune);
    const uint32_t succession = contrainte(a, a, MemeDemiJournee, 0, gsiJplus1);
    CorrigerPuisRien<TVerificateurContrainteMatiereClasse>(&contraintes);
    ASSERT_TRUE(contraintes.Existe(heures));
    ASSERT_TRUE(contraintes.Existe(miroir));
    ASSERT_TRUE(contraintes.Existe(succession));
    EXPECT_EQ(contraintes.Get(heures)->MaxHeures, 0u);
    EXPECT_EQ(contraintes.Get(miroir)->MaxHeures, 0u);
    EXPECT_EQ(contraintes.Get(succession)->GenreSuccessionImposee, gsiAucune);
}

// The closed half-days outside the school year go; those of its first and last days stay.
TEST_F(CorrectionsParServices, DemiJourneeFermeeDEP) {
    TXiDemiJourneeFermeeDEP &fermees = *Base->XiDemiJourneeFermeeDEP;
    const auto fermee = [&](TDateTime ADate) {
        return fermees.Creer(TypeDemiJourneeFermeeDEP{0, ADate, TypeDemiJournee::Matin});
    };
    const uint32_t premiere = fermee(J(2021, 9, 1)), derniere = fermee(J(2022, 7, 1));
    fermee(J(2021, 8, 31));
    fermee(J(2022, 7, 4));
    CorrigerPuisRien<TVerificateurDemiJourneeFermeeDEP>(&fermees);
    EXPECT_EQ(fermees.TousLesNumeros(), (TCardinalDynArray{premiere, derniere}));
}

// An empty calendar period goes. (One still tied to a calendar asks its alternance's weeks
// of the alternance service, which the registry does not make yet.)
TEST_F(CorrectionsParServices, PeriodeCalendrierVide) {
    TXiPeriodeCalendrier &periodes = *Base->XiPeriodeCalendrier;
    TypePeriodeCalendrier p = periodes.Defaut();
    p.Libelle = u"Vide"_s;
    p.DomainePeriode = TypeDomaine();
    const uint32_t vide = periodes.Creer(p);
    CorrigerPuisRien<TVerificateurPeriodeCalendrier>(&periodes);
    EXPECT_FALSE(periodes.Existe(vide));
}

// Sequences that no longer match the day's count are made again, one per sequence of the day.
TEST_F(CorrectionsParServices, SequencesDuJour) {
    TXiSequenceHoraire &sequences = *Base->XiSequenceHoraire;
    Base->ParametresGrille->SetSequencesParJour(6);
    sequences.SupprimerNumeros(sequences.TousLesNumeros());
    sequences.Creer(TypeSequenceHoraire{0, 0, u"S0"_s, true, true});
    CorrigerPuisRien<TVerificateurSequenceHoraire>(&sequences);
    EXPECT_EQ(sequences.NombreArticles(), 6);
}

// A cancellation by hand under a holiday is lifted by the substitution service; the holiday
// and the cancellation the holiday makes itself stay.
TEST_F(CorrectionsParServices, AmenagementsSousJourFerie) {
    const uint32_t toussaint = Ferie(J(2021, 11, 1), J(2021, 11, 5));
    const uint32_t cours = CreerCours(*Base, Semaines(1, 30), [&](TypeCours &r) {
        r.StatutCours = EnseignementNormal;
        r.Place = 32;
        r.DomaineCours = Semaines(1, 30);
        r.Etat = Pose;
    });
    const uint32_t main = AnnulerCours(*Base, cours, cacManuelle, Semaines(10, 10));
    const uint32_t ferie = AnnulerCours(*Base, cours, cacJourFerie, Semaines(10, 10));
    CorrigerPuisRien<TVerificateurJourFerie>(Base->XiJourFerie);
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(main));
    EXPECT_TRUE(Base->XiAnnulationCours->Existe(ferie));
    EXPECT_TRUE(Base->XiJourFerie->Existe(toussaint));
}

} // namespace
