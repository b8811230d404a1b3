/*
 * Checks the HTML and plain texts that the query V builds for news items and surveys. The
 * fixture's helpers write linked rows into a base: an item, then its contents and its public, both
 * tied to the item by number, so the item has to exist first. Choices hang on a content, and an
 * answer joins a content to one reader. The tests then ask V for a title, a question, the whole
 * item or its recipients, and compare the text.
 */
#include "queries/communication/RequetesVisuInternetActualite.h"

#include "school/BaseEcoleEssai.h"

#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteChoix.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TActualitesVisuEssai : ::testing::Test {
    // Must stay declared before V, which dereferences it: members are initialised in the order of
    // their declaration. GoogleTest builds a new fixture for each test, so the rows of one test
    // are not seen by another.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuInternetActualite &V = *Base->RequetesVisuInternetActualite;

    // The category is created first because the item stores its number. Its label derives from the
    // title, so items with different titles get differently named categories.
    uint32_t Actualite(const QString &ATitre, bool AAnonyme = false) {
        TypeInternetActualite r{};
        r.GenreIndividu = GIA_Personnel; // nobody in particular
        r.NumeroCategorie = Base->XiInternetCategorie->Creer(
            TypeInternetCategorie{0, OCIC_Utilisateur, ATitre + u"cat"_s});
        r.Titre = ATitre;
        r.ReponseAnonyme = AAnonyme;
        return Base->XiInternetActualite->Creer(r);
    }
    uint32_t Contenu(uint32_t AActualite, int32_t ARang, TypeGenreReponseInternetActualite AGenre,
                     const QString &ATexte = u"Texte"_s) {
        return Base->XiInternetActualiteContenu->Creer(
            TypeInternetActualiteContenu{0, AActualite, ARang, AGenre, ATexte, 0});
    }
    // Returns the number of the row that links the item to the individual, not the individual's
    // own number. Answers and StrHtmlReponse identify a reader by this link.
    uint32_t Public(uint32_t AActualite, TypeGenreInternetIndividu AGenre, uint32_t AIndividu) {
        TypeInternetRelationActualitePublicIndividu r{};
        r.NumeroInternetActualite = AActualite;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        return Base->XiInternetRelationActualitePublicIndividu->Creer(r);
    }
    // A class takes one row for each kind of people addressed, so the same class may be given
    // several times for one item.
    void PourClasse(uint32_t AActualite, uint32_t AClasse, TypeGenreInternetIndividu AGenre) {
        Base->XiInternetRelationActualitePublicEntite->Creer(
            TypeInternetRelationActualitePublicEntite{0, AActualite, InternetEntite_Classe, AClasse,
                                                      AGenre});
    }
};
} // namespace

// Titles, choices and contents come out escaped; an untitled item reads "<sans titre>".
TEST_F(TActualitesVisuEssai, TextesEchappes) {
    EXPECT_EQ(V.StrTitre(Actualite(QString())), u"&lt;sans titre&gt;"_s);
    const uint32_t a = Actualite(u"<script>&"_s);
    EXPECT_EQ(V.StrTitre(a), u"&lt;script&gt;&amp;"_s);
    // Tags in a content's text are dropped, which leaves "Quel jour ?" in one piece, while those
    // in the choice's label below are kept as escaped text.
    const uint32_t q = Contenu(a, 1, ChoixUnique, u"<script>x</script>Quel <b>jour</b> ?"_s);
    Base->XiInternetActualiteChoix->Creer({0, q, u"<i>Lundi</i> & mardi"_s, 1});
    const QString html = V.StrHtmlActualite(a, true, 0, 0);
    EXPECT_FALSE(html.contains(u"<script"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(u"<b>"_s));
    EXPECT_FALSE(html.contains(u"<i>"_s));
    EXPECT_TRUE(html.contains(u"&lt;i&gt;Lundi&lt;/i&gt; &amp; mardi"_s));
    EXPECT_TRUE(html.contains(u"Quel jour ?"_s));
    EXPECT_EQ(V.StrTitre(9999), QString());
    EXPECT_EQ(V.StrHtmlActualite(9999, true, 0, 0), QString());
}

// A single choice answered with rank 2 is written checked, the others not; separators follow
// every content but the last.
TEST_F(TActualitesVisuEssai, ReponsesEtSeparateurs) {
    const uint32_t a = Actualite(u"Sondage"_s);
    const uint32_t q = Contenu(a, 1, ChoixUnique);
    Contenu(a, 2, Textuelle);
    Contenu(a, 3, Textuelle);
    for (uint32_t rang : {1u, 2u, 3u})
        Base->XiInternetActualiteChoix->Creer({0, q, u"C%1"_s.arg(rang), rang});
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t lecteur = Public(a, InternetIndividu_Professeur, prof);
    TypeInternetActualiteReponse r{};
    r.NumeroInternetActualiteContenu = q;
    r.NumeroInternetRelationActualitePublicIndividu = lecteur;
    // The answer holds ranks of choices, not their row numbers: 2 stands for C2, whose button is
    // written with the value 2.
    r.ReponseEnumere.Inclure(2);
    Base->XiInternetActualiteReponse->Creer(r);
    const QString html = V.StrHtmlReponse(q, false, lecteur);
    const QString id = QString::number(q);
    EXPECT_TRUE(html.contains(u"id=\""_s + id + u"\" value=\"2\" checked />C2"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"id=\""_s + id + u"\" value=\"1\" />C1"_s));
    EXPECT_TRUE(html.contains(u"id=\""_s + id + u"\" value=\"3\" />C3"_s));
    // With no reader, the value is followed directly by the closing slash; for a reader, an
    // unchecked choice has a space there. The two expected texts differ by that space alone, so
    // changing the spacing of the HTML breaks these checks.
    EXPECT_TRUE(V.StrHtmlReponse(q, false, 0).contains(u"value=\"1\"/>C1"_s));
    // The item has three contents, so the separators after the first two, plus the line of the
    // nominal notice, make the three counted below.
    const QString tout = V.StrHtmlContenus(a, true, 0, 0);
    EXPECT_EQ(tout.count(u"height: 1px"_s), 3)
        << "nominal survey line, then after contents 1 and 2";
    EXPECT_TRUE(tout.contains(u"Ce sondage est nominatif"_s));
}

// The one-line summary, the only recipient, and an anonymous survey's hidden individuals.
TEST_F(TActualitesVisuEssai, Destinataires) {
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t seul = Actualite(u"Info"_s);
    Public(seul, InternetIndividu_Professeur, prof);
    EXPECT_EQ(V.StrResumeDestinataires(seul), u"1 destinataire à titre individuel"_s);
    EXPECT_FALSE(V.StrDestinataireUnique(seul).isEmpty());

    const uint32_t classes = Actualite(u"Sortie"_s);
    const uint32_t a = Base->CreerClasse(u"6A"_s), b = Base->CreerClasse(u"6B"_s);
    // This makes four rows for two classes. The summary counts classes, not rows, and names the
    // two kinds once for both.
    for (const uint32_t c : {a, b}) {
        PourClasse(classes, c, InternetIndividu_Eleve);
        PourClasse(classes, c, InternetIndividu_Parent);
    }
    EXPECT_EQ(V.StrResumeDestinataires(classes),
              u"2 Classes (Élèves - Responsables > Un envoi par responsable)"_s);
    EXPECT_EQ(V.StrDestinataireUnique(classes), QString());

    // The professor is the one attached to seul, whose text must show the name. That second check
    // proves that the name is normally written, so its absence here means something.
    const uint32_t anonyme = Actualite(u"Avis"_s, true);
    Contenu(anonyme, 1, Textuelle);
    Public(anonyme, InternetIndividu_Professeur, prof);
    EXPECT_FALSE(V.StrHtmlDestinataires(anonyme).contains(u"Martin"_s));
    EXPECT_TRUE(V.StrHtmlDestinataires(seul).contains(u"Martin"_s));
    EXPECT_EQ(V.StrHtmlDestinataires(Actualite(u"Vide"_s)),
              u"Attention : il n'y a pas de destinataire"_s);
}
