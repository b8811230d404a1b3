#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetPossessionMessage.h"
#include "stored/communication/NetPostit.h"

#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/Postit.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KRefusGenrePossession =
    QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// A message of the source base; the base read into gets it from the file.
uint32_t CreerMessage(TBaseEcoleEssai &ABase) {
    TypeMessage m{};
    m.Objet = QStringLiteral("Objet");
    return ABase.XiMessage->Creer(m);
}

struct TLecturePossession {
    QString Erreurs;
    uint32_t Individu = 1;
    int32_t Nombre = 0;
};

// One holding of that genre and identifier, read with the rest of a source base's file.
TLecturePossession LirePossession(TypeGenreIndividuAuteur AGenre, uint32_t AIdent) {
    TBasesEcole source;
    const uint32_t message = CreerMessage(*source.Base);
    const TypeNetPossessionMessage p{
        1, source.Base->XiMessage->IdentDeNumero(message), AIdent, AGenre, RIM_Destinataire, true};
    const QString tag = QStringLiteral("POSSESSIONMESSAGE");
    const QByteArray section =
        RemplacerTable(source.Ecrire(), tag,
                       TableDeSection(FichierAncien<TypeNetPossessionMessage>(tag, {p}), tag));
    TBasesEcole cible(false);
    TLecturePossession l;
    l.Erreurs = cible.Lire(section);
    const TCardinalDynArray n = cible.Base->XiPossessionMessage->TousLesNumeros();
    l.Nombre = int32_t(n.size());
    if (!n.isEmpty())
        l.Individu = cible.Base->XiPossessionMessage->GetArticleExistant(n.first())->NumeroIndividu;
    return l;
}

} // namespace

TEST(NetPossessionMessage, AllerRetour) {
    TBasesEcole b;
    const uint32_t message = CreerMessage(*b.Base);
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiPossessionMessage->Creer(
        TypePossessionMessage{0, message, GIA_Professeur, prof, RIM_DestinataireCopie, true});
    b.Base->XiPossessionMessage->Creer(
        TypePossessionMessage{0, message, GIA_Administratif, 0, RIM_Emetteur, false});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The administration is nobody; an inspector holds no message; a pupil is required.
TEST(NetPossessionMessage, IndividuSelonLeGenre) {
    const TLecturePossession administration = LirePossession(GIA_Administratif, 5);
    EXPECT_EQ(administration.Erreurs, QString());
    EXPECT_EQ(administration.Individu, 0u);

    const TLecturePossession inspecteur = LirePossession(GIA_Inspecteur, 5);
    EXPECT_EQ(inspecteur.Erreurs.count(KRefusGenrePossession), 1)
        << inspecteur.Erreurs.toStdString();
    EXPECT_EQ(inspecteur.Individu, 0u);
    EXPECT_EQ(inspecteur.Nombre, 1);

    const TLecturePossession eleve = LirePossession(GIA_Eleve, 0);
    EXPECT_FALSE(eleve.Erreurs.isEmpty());
    EXPECT_FALSE(eleve.Erreurs.contains(KRefusGenrePossession));
    EXPECT_EQ(eleve.Individu, 0u);
}

TEST(NetPostit, AllerRetourEtGenres) {
    TBasesEcole b;
    b.Base->XiPostit->Creer(TypePostit{0, GIA_Professeur,
                                       b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
                                       QStringLiteral("Penser au conseil 😀")});
    b.Base->XiPostit->Creer(TypePostit{0, GIA_Eleve, 0, QStringLiteral("Sans élève")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // A genre byte beyond the enumeration: nobody, one genre error, the byte kept.
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetPostit>(
        QStringLiteral("POSTIT"), {{1, TypeGenreIndividuAuteur(12), 3, QStringLiteral("x")},
                                   {2, GIA_Eleve, 0, QStringLiteral("y")}}));
    EXPECT_EQ(erreurs.count(KRefusGenrePossession), 1) << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiPostit->TousLesNumeros();
    ASSERT_EQ(n.size(), 2);
    EXPECT_EQ(int(cible.Base->XiPostit->GetArticleExistant(n[0])->GenreIndividu), 12);
    EXPECT_EQ(cible.Base->XiPostit->GetArticleExistant(n[0])->NumeroIndividu, 0u);
}

TEST(NetPossessionMessage, Versions) {
    for (const auto &[version, messages, notes] :
         {std::tuple{TypeVersion{24, 0, 0, 0}, false, false},
          std::tuple{TypeVersion{25, 0, 0, 0}, true, false},
          std::tuple{TypeVersion{26, 0, 0, 0}, true, true}}) {
        TBasesEcole b(true, version, PKV_TAV);
        EXPECT_EQ(b.Net->Table(QStringLiteral("POSSESSIONMESSAGE")) != nullptr, messages);
        EXPECT_EQ(b.Net->Table(QStringLiteral("POSTIT")) != nullptr, notes);
    }
}
