/*
 * Checks what a teacher still owes once his AHE hours and the hours given elsewhere are deducted,
 * in total or per discipline, together with the allowance total and the split of teachers by
 * establishment. Each test gets a new base in which the fixture has already created two AHEs and
 * two disciplines, then adds teachers and links before querying through Q. Hours are plain numbers
 * here, 18 meaning eighteen hours, and the values used are exact in binary, so strict equality
 * works.
 */
#include "school/requetes/RequetesProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/personnels/AHE.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/GenreAHE.h"
#include "school/personnels/Indemnite.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurIndemnite.h"
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The AHE levels to deduct: none, the academy's only, or both.
constexpr TypeGenresAHE Aucun{}, Academie{TypeGenreAHE::Academie},
    Deux{TypeGenreAHE::Etablissement, TypeGenreAHE::Academie};

// Base comes first because the later members take Q from it or create rows in it while they are
// being initialised.
struct TRequetesProfesseurEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesProfesseur &Q = *Base->RequetesProfesseur;
    uint32_t AHEAcademie =
        Base->XiAHE->Creer(TypeAHE{0, u"A"_s, u"A"_s, {}, TypeGenreAHE::Academie, true});
    uint32_t AHEEtablissement =
        Base->XiAHE->Creer(TypeAHE{0, u"E"_s, u"E"_s, {}, TypeGenreAHE::Etablissement, false});
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    uint32_t D4 = Discipline(u"L0400"_s), D7 = Discipline(u"L0700"_s);
    // AQuotite is the service owed and ARendu the part given elsewhere, deducted only when a query
    // is asked to.
    uint32_t Prof(const QString &ANom, double AQuotite, double ARendu = 0) {
        TypeProfesseur r = Base->NouveauProfesseur(ANom, u"Ana"_s);
        r.QuotiteService = {AQuotite};
        r.QuotiteServiceRendu = {ARendu};
        return Base->XiProfesseur->Creer(r);
    }
    void LierDiscipline(uint32_t AProf, uint32_t ADiscipline, double AHeures) {
        Base->XiRelationProfesseurDiscipline->Creer(
            TypeRelationProfesseurDiscipline{0, AProf, ADiscipline, {AHeures}});
    }
    void LierAHE(uint32_t AProf, uint32_t AAHE, double AHeures) {
        Base->XiRelationProfAHE->Creer(TypeRelationProfAHE{0, AAHE, AProf, {AHeures}});
    }
    // Owes 18, AHE-A 2, AHE-E 1, gives 3 elsewhere.
    uint32_t Type18() {
        const uint32_t p = Prof(u"Martin"_s, 18, 3);
        LierAHE(p, AHEAcademie, 2);
        LierAHE(p, AHEEtablissement, 1);
        return p;
    }
};
} // namespace

TEST_F(TRequetesProfesseurEssai, HeuresDuesSansDiscipline) {
    const uint32_t t = Type18();
    // From 18 owed: less 3 elsewhere and 2 for the academy's AHE leaves 13, less 1 more for the
    // establishment's leaves 12. Without the hours elsewhere, both AHEs leave 18 - 3 = 15.
    const struct {
        TypeGenresAHE niveaux;
        bool deduire;
        double heures;
    } cas[] = {{Academie, true, 13}, {Deux, true, 12}, {Aucun, false, 18}, {Deux, false, 15}};
    for (const auto &c : cas)
        EXPECT_EQ(Q.HeuresDues(t, 0, c.niveaux, c.deduire, true).Valeur, c.heures) << c.heures;
    // The short form deducts everything: both AHE levels and the hours elsewhere.
    EXPECT_EQ(Q.HeuresDuesProfesseur(t).Valeur, 12);
}

TEST_F(TRequetesProfesseurEssai, DeductionsALaDisciplinePrincipale) {
    const uint32_t t = Type18();
    LierDiscipline(t, D4, 12);
    LierDiscipline(t, D7, 6);
    // All 6 hours of deductions fall on D4, which has the larger share: 12 - 6 = 6. D7 keeps its 6
    // untouched, and a discipline the teacher is not linked to owes 0.
    EXPECT_EQ(Q.HeuresDuesDansDiscipline(t, D4).Valeur, 6);
    EXPECT_EQ(Q.HeuresDuesDansDiscipline(t, D7).Valeur, 6);
    EXPECT_EQ(Q.HeuresDuesProfesseur(t).Valeur, 12);
    EXPECT_EQ(Q.HeuresDuesDansDiscipline(t, Discipline(u"L0900"_s)).Valeur, 0);
}

TEST_F(TRequetesProfesseurEssai, DeductionsPlusGrandesQueLeService) {
    const uint32_t t = Prof(u"Petit"_s, 4, 3);
    LierAHE(t, AHEAcademie, 2);
    // 4 - 2 - 3 = -1. The last argument decides whether the negative result is kept or raised to
    // 0.
    EXPECT_EQ(Q.HeuresDues(t, 0, Deux, true, false).Valeur, 0);
    EXPECT_EQ(Q.HeuresDues(t, 0, Deux, true, true).Valeur, -1);
    // Each discipline is bounded before the sum: the main one's 2 - 5 gives 0, so 1, not -2.
    LierDiscipline(t, D4, 2);
    LierDiscipline(t, D7, 1);
    EXPECT_EQ(Q.HeuresDuesToutesDisciplines(t, Deux, true, false).Valeur, 1);
    EXPECT_EQ(Q.HeuresDuesToutesDisciplines(t, Deux, true, true).Valeur, -2);
}

TEST_F(TRequetesProfesseurEssai, ApportCoherent) {
    const uint32_t juste = Prof(u"Juste"_s, 18), court = Prof(u"Court"_s, 18);
    LierDiscipline(juste, D4, 12);
    LierDiscipline(juste, D7, 6);
    LierDiscipline(court, D4, 12);
    LierDiscipline(court, D7, 5.5);
    // The shares must add up to the service: 12 + 6 = 18 does, 12 + 5.5 = 17.5 does not. A teacher
    // without any discipline link has nothing to contradict and passes.
    EXPECT_TRUE(Q.ApportCoherent(juste));
    EXPECT_FALSE(Q.ApportCoherent(court));
    EXPECT_TRUE(Q.ApportCoherent(Prof(u"SansLien"_s, 18)));
}

TEST_F(TRequetesProfesseurEssai, ProfesseurAbsent) {
    // An unknown teacher gives neutral answers instead of an exception, including true for
    // ApportCoherent.
    EXPECT_EQ(Q.HeuresDues(9999, 0, Deux, true, true).Valeur, 0);
    EXPECT_EQ(Q.HeuresDuesProfesseur(9999).Valeur, 0);
    EXPECT_EQ(Q.HeuresDuesDansDiscipline(9999, D4).Valeur, 0);
    EXPECT_EQ(Q.TotalIndemnites(9999), 0);
    EXPECT_TRUE(Q.ApportCoherent(9999));
    EXPECT_FALSE(Q.EstSuppleant(9999));
}

TEST_F(TRequetesProfesseurEssai, TotalIndemnites) {
    const uint32_t t = Prof(u"Martin"_s, 18);
    for (const auto &[libelle, valeur] : {std::pair{u"Tutorat"_s, 1.5}, {u"Labo"_s, 2.0}}) {
        const uint32_t i = Base->XiIndemnite->Creer(TypeIndemnite{0, libelle, {}, {}, {}});
        Base->XiRelationProfesseurIndemnite->Creer(
            TypeRelationProfesseurIndemnite{0, t, i, valeur});
    }
    EXPECT_EQ(Q.TotalIndemnites(t), 3.5);
}

TEST_F(TRequetesProfesseurEssai, ProfesseursDeLEtablissement) {
    TXiProfesseurGEP &nationaux = *Base->XiProfesseurGEP;
    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    // The resource type is set on this national record. The relation rows below both carry RP_Epp,
    // so the record alone tells a substitute from the others.
    const auto national = [&](TypeRessourceProfesseur AType) {
        TypeProfesseurGEP r;
        nationaux.ValeursParDefautDe(r);
        r.NumeroIndividu = u"1"_s;
        r.NumeroEtablissementBase = principal;
        r.TypeRessourceProf = AType;
        return nationaux.Creer(r);
    };
    // By name: Zola is created first, so the table's name order is not the number order.
    const uint32_t zola = Prof(u"Zola"_s, 18), abel = Prof(u"Abel"_s, 18),
                   hors = Prof(u"Hors"_s, 18);
    for (const auto &[prof, gep] :
         {std::pair{zola, national(RP_Epp)}, std::pair{abel, national(RP_Suppleant)}})
        Base->XiRelationProfesseurProfesseurGEP->Creer(
            TypeRelationProfesseurProfesseurGEP{0, prof, gep, u"1"_s, RP_Epp});

    // Filled beforehand to show that the call replaces the content instead of appending to it.
    // Hors has no national record and so ends up in this second array.
    TCardinalDynArray autres{42};
    EXPECT_EQ(Q.ProfesseursDeLEtablissement(principal, false, autres),
              TCardinalDynArray({zola, abel}));
    EXPECT_EQ(autres, TCardinalDynArray{hors});

    // With the second argument at true only extracted teachers are kept, in both arrays. Zola is
    // not extracted and appears in neither.
    Base->XiProfesseur->SetEstExtrait(abel, true);
    Base->XiProfesseur->SetEstExtrait(hors, true);
    EXPECT_EQ(Q.ProfesseursDeLEtablissement(principal, true, autres), TCardinalDynArray{abel});
    EXPECT_EQ(autres, TCardinalDynArray{hors});

    // Establishment 0 matches nobody, and the second array must be emptied all the same, not left
    // with its old content.
    autres = {42};
    EXPECT_TRUE(Q.ProfesseursDeLEtablissement(0, false, autres).isEmpty());
    EXPECT_TRUE(autres.isEmpty());
    EXPECT_TRUE(Q.EstSuppleant(abel));
    EXPECT_FALSE(Q.EstSuppleant(zola));
}
