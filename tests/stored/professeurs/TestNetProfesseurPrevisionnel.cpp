/*
 * Checks that planned-teacher rows come back unchanged after being written and read, that a
 * reference to an absent teacher is read as 0 and reported, and which products and versions store
 * the table. The round trip starts from a base where a helper has created the rows to refer to,
 * since the references are numbers given by those tables. The missing-teacher case starts from a
 * stored record instead, which lets it hold identifiers that no teacher has.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/professeurs/NetProfesseurPrevisionnel.h"

#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

namespace {

const QString KTag = QStringLiteral("PROFESSEURPREVISIONNEL");

// Alignement is the number of the row joining the subject to the alignment, not of the alignment
// itself.
struct TAppuisPrevisionnel {
    uint32_t Alignement, Martin, Durand, Discipline;
};

// The subject comes first because the alignment and the joining row both need its number. The four
// values returned are all uint32_t, so their order must follow the fields of the struct: an
// exchange would still compile.
TAppuisPrevisionnel AppuisPrevisionnel(TBaseEcoleEssai &ABase) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("MATHS");
    const uint32_t maths = ABase.XiMatiere->Creer(m);
    const uint32_t alignement = ABase.XiAlignementPrevisionnel->Creer(
        TypeAlignementPrevisionnel{0, maths, TXiAlignementPrevisionnel::CouleurParDefaut()});
    TypeDiscipline d{};
    d.Nom = QStringLiteral("L1300");
    d.Libelle = QStringLiteral("Mathématiques");
    return {ABase.XiAlignementMatierePrevisionnel->Creer(
                TypeAlignementMatierePrevisionnel{0, maths, alignement}),
            ABase.XiProfesseur->Creer(
                ABase.NouveauProfesseur(QStringLiteral("MARTIN"), QStringLiteral("Paul"))),
            ABase.XiProfesseur->Creer(
                ABase.NouveauProfesseur(QStringLiteral("DURAND"), QStringLiteral("Léa"))),
            ABase.XiDiscipline->Creer(d)};
}

} // namespace

// Every field back, each reference through its table, every one of them optional; the last
// state and cause of each enumeration.
TEST(NetProfesseurPrevisionnel, AllerRetour) {
    TBasesEcole b;
    const TAppuisPrevisionnel a = AppuisPrevisionnel(*b.Base);
    // The first row gives the two teacher references different values, so exchanging them would
    // change it. 0.75 and 1.5 are exact in binary, so no rounding can blur the comparison.
    const TypeProfesseurPrevisionnel lignes[] = {
        {0, a.Alignement, a.Martin, a.Durand, a.Discipline, true, TypeDuree{0.75}, Attribue,
         ceInconnu, true, false},
        {0, a.Alignement, 0, a.Martin, 0, false, TypeDuree{1.5}, EnEchecRepart,
         ceMaxClasseAtteintPourNiveau, false, true},
        {0, 0, 0, 0, 0, false, TypeDuree{}, NonAttribue, ceInconnu, false, false}};
    for (const TypeProfesseurPrevisionnel &l : lignes) b.Base->XiProfesseurPrevisionnel->Creer(l);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A wished or proposed teacher the base lacks reads as none, the row kept and the identifier
// reported as every stored form reports one it cannot find.
TEST(NetProfesseurPrevisionnel, ProfesseurManquant) {
    TBasesEcole cible(false);
    const TypeNetProfesseurPrevisionnel n{1,        0,         41,    42,   0, false, TypeDuree{1},
                                          Attribue, ceInconnu, false, false};
    const QString erreurs = cible.Lire(FichierAncien<TypeNetProfesseurPrevisionnel>(KTag, {n}));
    for (const char *ident : {"TXiProfesseur - IDENT = 41", "TXiProfesseur - IDENT = 42"})
        EXPECT_TRUE(erreurs.contains(QLatin1String(ident))) << erreurs.toStdString();
    // Stops the test if the row was dropped, since the lookup below needs it.
    ASSERT_EQ(cible.Base->XiProfesseurPrevisionnel->NombreArticles(), 1);
    const uint32_t lu = cible.Base->XiProfesseurPrevisionnel->NumeroDeIdent(1);
    const TypeProfesseurPrevisionnel &p = cible.Base->XiProfesseurPrevisionnel->GetExistant(lu);
    EXPECT_EQ(p.NumeroProfSouhaite, 0u);
    EXPECT_EQ(p.NumeroProfPropose, 0u);
    EXPECT_EQ(p.Duree.Valeur, 1.0);
}

// From 20 in the first and third products, always in the second.
TEST(NetProfesseurPrevisionnel, StockeeSelonLeProduit) {
    // 19 and 20 stand on either side of the threshold.
    EXPECT_EQ(CasStockageFaux(KTag, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                     {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                     {PKV_DORVANE, {19, 0, 0, 0}, false},
                                     {PKV_DORVANE, {20, 0, 0, 0}, true},
                                     {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
