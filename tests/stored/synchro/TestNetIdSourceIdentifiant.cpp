#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetIdSourceIdentifiant.h"

#include "school/classes/Salle.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include <gtest/gtest.h>

namespace {

// A partner's source of identifiers; a file of the sources' own brings it back.
uint32_t Source(TBasesEcole &AB) {
    TypeSourceIdentifiant s{};
    AB.Base->XiSourceIdentifiant->InitialiserArticle(&s);
    s.Nom = u"ENT"_qs;
    s.Genre = gsiPartenaire;
    return AB.Base->XiSourceIdentifiant->Creer(s);
}

TypeLoginChiffre Identifiant(const QString &AValeur) {
    TypeLoginChiffre l;
    l.Affecter(AValeur);
    return l;
}

} // namespace

// The resource through the table of its genre; the identifier kept enciphered as it stands.
TEST(NetIdSourceIdentifiant, AllerRetour) {
    TBasesEcole b;
    const uint32_t source = Source(b);
    TypeIdSourceIdentifiant i{};
    b.Base->XiIdSourceIdentifiant->InitialiserArticle(&i);
    i.GenreRessource = RP_Salle;
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = u"S1"_qs;
    salle.NumeroSite = 0;
    i.NumeroRessource = b.Base->XiSalle->Creer(salle);
    i.NumeroSourceIdentifiant = source;
    i.Identifiant = Identifiant(u"salle-1"_qs);
    i.JamaisRapproche = true;
    b.Base->XiIdSourceIdentifiant->Creer(i);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A file of 27 (below 2017): never matched is false; a genre of no table is reported.
TEST(NetIdSourceIdentifiant, AncienneForme) {
    TBasesEcole cible(false, {27, 0, 0, 0});
    // The unnamed room, as the file's rooms would have brought it.
    cible.Base->TraiterArticlesInitiaux(TXiSalle::ClassType(), false);
    const uint32_t salle =
        cible.Base->XiSalle->IdentDeNumero(cible.Base->XiSalle->NumeroSalleVide());
    const uint32_t s = cible.Base->XiSourceIdentifiant->IdentDeNumero(Source(cible));
    const QList<TypeNetIdSourceIdentifiantAvant2017> lignes = {
        {1, salle, RP_Salle, s, Identifiant(u"a"_qs)},
        {2, salle, TypeGenreRessourceSourceIdentifiant(200), s, Identifiant(u"b"_qs)}};
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetIdSourceIdentifiantAvant2017>(u"IDSOURCEIDENTIFIANT"_qs, lignes));
    EXPECT_TRUE(erreurs.contains(u"inexistant pour le genre"_qs)) << erreurs.toStdString();
    EXPECT_EQ(erreurs.count(u"LireArticle"_qs), 1) << erreurs.toStdString(); // the genre's row only
    TXiIdSourceIdentifiant &t = *cible.Base->XiIdSourceIdentifiant;
    const TypeIdSourceIdentifiant *i = t.Get(t.NumeroDeIdent(1));
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->JamaisRapproche);
    EXPECT_EQ(i->Identifiant.ValeurEnClair(), u"a"_qs);
}
