/*
 * Exercises the stored form of sent letters, whose recipient and target are each a genre with an
 * identifier. The reading tests go through Lire: it writes a source base, replaces its letter
 * table with one altered record, reads the result into a fresh base and returns the report, the
 * row count and a copy of the letter. Source and target both call CreerDocuments, so that the
 * identifiers of the copy and the template agree. Other tests cover the round trip, the table
 * chosen for each genre and the versions that store letters.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetLettreEnvoyee.h"

#include "school/etablissement/FichierExterne.h"
#include "school/familles/MaitreDeStage.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreType.h"

#include <gtest/gtest.h>

namespace {

// The copy of a letter and a template, made in the same order in every base (neither table
// is stored here), so that they get the same identifiers.
struct TDocuments {
    uint32_t Fichier;
    uint32_t Modele;
};

TDocuments CreerDocuments(TBaseEcoleEssai &ABase) {
    TDocuments d;
    // The copy of the letter comes before the template's own file. Changing this order in one base
    // only would give the files different identifiers.
    d.Fichier = ABase.XiFichierExterne->Creer(TypeFichierExterne{
        0, TXiLettreEnvoyeeCP::GenreFichierLettreEnvoyee, QStringLiteral("l.pdf"), 0, QString()});
    TypeLettreTypeCP lettre{};
    lettre.Libelle = QStringLiteral("Convocation");
    lettre.ProduitsUtilisateurs = {PKV_TAV};
    lettre.EstExtrait = true; // as every template read
    // The template's file must exist before the template, which holds its number.
    lettre.NumeroFichierExterne = ABase.XiFichierExterne->Creer(TypeFichierExterne{
        0, TXiLettreType::GenreFichierLettreType, QStringLiteral("c.cou"), 0, QString()});
    d.Modele = ABase.XiLettreType->Creer(lettre);
    return d;
}

// The template and the files are stored: a base read into takes them from the file.
void RetirerDocuments(TBasesEcole &ACible) {
    // The templates go first, since they refer to the files removed next.
    ACible.Base->XiLettreType->Vider();
    RetirerFichiersExternes(ACible);
}

// A minimal record that reads without error: both genres are the academy, which needs no
// identifier, and the required copy is present. Each test then alters only what it is about.
TypeNetLettreEnvoyeeCP Stockee(const TBaseEcoleEssai &ABase, const TDocuments &ADocuments) {
    TypeNetLettreEnvoyeeCP l{};
    l.Ident = 1;
    l.GenreDestinataire_ = GI_Academie;
    l.GenreCible_ = GI_Academie;
    l.IdentFichierExterne = ABase.XiFichierExterne->IdentDeNumero(ADocuments.Fichier);
    l.ProduitEnvoyeur = PKV_TAV;
    return l;
}

// The result of one reading, held by value so that it outlives the base it came from.
struct TLecture {
    QString Erreurs;
    TypeLettreEnvoyeeCP Lettre{};
    int32_t Nombre = 0;
};

// The letter AFaire describes, read with the rest of a source base's file (its teachers).
TLecture
Lire(const std::function<void(TypeNetLettreEnvoyeeCP &, const TBaseEcoleEssai &)> &AFaire) {
    TBasesEcole source;
    const TDocuments d = CreerDocuments(*source.Base);
    TypeNetLettreEnvoyeeCP l = Stockee(*source.Base, d);
    // Called after the defaults, so the test can override them, and with the source base, so it
    // can look up identifiers there.
    AFaire(l, *source.Base);
    const QString tag = QStringLiteral("LETTREENVOYEE");
    // The rest of the source file is kept because the recipient may be a teacher, who must be read
    // from that same file.
    const QByteArray section = RemplacerTable(
        source.Ecrire(), tag, TableDeSection(FichierAncien<TypeNetLettreEnvoyeeCP>(tag, {l}), tag));
    TBasesEcole cible(false);
    // The documents are created and then removed: the stored ones must come from the file, as
    // RetirerDocuments explains.
    CreerDocuments(*cible.Base);
    RetirerDocuments(cible);
    TLecture r;
    r.Erreurs = cible.Lire(section);
    const TCardinalDynArray n = cible.Base->XiLettreEnvoyee->TousLesNumeros();
    r.Nombre = int32_t(n.size());
    // Copied because the target is destroyed on return and a pointer into it would dangle. With no
    // row, Lettre keeps its initial values, so tests check Nombre before relying on it where that
    // matters.
    if (!n.isEmpty()) r.Lettre = *cible.Base->XiLettreEnvoyee->GetArticleExistant(n.first());
    return r;
}

} // namespace

TEST(NetLettreEnvoyee, AllerRetour) {
    TBasesEcole b;
    const TDocuments d = CreerDocuments(*b.Base);
    TypeLettreEnvoyeeCP l{};
    // Recipient and target have different genres, one with a row behind it and one with a name
    // only, so mixing up the two would show.
    l.GenreDestinataire_ = GI_Professeur;
    l.NumeroDestinataire = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    l.NomDestinataire = QStringLiteral("M. Dupont 😀");
    l.GenreCible_ = GI_Academie;
    l.NomCible = QStringLiteral("Rectorat");
    l.Categorie_ = 10;
    l.DateEnvoi = 45000.5;
    l.NumeroFichierExterne = d.Fichier;
    l.LibelleLettreType = QStringLiteral("Convocation");
    l.NumeroLettreType = d.Modele;
    l.ProduitEnvoyeur = PKV_TAV;
    // Two media at once, so that a set reduced to a single value would not pass.
    l.Media = TypeMediaLettreEnvoyee{MLE_Courriel, MLE_PDF};
    b.Base->XiLettreEnvoyee->Creer(l);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      CreerDocuments(*ACible.Base);
                                      RetirerDocuments(ACible);
                                  })
                  .toStdString(),
              "");
}

// Only the genre's low byte counts; the academy is nobody, whatever the identifier; a byte
// beyond the genres leaves the new row's number.
TEST(NetLettreEnvoyee, DestinataireSelonLeGenre) {
    const TLecture haut = Lire([](TypeNetLettreEnvoyeeCP &l, const TBaseEcoleEssai &b) {
        // Adding 256 leaves the low byte equal to GI_Professeur, so the teacher must still be
        // found.
        l.GenreDestinataire_ = 256 + GI_Professeur;
        l.IdentDestinataire =
            b.XiProfesseur->IdentDeNumero(b.XiProfesseur->NumeroProfesseurNonDesigne());
        l.GenreCible_ = GI_Academie;
        // An identifier that must be ignored: the academy has no table to look it up in.
        l.IdentCible = 77;
    });
    EXPECT_EQ(haut.Erreurs, QString());
    ASSERT_EQ(haut.Nombre, 1);
    EXPECT_NE(haut.Lettre.NumeroDestinataire, 0u);
    EXPECT_EQ(haut.Lettre.NumeroCible, 0u);

    const TLecture horsGenre = Lire([](TypeNetLettreEnvoyeeCP &l, const TBaseEcoleEssai &) {
        // The first value past the last genre. No error is reported, and the target stays at 0
        // although identifier 5 was given.
        l.GenreCible_ = GI_Academie + 1;
        l.IdentCible = 5;
    });
    EXPECT_EQ(horsGenre.Erreurs, QString());
    EXPECT_EQ(horsGenre.Lettre.NumeroCible, 0u);
}

TEST(NetLettreEnvoyee, TableDesContactsDEntreprise) {
    TBasesEcole b;
    // The cast gives null if the table is absent or of another type, hence the assertion before it
    // is used.
    auto *forme = dynamic_cast<TNetLettreEnvoyee *>(b.Net->Table(QStringLiteral("LETTREENVOYEE")));
    ASSERT_NE(forme, nullptr);
    TXiClientServeur_ *maitre = nullptr, *contact = nullptr, *academie = nullptr;
    EXPECT_TRUE(forme->TableDeGenreIndividu(GI_MaitreDeStage, maitre));
    EXPECT_TRUE(forme->TableDeGenreIndividu(GI_PersonnelEntreprise, contact));
    // Cast to the common base type so that like pointers are compared. Both genres must lead to
    // the same table, as company contacts and internship supervisors share it.
    EXPECT_EQ(maitre, static_cast<TXiClientServeur_ *>(b.Base->XiMaitreDeStage));
    EXPECT_EQ(contact, static_cast<TXiClientServeur_ *>(b.Base->XiMaitreDeStage));
    // The return value tells whether the genre is known and the pointer whether it has a table:
    // the academy is known without one, while the next value is not known at all.
    EXPECT_TRUE(forme->TableDeGenreIndividu(GI_Academie, academie));
    EXPECT_EQ(academie, nullptr);
    EXPECT_FALSE(forme->TableDeGenreIndividu(GI_Academie + 1, academie));
}

// A deleted template reads as none with a broken-reference report; no template is no report;
// the copy of the letter is required.
TEST(NetLettreEnvoyee, References) {
    // No template has identifier 999 here, which stands for one deleted after the letter was sent.
    // The letter itself must survive, with template 0.
    const TLecture supprime =
        Lire([](TypeNetLettreEnvoyeeCP &l, const TBaseEcoleEssai &) { l.IdentLettreType = 999; });
    EXPECT_FALSE(supprime.Erreurs.isEmpty());
    ASSERT_EQ(supprime.Nombre, 1);
    EXPECT_EQ(supprime.Lettre.NumeroLettreType, 0u);

    const TLecture sans =
        Lire([](TypeNetLettreEnvoyeeCP &l, const TBaseEcoleEssai &) { l.IdentLettreType = 0; });
    EXPECT_EQ(sans.Erreurs, QString());

    // Clears the copy that Stockee had filled in; unlike the template, 0 is an error here.
    const TLecture sansCopie =
        Lire([](TypeNetLettreEnvoyeeCP &l, const TBaseEcoleEssai &) { l.IdentFichierExterne = 0; });
    EXPECT_FALSE(sansCopie.Erreurs.isEmpty());
}

TEST(NetLettreEnvoyee, StockeeSelonLeProduit) {
    // The threshold of 20 is checked for PKV_DIZUDO only; PKV_TAV already stores letters at
    // version 5.
    for (const auto &[produit, version, stockee] :
         {std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{20, 0, 0, 0}, true},
          std::tuple{PKV_TAV, TypeVersion{5}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("LETTREENVOYEE")) != nullptr, stockee);
    }
}
