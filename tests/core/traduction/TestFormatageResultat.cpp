/*
 * Tests the text made from a tree of results, and the display of a result through a message
 * handler. Texte wraps FormaterResultat so that the plain and the compact layouts compare as
 * strings. The display test registers a callback as an extension, records what reaches it and
 * reads the returned value to tell whether it was asked.
 */
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"
#include "core/services/Resultat.h"
#include "core/traduction/FormatageResultat.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

TPtr<IResultat> Erreur(const char16_t *AMessage) { return CreerResultat<TErreur>(T(AMessage)); }

QString Texte(const TPtr<IResultat> &AResultat, uint32_t AOptions) {
    QString r;
    FormaterResultat(r, AResultat, AOptions);
    return r;
}

} // namespace

TEST(FormatageResultat, Formes) {
    const TPtr<IResultat> seul = Erreur(u"Échec");
    EXPECT_EQ(Texte(seul, 0), T(u"Échec"));
    EXPECT_EQ(Texte(seul, OptionFormatageCompact), T(u"Échec"));

    const TPtr<IResultat> deux = Erreur(u"Échec");
    deux->AjouterResultatFils(Erreur(u"a"));
    deux->AjouterResultatFils(Erreur(u"b"));
    // Children take one line each under the heading, and no line end follows the last one.
    EXPECT_EQ(Texte(deux, 0), T(u"Échec\r\n\r\nDétail :\r\n\r\na\r\nb"));
    EXPECT_EQ(Texte(deux, OptionFormatageCompact), T(u"Échec (Détail : a - b)"));

    const TPtr<IResultat> arbre = Erreur(u"Échec");
    const TPtr<IResultat> a = Erreur(u"a");
    a->AjouterResultatFils(Erreur(u"a1"));
    arbre->AjouterResultatFils(a);
    arbre->AjouterResultatFils(Erreur(u"b"));
    // The compact form flattens the tree depth first: a1 comes after its parent a and before b,
    // with nothing to mark its level.
    EXPECT_EQ(Texte(arbre, OptionFormatageCompact), T(u"Échec (Détail : a - a1 - b)"));
}

TEST(FormatageResultat, Affichage) {
    struct TAppel {
        QString message, titre;
        uint8_t genre = 0xFF;
        uint16_t boutons = 0;
        uint8_t options[4] = {};
    };
    QList<TAppel> appels;
    const auto afficher = [&](bool, const QString &AMessage, const QString &ATitre, uint8_t AGenre,
                              uint16_t ABoutons, QObject *, uint8_t A1, uint8_t A2, uint8_t A3,
                              uint8_t A4) {
        appels.append({AMessage, ATitre, AGenre, ABoutons, {A1, A2, A3, A4}});
        // Returned through AfficherResultat: a 2 below means that the callback was asked, and the
        // 1 that it was not.
        return 2;
    };
    const TPtr<IGestionMessageSimple> gestion(
        Creer<TGestionMessageSimpleCallback>(afficher, nullptr, false).get());
    const TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(gestion).get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TPtr<IInterface>(pile.get()));

    const TPtr<IResultat> annulation = CreerResultat<TErreurAnnulation>(T(u"Annulé"));
    EXPECT_EQ(AfficherResultat(annulation, T(u"Titre"), true, false), 1);
    EXPECT_TRUE(appels.isEmpty());
    EXPECT_EQ(AfficherResultat(annulation, T(u"Titre"), false, true), 2);
    const TPtr<IResultat> information = CreerResultat<TResultat>();
    // The same flags that kept the cancellation silent let an ordinary result through.
    EXPECT_EQ(AfficherResultat(information, T(u"Titre"), true, false), 2);
    // Done before the ASSERT, which may leave the test early: the callback holds the local list by
    // reference and must not stay registered after it.
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);

    ASSERT_EQ(appels.size(), 2);
    EXPECT_EQ(appels[0].message, T(u"Annulé"));
    EXPECT_EQ(appels[0].titre, T(u"Titre"));
    EXPECT_EQ(appels[0].genre, 0);
    EXPECT_EQ(appels[0].boutons, 8);
    EXPECT_EQ(QList<uint8_t>(std::begin(appels[0].options), std::end(appels[0].options)),
              (QList<uint8_t>{0, 1, 1, 0}));
    EXPECT_EQ(appels[1].genre, 3);
}
