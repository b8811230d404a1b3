/*
 * Exercises the stored form of exemptions: a round trip in the current form, then a file in the
 * form used before version 26. Pupil and subject are created by helpers, and the old record names
 * them by the identifiers they have in the base that reads it.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetDispense.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/Dispense.h"

#include <gtest/gtest.h>

namespace {

uint32_t EleveDispense(TBaseEcoleEssai &ABase) {
    return ABase.CreerEleve(QStringLiteral("Robert"));
}

// The defaults are filled in first and the code and label set afterwards; the other way round the
// defaults could overwrite them.
uint32_t MatiereDispense(TBaseEcoleEssai &ABase) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = QStringLiteral("EPS");
    m.Libelle = QStringLiteral("Sport 😀");
    return ABase.XiMatiere->Creer(m);
}

} // namespace

TEST(NetDispense, AllerRetour) {
    TBasesEcole b;
    TypeDispense d{};
    d.NumeroEleve = EleveDispense(*b.Base);
    d.NumeroMatiere = MatiereDispense(*b.Base);
    d.PlaceDebut = 100;
    d.PlaceFin = 250;
    d.GenreIndividu = GIA_Professeur;
    // The undesignated teacher is looked up, not created, which gives the author a real reference
    // without another helper.
    d.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    d.Commentaire = QStringLiteral("Entorse 😀");
    d.PresenceEnCoursObligatoire = true;
    b.Base->XiDispense->Creer(d);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveDispense(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 26 the pupil need not attend; the administration as author is nobody, whatever the
// identifier, without error.
TEST(NetDispense, FormeAvant26EtAdministration) {
    // Version 25 makes the base expect the older record, which must match the type given to
    // FichierAncien below.
    TBasesEcole cible(true, {25, 0, 0, 0});
    const uint32_t eleve = EleveDispense(*cible.Base);
    const uint32_t matiere = MatiereDispense(*cible.Base);
    TypeNetDispenseAvant26 r{};
    r.Ident = 4;
    r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
    r.IdentMatiere = cible.Base->XiMatiere->IdentDeNumero(matiere);
    r.PlaceDebut = 10;
    r.PlaceFin = 20;
    r.GenreIndividu = GIA_Administratif;
    // The identifier 77 is set on purpose although the author is the administration: reading must
    // ignore it, giving author 0 and no error.
    r.IdentIndividu = 77;
    r.Commentaire = QStringLiteral("Certificat");
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDispenseAvant26>(QStringLiteral("DISPENSE"), {r}))
                  .toStdString(),
              "");
    // The row is looked up by its stored identifier, 4; its number in the base need not be the
    // same. A result of 0 means that it was not read, so it is asserted before the row is fetched.
    const uint32_t n = cible.Base->XiDispense->NumeroDeIdent(4);
    ASSERT_NE(n, 0u);
    const TypeDispense *d = cible.Base->XiDispense->GetArticleExistant(n);
    EXPECT_EQ(d->NumeroIndividu, 0u);
    EXPECT_EQ(d->NumeroEleve, eleve);
    EXPECT_EQ(d->NumeroMatiere, matiere);
    EXPECT_EQ(d->PlaceFin, 20u);
    EXPECT_EQ(d->Commentaire, QStringLiteral("Certificat"));
    // The old record is given no such value, so false here is what reading supplies.
    EXPECT_FALSE(d->PresenceEnCoursObligatoire);
}
