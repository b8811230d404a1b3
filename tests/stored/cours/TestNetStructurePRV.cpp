#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetStructurePRV.h"

#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"

#include <gtest/gtest.h>

namespace {

const QString KTagStructurePRV = QStringLiteral("STRUCTUREPRV");

uint32_t CreerMatiere(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = ACode + QStringLiteral(" é");
    return ABase.XiMatiere->Creer(m);
}

// What every structure of these tests names: a subject, a sub-subject, a discipline, a
// weighting (a bare base has not even the reserved ones).
struct TAppuisStructurePRV {
    uint32_t Matiere, SousMatiere, Discipline, Ponderation;
};
TAppuisStructurePRV AppuisStructurePRV(TBaseEcoleEssai &ABase) {
    TypeDiscipline d{};
    d.Nom = QStringLiteral("L1300");
    d.Libelle = QStringLiteral("Mathématiques");
    return {CreerMatiere(ABase, QStringLiteral("MATHS")),
            CreerMatiere(ABase, QStringLiteral("GEOM")), ABase.XiDiscipline->Creer(d),
            ABase.XiPonderation->Creer(TypePonderation{0, 40, 60, false})};
}

} // namespace

// Every reference set, and one with neither level nor discipline.
TEST(NetStructurePRV, AllerRetour) {
    TBasesEcole b;
    const TAppuisStructurePRV a = AppuisStructurePRV(*b.Base);
    TXiStructurePRV &t = *b.Base->XiStructurePRV;
    TypeStructurePRV s{};
    s.NumeroNiveau = b.Base->XiNiveau->GetNumeroNiveauPredefini(1);
    s.NumeroMatiere = a.Matiere;
    s.NumeroSousMatiere = a.SousMatiere;
    s.NumeroDiscipline = a.Discipline;
    s.NumeroPonderation = a.Ponderation;
    s.DureeMEF = {1.25};
    s.EffectifReel = 54;
    s.NombreClasses = 2;
    s.NombreGroupes = 3;
    s.GenreDuree = gdpDedoublee;
    s.Modalite = Obligatoire;
    t.Creer(s);
    s.NumeroNiveau = s.NumeroDiscipline = 0;
    s.NumeroSousMatiere = a.Matiere;
    s.DureeMEF = {0.5};
    s.GenreDuree = gdpReduite;
    s.Modalite = SansModalite;
    t.Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The subject, the sub-subject (a subject too) and the weighting are required; the level and
// the discipline may be 0. A required 0 is the reference error and reads as 0.
TEST(NetStructurePRV, ReferencesObligatoires) {
    struct Cas {
        const char *nom;
        bool matiere, sousMatiere, ponderation;
        const char *erreur; // empty: none
    };
    for (const Cas &c :
         {Cas{"toutes", true, true, true, ""}, Cas{"sans matière", false, true, true, "TXiMatiere"},
          Cas{"sans sous-matière", true, false, true, "TXiMatiere"},
          Cas{"sans pondération", true, true, false, "TXiPonderation"}}) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        const TAppuisStructurePRV a = AppuisStructurePRV(*cible.Base);
        TypeNetStructurePRV s{};
        s.Ident = 1;
        s.IdentMatiere = c.matiere ? cible.Base->XiMatiere->IdentDeNumero(a.Matiere) : 0;
        s.IdentSousMatiere =
            c.sousMatiere ? cible.Base->XiMatiere->IdentDeNumero(a.SousMatiere) : 0;
        s.IdentPonderation =
            c.ponderation ? cible.Base->XiPonderation->IdentDeNumero(a.Ponderation) : 0;
        s.DureeMEF = {1.5};
        s.NombreClasses = 4;
        s.GenreDuree = gdpClasse;
        const QString erreurs = cible.Lire(FichierAncien(KTagStructurePRV, QList{s}));
        if (*c.erreur)
            EXPECT_TRUE(erreurs.contains(QLatin1String(c.erreur))) << erreurs.toStdString();
        else
            EXPECT_EQ(erreurs.toStdString(), "");
        const TCardinalDynArray n = cible.Base->XiStructurePRV->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeStructurePRV *lu = cible.Base->XiStructurePRV->GetArticleExistant(n[0]);
        EXPECT_EQ(lu->NumeroSousMatiere, c.sousMatiere ? a.SousMatiere : 0u);
        EXPECT_EQ(lu->NumeroNiveau, 0u);
        EXPECT_EQ(lu->NumeroDiscipline, 0u);
        EXPECT_EQ(lu->NombreClasses, 4u);
        EXPECT_EQ(lu->DureeMEF.Valeur, 1.5);
    }
}

// Stored from 20 in a Dizudo or Dorvane base, always in a timetable one.
TEST(NetStructurePRV, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagStructurePRV, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                 {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                 {PKV_DORVANE, {19, 0, 0, 0}, false},
                                                 {PKV_DORVANE, {20, 0, 0, 0}, true},
                                                 {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
