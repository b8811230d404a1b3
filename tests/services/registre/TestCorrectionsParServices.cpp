// The table checks whose corrections call a narrow service correct through the registry's
// real services rather than reporting them absent, and a second run finds nothing.

#include "services/registre/ServicesVuzEssai.h"

#include "verify/VerificationEssai.h"
#include "verify/calendrier/VerificateurDemiJourneeFermeeDEP.h"
#include "verify/calendrier/VerificateurJourFerie.h"
#include "verify/calendrier/VerificateurPeriodeCalendrier.h"
#include "verify/calendrier/VerificateursHoraires.h"
#include "verify/classes/VerificateurPartieDeClasse.h"
#include "verify/classes/VerificateurPartition.h"
#include "verify/classes/VerificateurRelationPartiesDeClasse.h"
#include "verify/contrats/ServiceLibelleHoraireVerifie.h"
#include "verify/contrats/ServicesJoursFeriesVerifies.h"
#include "verify/cours/VerificateurContrainteMatiereClasse.h"
#include "verify/cours/VerificateurMatiere.h"
#include "verify/cours/VerificateursRelationsCours.h"
#include "verify/etablissement/VerificateurDivisionGEP.h"
#include "verify/familles/VerificateurHistorique.h"
#include "verify/professeurs/VerificateursRelationsProfesseursPeriodes.h"

#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/familles/Historique.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include "data/base/ServicesBase.h"
#include "data/verification/ErreursVerification.h"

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

// A subject whose code and label carry blanks is trimmed, made unique beside its twin.
TEST_F(CorrectionsParServices, CodeEtLibelleDeMatiere) {
    TXiMatiere &matieres = *Base->XiMatiere;
    const auto matiere = [&](const QString &ACode) {
        TypeMatiere m;
        matieres.ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return matieres.Creer(m);
    };
    matiere(u"MATHS"_s);
    const uint32_t blanc = matiere(u" MATHS "_s);
    CorrigerPuisRien<TVerificateurMatiere>(&matieres);
    EXPECT_EQ(matieres.GetExistant(blanc).Code, u"MATHS_1"_s);
    EXPECT_EQ(matieres.GetExistant(blanc).Libelle, u"MATHS_1"_s);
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

// A period linked to a calendar by another alternance is linked by the default one too.
TEST_F(CorrectionsParServices, LienParLAlternanceParDefaut) {
    TXiRelationAlternancePeriodeCalendrierCalendrier &liens =
        *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
    p.Libelle = u"T1"_s;
    p.DomainePeriode = TypeDomaine::FromArray({1, 2, 3});
    const uint32_t trimestre = Base->XiPeriodeCalendrier->Creer(p);
    const uint32_t k = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K1"_s, Personnalise, 1});
    const uint32_t vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t h = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    for (const uint32_t c : {0u, k})
        if (!liens.NumeroRelationAlternancePeriodeCalendrier(h, trimestre, c))
            liens.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{0, OCRAPCC_Utilisateur, h,
                                                                          trimestre, c});
    if (!liens.NumeroRelationAlternancePeriodeCalendrier(vide, trimestre, 0))
        liens.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{0, OCRAPCC_Utilisateur, vide,
                                                                      trimestre, 0});
    ASSERT_EQ(liens.NumeroRelationAlternancePeriodeCalendrier(vide, trimestre, k), 0u);
    CorrigerPuisRien<TVerificateurRelationAlternancePeriodeCalendrierCalendrier>(&liens);
    EXPECT_NE(liens.NumeroRelationAlternancePeriodeCalendrier(vide, trimestre, k), 0u);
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

// Time labels short of the day's places are made again from the start of the day.
TEST_F(CorrectionsParServices, LibellesHoraires) {
    TXiLibelleHoraire &libelles = *Base->XiLibelleHoraire;
    const uint32_t attendu = TVerificateurCoherencePlacesParJour::NombreAttendu(
        Base->ParametresGrille->GetPlacesParJour());
    if (uint32_t(libelles.NombreArticles()) != attendu)
        DonnerService<IServiceLibelleHoraireVerifie>(*Base)->InitialiserParDefaut(1.0 / 3.0);
    ASSERT_EQ(uint32_t(libelles.NombreArticles()), attendu);
    libelles.SupprimerNumeros(TCardinalDynArray{libelles.TousLesNumeros().last()});
    CorrigerPuisRien<TVerificateurLibelleHoraire>(&libelles);
    EXPECT_EQ(uint32_t(libelles.NombreArticles()), attendu);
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

// The holiday check's last resort, the holiday taken away, as it asks it of the registry's
// holiday service: nothing was placed under it, so no course is unplaced.
TEST_F(CorrectionsParServices, JourFerieOte) {
    const uint32_t toussaint = Ferie(J(2021, 11, 1), J(2021, 11, 5));
    const TypeIntervalDateTime intervalle[] = {
        TypeIntervalDateTime(J(2021, 11, 1), J(2021, 11, 5))};
    EXPECT_FALSE(DonnerService<IServiceJourFerieVerifie>(*Base)->ModifierLesDatesFeriees(
        TypeDateEffet{}, intervalle, {}, false, false, false, false, {}));
    EXPECT_FALSE(Base->XiJourFerie->Existe(toussaint));
}

// A history row that names itself without being a father becomes the father of its group.
TEST_F(CorrectionsParServices, HistoriqueSansPere) {
    TXiHistorique &historiques = *Base->XiHistorique;
    TypeHistorique h = historiques.Defaut();
    h.Annee = 2020;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = Base->CreerEleve(u"MARTIN"_s);
    h.MoyenneEleve = 12;
    h.Occurrence = 1;
    h.Coefficient = 1;
    const uint32_t ligne = historiques.Creer(h);
    h = historiques.GetExistant(ligne);
    h.IdentHistoriquePere = h.Ident;
    historiques.Modifier(ligne, h);
    CorrigerPuisRien<TVerificateurHistorique>(&historiques);
    EXPECT_TRUE(historiques.GetExistant(ligne).EstPere);
}

// A national division's name with blanks is trimmed and made unique.
TEST_F(CorrectionsParServices, NomDeDivisionGEP) {
    TXiDivisionGEP &divisions = *Base->XiDivisionGEP;
    const auto division = [&](const QString &ANom) {
        TypeDivisionGEP d = divisions.Defaut();
        d.Nom = ANom;
        return divisions.Creer(d);
    };
    division(u"3A"_s);
    const uint32_t blanc = division(u" 3A"_s);
    CorrigerPuisRien<TVerificateurDivisionGEP>(&divisions);
    EXPECT_EQ(divisions.GetExistant(blanc).Nom, u"3A_1"_s);
}

// Two classes of one division, neither with a course to export: the one bearing the
// division's name keeps it, the other is detached through the class service.
TEST_F(CorrectionsParServices, DivisionGEPDUneSeuleClasse) {
    TypeDivisionGEP d = Base->XiDivisionGEP->Defaut();
    d.Nom = u"3A"_s;
    const uint32_t division = Base->XiDivisionGEP->Creer(d);
    const auto classe = [&](const QString &ANom) {
        const uint32_t c = Base->CreerClasse(ANom);
        TypeClasse r = Base->XiClasse->GetExistant(c);
        r.NumeroDivisionGEP = division;
        Base->XiClasse->Modifier(c, r);
        return c;
    };
    const uint32_t a = classe(u"3A"_s), b = classe(u"4A"_s);
    TPtr<IErreur> resultat;
    TVerificateurDivisionGEP::VerifierCorrespondanceUniqueDivisionGEP(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"Correction de la correspondance multiple"_s))
        << texte.toStdString();
    EXPECT_FALSE(texte.contains(u"absent"_s)) << texte.toStdString();
    EXPECT_EQ(Base->XiClasse->GetExistant(a).NumeroDivisionGEP, division);
    EXPECT_EQ(Base->XiClasse->GetExistant(b).NumeroDivisionGEP, 0u);
    resultat = nullptr;
    TVerificateurDivisionGEP::VerifierCorrespondanceUniqueDivisionGEP(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).isEmpty()) << TexteErreur(resultat).toStdString();
}

// Class parts of a class 4A, each in a partition of its own unless told.
struct CorrectionsPartiesParServices : CorrectionsParServices {
    uint32_t Classe = 0;

    void SetUp() override {
        CorrectionsParServices::SetUp();
        Classe = Base->CreerClasse(u"4A"_s);
    }
    uint32_t Partition(TypeGenreGenerationAutomatiquePartie AGenre, bool AGaev = false) {
        TypePartition p = Base->XiPartition->Defaut();
        p.Nom = u"P%1"_s.arg(Base->XiPartition->NombreArticles());
        p.NumeroClasse = Classe;
        p.GenerationAutomatique = AGenre;
        p.Gaev = AGaev;
        return Base->XiPartition->Creer(p);
    }
    uint32_t Partie(uint32_t APartition, const QString &ANom,
                    TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, uint32_t AValeur = 0,
                    uint32_t AClasse = 0) {
        TypePartieDeClasse p = Base->XiPartieDeClasse->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = AClasse ? AClasse : Classe;
        p.NumeroPartition = APartition;
        p.GenerationAutomatique = AGenre;
        p.ValeurGeneration = AValeur;
        return Base->XiPartieDeClasse->Creer(p);
    }
    uint32_t Lien(uint32_t A1, uint32_t A2, bool AObligatoire) {
        return Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, A1, A2, AObligatoire});
    }
};

// Two halves of one value: the second by name takes the other value.
TEST_F(CorrectionsPartiesParServices, DeuxMoitiesDeMemeValeur) {
    const uint32_t moities = Partition(GAPDedoublement);
    const uint32_t b = Partie(moities, u"4A groupe 2"_s, GAPDedoublement, 2);
    const uint32_t a = Partie(moities, u"4A groupe 1"_s, GAPDedoublement, 2);
    CorrigerPuisRien<TVerificateurPartition>(Base->XiPartition);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(a).ValeurGeneration, 2u);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(b).ValeurGeneration, 1u);
}

// A link without its reciprocal gets it, with the same flag.
TEST_F(CorrectionsPartiesParServices, LienSansReciproque) {
    const uint32_t p1 = Partie(Partition(GAPAucun), u"X1"_s);
    const uint32_t p2 = Partie(Partition(GAPAucun), u"Y1"_s);
    Lien(p1, p2, true);
    CorrigerPuisRien<TVerificateurRelationPartiesDeClasse>(Base->XiRelationPartiesDeClasse);
    const uint32_t cree = Base->XiRelationPartiesDeClasse->NumeroRelation(p2, p1);
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->GetExistant(cree).Obligatoire);
}

// A named part of the empty class that nothing holds is deleted.
TEST_F(CorrectionsPartiesParServices, PartieDeLaClasseVide) {
    const uint32_t egaree = Partie(0, u"Égarée"_s, GAPAucun, 0, Base->XiClasse->NumeroClasseVide());
    CorrigerPuisRien<TVerificateurPartieDeClasse>(Base->XiPartieDeClasse);
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(egaree));
}

// A GAEV part's optional link to a part of another partition is made obligatory; its link to
// a sister part of the same GAEV partition goes.
TEST_F(CorrectionsPartiesParServices, LiensDUnePartieGaev) {
    const uint32_t gaev = Partition(GAPAucun, true), autre = Partition(GAPAucun);
    const uint32_t g1 = Partie(gaev, u"G1"_s), g2 = Partie(gaev, u"G2"_s);
    const uint32_t x1 = Partie(autre, u"X1"_s), x2 = Partie(autre, u"X2"_s);
    for (const uint32_t g : {g1, g2})
        for (const uint32_t x : {x1, x2}) {
            Lien(g, x, g != g1 || x != x2);
            Lien(x, g, g != g1 || x != x2);
        }
    Lien(g1, g2, true);
    Lien(g2, g1, true);
    CorrigerPuisRien<TVerificateurPartieDeClasse>(Base->XiPartieDeClasse);
    TXiRelationPartiesDeClasse &liens = *Base->XiRelationPartiesDeClasse;
    EXPECT_EQ(liens.NumeroRelation(g1, g2), 0u);
    ASSERT_NE(liens.NumeroRelation(g1, x2), 0u);
    EXPECT_TRUE(liens.GetExistant(liens.NumeroRelation(g1, x2)).Obligatoire);
}

} // namespace
