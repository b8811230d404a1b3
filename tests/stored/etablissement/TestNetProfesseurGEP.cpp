/*
 * Checks the national teachers of PROFESSEURGEP: what the file keeps, what comes back at the
 * defaults, how a missing establishment is handled and from which version the table is enciphered.
 * Cases that write a base take their row from CreerProfesseurGEP; the one on broken references
 * builds its record by hand, to give it an ident that leads nowhere.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetProfesseurGEP.h"

#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ProfesseurGEP.h"

#include <gtest/gtest.h>

namespace {

// A national teacher of the main establishment base; the fields the file never holds are
// given values of their own when AHorsFichier.
uint32_t CreerProfesseurGEP(TBaseEcoleEssai &ABase, bool AHorsFichier) {
    TypeProfesseurGEP p;
    // The defaults come first, so that a field the file does not hold has the same value before
    // writing and after reading. Without this the plain round trip would show differences.
    ABase.XiProfesseurGEP->ValeursParDefautDe(p);
    p.NumeroIndividu = QStringLiteral("12345");
    p.Nom = QStringLiteral("MOREAU");
    p.Prenom = QStringLiteral("Élise 😀");
    p.Abreviation = QStringLiteral("EM");
    p.Sexe = 2;
    p.Traite = true;
    p.NumeroEtablissementBase = ABase.XiEtablissementBase->TousLesNumeros().first();
    p.TypeRessourceProf = RP_Suppleant;
    p.Fonction = QStringLiteral("ENS");
    if (AHorsFichier) {
        // These values must differ from the table's defaults, or ChampsNonStockes could not tell a
        // field left out from one that was stored.
        p.DateNaissance = 30000;
        p.NomJeuneFille = QStringLiteral("PETIT");
    }
    return ABase.XiProfesseurGEP->Creer(p);
}

} // namespace

TEST(NetProfesseurGEP, AllerRetour) {
    TBasesEcole b;
    CreerProfesseurGEP(*b.Base, false);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// What the file lacks comes back at the table's defaults, the rest as written.
TEST(NetProfesseurGEP, ChampsNonStockes) {
    TBasesEcole source;
    CreerProfesseurGEP(*source.Base, true);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(source.Ecrire()), QString());
    const TCardinalDynArray n = cible.Base->XiProfesseurGEP->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    TypeProfesseurGEP defaut;
    cible.Base->XiProfesseurGEP->ValeursParDefautDe(defaut);
    const TypeProfesseurGEP *p = cible.Base->XiProfesseurGEP->GetArticleExistant(n.first());
    EXPECT_EQ(p->DateNaissance, defaut.DateNaissance);
    EXPECT_EQ(p->NomJeuneFille, defaut.NomJeuneFille);
    EXPECT_EQ(p->TypeRessourceProf, RP_Suppleant);
    EXPECT_EQ(p->Prenom, QStringLiteral("Élise 😀"));
}

// A teacher whose base establishment is missing is read with 0 and one broken reference.
TEST(NetProfesseurGEP, EtablissementObligatoire) {
    // 0 is an empty reference and 999 an ident without a row. Both must end alike: one error, the
    // teacher kept, its establishment number at 0.
    for (const uint32_t ident : {0u, 999u}) {
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeNetProfesseurGEP p{};
        p.Ident = 1;
        p.Nom = QStringLiteral("MOREAU");
        p.IdentEtablissement = ident;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetProfesseurGEP>(QStringLiteral("PROFESSEURGEP"), {p}));
        EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiProfesseurGEP->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        EXPECT_EQ(
            cible.Base->XiProfesseurGEP->GetArticleExistant(n.first())->NumeroEtablissementBase,
            0u);
    }
}

// Plain below 27, enciphered from 27.0.0.0 on.
TEST(NetProfesseurGEP, ChiffreDepuis27) {
    for (const auto &[version, chiffre] :
         {std::pair{TypeVersion{26, 9, 0, 0}, false}, std::pair{TypeVersion{27, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version);
        CreerProfesseurGEP(*b.Base, false);
        const QByteArray table = TableDeSection(b.Ecrire(), QStringLiteral("PROFESSEURGEP"));
        // Finding the name as it stands in the table's bytes means the table is plain; not finding
        // it is taken as enciphered.
        EXPECT_EQ(!table.contains(QByteArrayLiteral("MOREAU")), chiffre)
            << version.EnChaine().toStdString();
        TBasesEcole cible(false, version);
        // The table is read alone, by a base of the same version that wrote it, since the version
        // decides whether it has to be deciphered.
        EXPECT_EQ(cible.Lire(RemplacerTable({}, QStringLiteral("PROFESSEURGEP"), table)),
                  QString());
        EXPECT_EQ(cible.Base->XiProfesseurGEP->NombreArticles(), 1);
    }
}
