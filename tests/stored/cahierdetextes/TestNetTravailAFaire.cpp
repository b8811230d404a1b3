/*
 * Checks that homework and the visas on homework-book entries survive storage, and what older
 * records turn into when read. Round trips write a filled base and compare; the old-layout tests
 * feed a hand-made file to a target base and look the article up by its stored ident. For homework
 * below 27 the reading is not the last step: a converter then decides from the pupil relations
 * whether the homework is for everyone, so it has to run once the tables are filled.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetTravailAFaire.h"
#include "stored/cahierdetextes/NetVisaCahierDeTexte.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/personnels/Personnel.h"

#include <gtest/gtest.h>

namespace {

// The pointer leads into the table of AB, so it is of use only while that base lives; callers test
// it for null first.
const TypeTravailAFaire *TravailDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    return AB.Base->XiTravailAFaire->Get(AB.Base->XiTravailAFaire->NumeroDeIdent(AIdent));
}

// A staff member and his login. Logins are not stored: a target base makes him too, for the
// login, then lets the file bring the staff member.
uint32_t PersonnelVisa(TBaseEcoleEssai &ABase) {
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("Visa");
    // One login number fills both fields, and Nom must be set beforehand because the login is made
    // from it.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(p.Nom);
    return ABase.XiPersonnel->Creer(p);
}

} // namespace

TEST(NetTravailAFaire, AllerRetour) {
    TBasesEcole b;
    TypeTravailAFaire t = b.Base->XiTravailAFaire->Defaut();
    t.Date = 45001.5;
    t.Libelle = QStringLiteral("Exercice 3 😀");
    t.Titre = QStringLiteral("Géométrie");
    t.NiveauDifficulte = ND_Difficile;
    t.Duree = TypeDuree{0.5};
    t.GenreRendu = TypeGenreRenduTAF(1);
    t.PourTous = true;
    t.DataLienKiosque = QStringLiteral("{\"lien\":1}");
    b.Base->XiTravailAFaire->Creer(t);
    // The second homework keeps the other settings, so the round trip covers PourTous both true
    // and false.
    t.PourTous = false;
    t.Libelle = QStringLiteral("Lire");
    b.Base->XiTravailAFaire->Creer(t);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // A null table means that this product and version do not store homework. Version 19 of the
    // default product has none, while PKV_DORVANE has one at version 9 already, so the limit
    // depends on the product and not on the number alone.
    EXPECT_EQ(TBasesEcole(false, {19, 0, 0, 0}).Net->Table(QStringLiteral("TRAVAILAFAIRE")),
              nullptr);
    EXPECT_NE(
        TBasesEcole(false, {9, 0, 0, 0}, PKV_DORVANE).Net->Table(QStringLiteral("TRAVAILAFAIRE")),
        nullptr);
}

// Below 27 the settings take their defaults and the text its formatting; a homework that names
// no pupil is for everyone after the reading. From 27 to 2017 there is no kiosk link.
TEST(NetTravailAFaire, FormesAnciennes) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetTravailAFaireAvant27>(
                      QStringLiteral("TRAVAILAFAIRE"),
                      {{7, 45000, QStringLiteral("<b>Lire</b>"), 2, QStringLiteral("Lecture")}}))
                  .toStdString(),
              "");
    ASSERT_NE(cible.Net->Convertisseurs(), nullptr);
    TPtr<IErreur> conversion;
    // PourTous is not in the old record; this step sets it. It must follow Lire, because whether a
    // homework names a pupil is known only once the relations are in. The article is fetched
    // afterwards so that the checks see the converted state.
    cible.Net->Convertisseurs()->TraiterPostLecture(conversion);
    const TypeTravailAFaire *t = TravailDIdent(cible, 7);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Libelle, QStringLiteral("<b>Lire</b>"));
    EXPECT_EQ(t->Titre, QStringLiteral("Lecture"));
    EXPECT_EQ(t->NiveauDifficulte, ND_NonPrecise);
    EXPECT_EQ(t->GenreRendu, GRTAF_AucunRendu);
    EXPECT_TRUE(t->AvecMiseEnForme);
    EXPECT_TRUE(t->PourTous);

    TBasesEcole v27(false, {27, 0, 0, 0});
    TypeNetTravailAFaireAvant2017 r{};
    r.Ident = 8;
    r.Libelle = QStringLiteral("Réviser");
    r.NiveauDifficulte = ND_Moyen;
    r.PourTous = false;
    EXPECT_EQ(v27.Lire(FichierAncien(QStringLiteral("TRAVAILAFAIRE"), QList{r})).toStdString(), "");
    t = TravailDIdent(v27, 8);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NiveauDifficulte, ND_Moyen);
    // This homework names no pupil either, yet it stays false: from 27 the flag is read from the
    // record and is not worked out from the relations.
    EXPECT_FALSE(t->PourTous);
    EXPECT_TRUE(t->DataLienKiosque.isEmpty());
}

// A homework naming a pupil outside its lesson stays for that pupil; one naming none is for
// everyone.
TEST(NetTravailAFaire, ConvertisseurPourTous) {
    TBasesEcole b;
    TXiTravailAFaire &travaux = *b.Base->XiTravailAFaire;
    TypeTravailAFaire t = travaux.Defaut();
    t.Libelle = QStringLiteral("Nommé");
    const uint32_t nomme = travaux.Creer(t);
    t.Libelle = QStringLiteral("Personne");
    const uint32_t personne = travaux.Creer(t);
    TypeRelationTravailAFaireEleve r = b.Base->XiRelationTravailAFaireEleve->Defaut();
    r.NumeroTravailAFaire = nomme;
    r.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Seul"));
    b.Base->XiRelationTravailAFaireEleve->Creer(r);
    TPtr<IErreur> erreurs;
    // The converter runs here on a base filled by hand, with no file read, so the single relation
    // made above is what separates the two homeworks.
    Creer<TConvertisseurTravailAFaireAvant27>(b.Base.get())->TraiterPostLecture(erreurs);
    EXPECT_FALSE(travaux.GetPourTous(nomme));
    EXPECT_TRUE(travaux.GetPourTous(personne));
}

// The visas of staff and of the administration travel; below 27 a visa is never on an empty
// entry, and a teacher's visa names nobody and is reported.
TEST(NetVisaCahierDeTexte, AllerRetourEtAvant27) {
    TBasesEcole b;
    const uint32_t entree =
        b.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, 12, true, QString(), 0});
    TypeVisaCahierDeTexte v = b.Base->XiVisaCahierDeTexte->Defaut();
    v.NumeroCahierDeTexte = entree;
    v.GenreIndividu = GIA_Personnel;
    v.NumeroIndividu = PersonnelVisa(*b.Base);
    v.DateVisa = 45002.25;
    v.Commentaire = QStringLiteral("Vu 😀");
    v.SurCDTNonRempli = true;
    b.Base->XiVisaCahierDeTexte->Creer(v);
    // The administration's visa carries no individual, hence number 0; the flag is turned over as
    // well so that both its values travel.
    v.GenreIndividu = GIA_Administratif;
    v.NumeroIndividu = 0;
    v.SurCDTNonRempli = false;
    b.Base->XiVisaCahierDeTexte->Creer(v);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      PersonnelVisa(*ACible.Base);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");

    // Both cases store individual ident 9. For the administration it is ignored without an error;
    // for a teacher it is reported. Either way the visa itself is kept, with individual number 0.
    const struct {
        TypeGenreIndividuAuteur genre;
        bool erreur;
    } cas[] = {{GIA_Administratif, false}, {GIA_Professeur, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.genre));
        TBasesEcole cible(false, {26, 0, 0, 0});
        const uint32_t e =
            cible.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, 3, false, QString(), 0});
        const QString erreurs = cible.Lire(FichierAncien<TypeNetVisaCahierDeTexteAvant27>(
            QStringLiteral("VISACAHIERDETEXTE"), {{4, cible.Base->XiCahierDeTexte->IdentDeNumero(e),
                                                   c.genre, 9, 45000, QStringLiteral("Bien")}}));
        EXPECT_EQ(erreurs.contains(u"Article IndividuAuteur inexistant pour le genre"), c.erreur)
            << erreurs.toStdString();
        const TXiVisaCahierDeTexte &visas = *cible.Base->XiVisaCahierDeTexte;
        const TypeVisaCahierDeTexte *l = visas.Get(visas.NumeroDeIdent(4));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NumeroIndividu, 0u);
        // The old record has no such flag, so it reads as false.
        EXPECT_FALSE(l->SurCDTNonRempli);
    }
}
