/*
 * Checks the tables of national teachers, functions, grades, divisions and groups against a fresh
 * test base. The fixture binds the tables and makes a second establishment; its helpers fill a
 * record from the table's defaults, override a few fields and create it, so a test states just
 * what matters to it. The tests create rows, provoke refusals by duplicate or missing reference,
 * then read back through lookups and ordered lists. Deletion checks need rows that already refer
 * to the target, so they follow the creations.
 */
#include "school/etablissement/ProfesseurGEP.h"

#include "school/BaseEcoleEssai.h"
#include "school/etablissement/EtablissementsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/OrigineCreationGrade.h"
#include "school/etablissement/RessourceProfesseur.h"
#include "school/personnels/Support.h"
#include "school/types/GenreRessource.h"
#include "school/types/ModeNomEtPrenom.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TNationauxEssai : ::testing::Test {
    // Members initialise in declaration order: Base must stay first, since the references and both
    // establishment numbers are taken from it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiProfesseurGEP &P = *Base->XiProfesseurGEP;
    TXiDivisionGEP &D = *Base->XiDivisionGEP;
    TXiGroupeGEP &G = *Base->XiGroupeGEP;
    uint32_t Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    uint32_t Secondaire = CreerEtablissementBaseSecondaire(*Base);

    // Starts from the defaults, so fields not set here keep values the table accepts. Sexe is
    // fixed to 2, which later yields the title Mme.
    uint32_t Professeur(const QString &AIndividu, uint32_t AEtablissementBase,
                        TypeRessourceProfesseur AType = RP_Epp, const QString &ANom = u"MARTIN"_s) {
        TypeProfesseurGEP r;
        P.ValeursParDefautDe(r);
        r.NumeroIndividu = AIndividu;
        r.NumeroEtablissementBase = AEtablissementBase;
        r.TypeRessourceProf = AType;
        r.Nom = ANom;
        r.Prenom = u"Anne"_s;
        r.Sexe = 2;
        return P.Creer(r);
    }
    uint32_t Division(const QString &ANom, uint32_t AEtablissementBase, bool APartie = false) {
        TypeDivisionGEP r;
        D.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroEtablissementBase = AEtablissementBase;
        r.Partie = APartie;
        return D.Creer(r);
    }
    uint32_t Groupe(const QString &ANom, uint32_t AEtablissementBase) {
        TypeGroupeGEP r;
        G.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroEtablissementBase = AEtablissementBase;
        return G.Creer(r);
    }
};
} // namespace

TEST_F(TNationauxEssai, Professeurs) {
    // a, b and c share individual 100: b differs from a in establishment alone, c in type alone,
    // and both are accepted. Repeating all of a's values is refused as a duplicate, while
    // establishment 0 is refused as a bad reference.
    const uint32_t a = Professeur(u"100"_s, Principal);
    const uint32_t b = Professeur(u"100"_s, Secondaire);
    const uint32_t c = Professeur(u"100"_s, Principal, RP_Local);
    const uint32_t d = Professeur(u"050"_s, Principal, RP_Local, u"DURAND"_s);
    EXPECT_THROW(Professeur(u"100"_s, Principal), EExceptionCreationImpossible);
    EXPECT_THROW(Professeur(u"200"_s, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(P.NumeroProfesseurGEPDeIndividu(Secondaire, RP_Epp, u"100"_s), b);
    EXPECT_EQ(P.NumeroProfesseurGEPDeIndividu(Secondaire, RP_Local, u"100"_s), 0u);
    EXPECT_EQ(P.NumeroProfesseurGEPDeNomPrenom(Principal, u"DURAND"_s, u"Anne"_s), d);
    EXPECT_EQ(P.NumeroProfesseurGEPDeNomPrenom(Secondaire, u"DURAND"_s, u"Anne"_s), 0u);
    // d was created after c but comes before it: the list is ordered, not in creation order.
    EXPECT_EQ(P.ProfesseursGEPDeEtablissementBase(Principal), TableauCardinal({a, d, c}));
    EXPECT_EQ(P.ProfesseursGEPDeEtablissementBaseEtTypes(Principal, {RP_Local}),
              TableauCardinal({d, c}));
    EXPECT_EQ(P.GetNumeroEtablissementBase(b), Secondaire);
    // An unknown number doesn't throw; it reads as RP_Epp, so this answer alone can't prove that
    // the teacher exists.
    EXPECT_EQ(P.GetTypeRessourceProf(999), RP_Epp);
    EXPECT_EQ(P.GetNumeroIndividu(999), QString());

    EXPECT_EQ(P.NomPrenomProfesseurGEP(a, MNP_Civ_Nom_Prenom), u"Mme MARTIN Anne"_s);
    EXPECT_EQ(P.NomPrenomProfesseurGEP(999, MNP_Nom), QString());
    // Titles exist for 1 to 3; the values on either side, 0 and 4, give an empty text.
    const struct {
        uint32_t sexe;
        QString texte;
    } civilites[] = {{0, {}}, {1, u"M."_s}, {2, u"Mme"_s}, {3, u"Mlle"_s}, {4, {}}};
    for (const auto &c : civilites) EXPECT_EQ(TXiProfesseurGEP::TexteCivilite(c.sexe), c.texte);

    TypeProfesseurGEP defaut;
    P.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.NumeroEtablissementBase, Principal);
    EXPECT_EQ(defaut.TypeRessourceProf, RP_Epp);
}

TEST_F(TNationauxEssai, FonctionsEtGrades) {
    const uint32_t fonction = Base->XiFonctionProf->NumeroFonctionDeLibelle(u"ENSEIGNT"_s);
    const uint32_t grade = Base->XiGrade->NumeroGradeDeLibelle(u"AGREGE"_s);
    TypeProfesseurGEP r;
    P.ValeursParDefautDe(r);
    r.NumeroFonctionProf = fonction;
    r.NumeroGrade = grade;
    P.Creer(r);
    // A fresh individual number keeps this record from colliding with the one just created, so the
    // refusal comes from the missing grade 999.
    r.NumeroIndividu = u"2"_s;
    r.NumeroGrade = 999;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    const uint32_t userGrade = Base->XiGrade->Creer(TypeGrade{0, OCG_Utilisateur, u"CERTIFIE"_s});
    const uint32_t userFonction =
        Base->XiFonctionProf->Creer(TypeFonctionProf{0, OCFP_Utilisateur, u"CPE"_s});
    // The teacher created above uses both rows, so neither may be deleted. Going through the
    // common base class lets one loop serve both tables; the comparison picks the number that
    // belongs to the table at hand.
    for (auto *table :
         std::initializer_list<TXiClientServeur_ *>{Base->XiFonctionProf, Base->XiGrade})
        EXPECT_THROW(table->Supprimer(TCardinalDynArray{table == Base->XiGrade ? grade : fonction}),
                     EExceptionReferencementArticleSurSuppression);
    EXPECT_FALSE(Base->XiGrade->EstModifiable(Base->XiGrade->NumeroGradeDeLibelle(u"PEGC"_s)));
    EXPECT_TRUE(Base->XiGrade->EstModifiable(userGrade));
    // A protection given inside a rolled-back transaction goes with it.
    FaireEtAnnuler(*Base, [&] {
        Base->XiFonctionProf->AjouterFonctionProtegee(userFonction);
        EXPECT_FALSE(Base->XiFonctionProf->EstModifiable(userFonction));
    });
    EXPECT_TRUE(Base->XiFonctionProf->EstModifiable(userFonction));
}

TEST_F(TNationauxEssai, Divisions) {
    const uint32_t prof = Professeur(u"1"_s, Principal);
    // Name, establishment and Partie together tell divisions apart: three rows are named 3A, and
    // only a repeat of b's full combination is refused.
    const uint32_t a = Division(u"3A"_s, Principal);
    const uint32_t partie = Division(u"3A"_s, Principal, true);
    const uint32_t b = Division(u"3A"_s, Secondaire);
    const uint32_t c = Division(u"2B"_s, Principal);
    EXPECT_THROW(Division(u"3A"_s, Secondaire), EExceptionCreationImpossible);
    EXPECT_THROW(Division(u"4A"_s, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(D.NumeroDivisionGEP(Secondaire, false, u"3A"_s), b);
    EXPECT_EQ(D.NumeroDivisionGEP(Secondaire, false, u"2B"_s), 0u);
    EXPECT_EQ(D.NumeroDivisionGEPDeNom(u"2B"_s, false), c);
    EXPECT_EQ(D.NumeroDivisionGEPDeNom(u"3A"_s, true), partie);
    EXPECT_EQ(D.NumeroDivisionGEPDeNom(u"5C"_s, false), 0u);
    // Ordered by name, with the class before the part of the same name: 2B, then 3A, then the part
    // 3A.
    EXPECT_EQ(D.DivisionsGEPDeEtablissementBase(Principal), TableauCardinal({c, a, partie}));
    // Four creations succeeded and Division() doesn't set a contract, so all four carry the
    // initial one from the defaults.
    EXPECT_EQ(D.DivisionsGEPAvecNumeroContrat(Base->XiContrat->NumeroContratInitial()).size(), 4);
    EXPECT_EQ(D.GetNom(999), QString());

    TypeDivisionGEP r = *D.Get(a);
    r.NumeroProfPrincipal = prof;
    D.Modifier(a, r);
    EXPECT_EQ(D.DivisionsGEPAvecProfPrincipal(prof), TableauCardinal({a}));
    EXPECT_THROW(P.Supprimer(TCardinalDynArray{prof}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiEtablissementBase->Supprimer(TCardinalDynArray{Secondaire}),
                 EExceptionReferencementArticleSurSuppression);
    // The rest of r was accepted just above, so the refusal comes from contract 0: a division
    // can't be without one.
    r.NumeroContrat = 0;
    EXPECT_THROW(D.Modifier(a, r), EExceptionReferencementInvalide);
}

TEST_F(TNationauxEssai, Groupes) {
    const uint32_t a = Groupe(u"LATIN"_s, Principal);
    const uint32_t b = Groupe(u"LATIN"_s, Secondaire);
    const uint32_t c = Groupe(u"GREC"_s, Principal);
    EXPECT_THROW(Groupe(u"LATIN"_s, Principal), EExceptionCreationImpossible);
    EXPECT_EQ(G.Get(a)->NumeroEtablissementBase, Principal);
    EXPECT_EQ(G.Get(a)->NumeroContrat, Base->XiContrat->NumeroContratInitial());
    EXPECT_EQ(G.NumeroDeGroupeGEP(Secondaire, u"LATIN"_s), b);
    EXPECT_EQ(G.NumeroDeGroupeGEP(Secondaire, u"GREC"_s), 0u);
    EXPECT_EQ(G.GroupesGEPDEtablissement(Principal), TableauCardinal({c, a}));
    // By contract the order is a, b, c across both establishments, whereas by establishment GREC
    // precedes LATIN.
    EXPECT_EQ(G.GroupesGEPDeContrat(Base->XiContrat->NumeroContratInitial()),
              TableauCardinal({a, b, c}));
    EXPECT_THROW(
        Base->XiContrat->Supprimer(TCardinalDynArray{Base->XiContrat->NumeroContratInitial()}),
        EExceptionReferencementArticleSurSuppression);
}
