/*
 * Checks how the records hanging on a news item are stored: one full round trip, readings of rows
 * in their older layouts, and tables of the versions that hold each table. For an older reading,
 * ActualiteEssai first puts the item and its staff member into the target base, then LireAncien
 * registers a test converter and reads a single section. The assertions look on both sides, at
 * what the base kept and at what the converter collected. Throughout, stored rows name other
 * records by identifier while records in a base use numbers, and the two must not be mixed.
 */
#include "stored/ConvertisseurActualiteEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/communication/NetInternetActualiteChoix.h"
#include "stored/communication/NetInternetActualiteContenu.h"
#include "stored/communication/NetInternetActualiteReponse.h"
#include "stored/communication/NetInternetRelationActualiteDocJointEtablissement.h"
#include "stored/communication/NetInternetRelationActualitePublicEntite.h"
#include "stored/communication/NetInternetRelationActualitePublicIndividu.h"

#include "school/classes/Classe.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetCategorie.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// The contents of the news items and what hangs on them: choices, answers, attached documents,
// the entities and the readers an item is published to.

namespace {

// Fragment of an error message that the choices test expects to be absent, with the converter as
// well as without it.
const QString KRelationParConvertisseur =
    QStringLiteral("la relation est créée par le convertisseur");

// A news item of a staff member, in a category of the user: the item's number and stored
// identifier, and the member's number and identifier (the reader of the tests).
struct TActualiteEssai {
    // Ident and IdentPersonnel go into older rows, Numero and Personnel are compared with what was
    // read. All four share one type, so the compiler does not catch a swap.
    uint32_t Numero, Ident, Personnel, IdentPersonnel;
};

// The staff member and the category are created before the item because the item carries both
// their numbers. The identifiers are asked for only once each record exists in ABase.
TActualiteEssai ActualiteEssai(TBaseEcoleEssai &ABase) {
    TActualiteEssai r{};
    r.Personnel = PersonnelDeCopie(ABase, QStringLiteral("Roux"), 0);
    r.IdentPersonnel = ABase.XiPersonnel->IdentDeNumero(r.Personnel);
    TypeInternetActualite a{};
    a.NumeroCategorie = ABase.XiInternetCategorie->Creer(
        TypeInternetCategorie{0, OCIC_Utilisateur, QStringLiteral("Vie du collège 😀")});
    a.Titre = QStringLiteral("Sondage 😀");
    a.GenreIndividu = GIA_Personnel;
    a.NumeroIndividu = r.Personnel;
    r.Numero = ABase.XiInternetActualite->Creer(a);
    r.Ident = ABase.XiInternetActualite->IdentDeNumero(r.Numero);
    return r;
}

// The section holding ATable's older records alone, read into a bare base of AVersion that
// holds the news item of ActualiteEssai (and the news converter when AConvertisseur).
struct TLectureAncienne {
    QString Erreurs;
    // Null when the reading was asked to go without a converter, so a test may look into it only
    // in the other case.
    TPtr<TConvertisseurActualiteEssai> Convertisseur;
};

// ACible must already hold the records that ARecords refer to. It stays usable afterwards with the
// converter still registered, so a later reading into the same base adds to the same converter.
template <class TNet>
TLectureAncienne LireAncien(TBasesEcole &ACible, const QString &ATag, const QList<TNet> &ARecords,
                            bool AConvertisseur = true) {
    TLectureAncienne l;
    if (AConvertisseur) {
        l.Convertisseur = Creer<TConvertisseurActualiteEssai>();
        // Registered before Lire, since the rows are handed over during the reading and the
        // converter is found by its name.
        ACible.Net->Convertisseurs()->AjouterConvertisseur(
            QString::fromUtf16(KNomConvertisseurActualiteAvant2017),
            TPtr<IInterface>(l.Convertisseur->CommeInterface()));
    }
    l.Erreurs = ACible.Lire(FichierAncien<TNet>(ATag, ARecords));
    return l;
}

} // namespace

// Every table of the family, every field set, travels through a file.
TEST(NetInternetActualiteContenu, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TActualiteEssai a = ActualiteEssai(e);
    // The contents record comes before the choice, the answer and the attachment because each of
    // them carries its number. The leading 0 leaves the record's own number unset, and Creer
    // returns the one to use.
    const uint32_t contenu = e.XiInternetActualiteContenu->Creer(TypeInternetActualiteContenu{
        0, a.Numero, 2, ChoixMultiple, QStringLiteral("Quel menu ? 😀"), 120});
    e.XiInternetActualiteChoix->Creer(
        TypeInternetActualiteChoix{0, contenu, QStringLiteral("Frites 😀"), 3});
    const uint32_t prof = e.XiProfesseur->NumeroProfesseurNonDesigne();
    // This reader has its three flags set and the next one has them all clear, so a flag that is
    // dropped, or stuck at one value, shows in one of the two rows.
    const uint32_t lecteur = e.XiInternetRelationActualitePublicIndividu->Creer(
        TypeInternetRelationActualitePublicIndividu{0, a.Numero, InternetIndividu_Professeur, prof,
                                                    true, true, true});
    e.XiInternetRelationActualitePublicIndividu->Creer(TypeInternetRelationActualitePublicIndividu{
        0, a.Numero, InternetIndividu_Personnel, a.Personnel, false, false, false});
    TypeInternetActualiteReponse reponse{};
    reponse.NumeroInternetActualiteContenu = contenu;
    reponse.NumeroInternetRelationActualitePublicIndividu = lecteur;
    // The fraction matters: a reading that kept whole days only would give 45000. Three quarters
    // is exact in binary, so no rounding gets in the way.
    reponse.DateReponse = 45000.75;
    // A set with a gap and a member above 31, which a 32-bit mask could not hold.
    reponse.ReponseEnumere = TypeNumerosCycles{1, 3, 62};
    reponse.TexteReponse = QStringLiteral("Oui 😀");
    e.XiInternetActualiteReponse->Creer(reponse);
    TypeDocJointEtablissement doc{};
    doc.LienExterne = {DJ_LienKiosque, QStringLiteral("Menu 😀"), QStringLiteral("https://x"),
                       QStringLiteral("kiosque"), 0};
    doc.GenreProprietaire = GIA_Professeur;
    doc.NumeroProprietaire = prof;
    e.XiInternetRelationActualiteDocJointEtablissement->Creer(
        TypeInternetRelationActualiteDocJointEtablissement{0, e.XiDocJointEtablissement->Creer(doc),
                                                           contenu});
    e.XiInternetRelationActualitePublicEntite->Creer(TypeInternetRelationActualitePublicEntite{
        0, a.Numero, InternetEntite_ClasseAvecElevesRattaches,
        CreerClasseStockable(e, QStringLiteral("4B")), InternetIndividu_Parent});
    // The staff member's logins are not stored: the new base makes them.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // Same name and same last argument as in ActualiteEssai, so
                                      // the target has a counterpart for the member that the item
                                      // and the second reader refer to.
                                      PersonnelDeCopie(*ACible.Base, QStringLiteral("Roux"), 0);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 2017 a choice hung on its item: every stored choice is dropped and handed to the news
// converter with the item's number; without the converter one error for the table says so.
TEST(NetInternetActualiteContenu, ChoixAvant2017) {
    const QString tag = QStringLiteral("INTERNETACTUALITECHOIX");
    for (const bool avecConvertisseur : {true, false}) {
        SCOPED_TRACE(avecConvertisseur);
        // Versions compare by their major number, so 27 falls below 2017 and the older layout
        // applies. Each pass builds its own base, which keeps the converter of the first pass out
        // of the second.
        TBasesEcole cible(false, {27, 0, 0, 0});
        const TActualiteEssai a = ActualiteEssai(*cible.Base);
        // Both rows name the same item by its identifier and differ in text and rank, so the order
        // in which they reach the converter can be checked.
        const TLectureAncienne l = LireAncien<TypeNetInternetActualiteChoixAvant2017>(
            cible, tag,
            {{4, a.Ident, QStringLiteral("Frites 😀"), 1}, {5, a.Ident, QStringLiteral("Pâtes"), 2}},
            avecConvertisseur);
        // Holds in both passes: a choice is not kept in the base even when no converter is there
        // to take it.
        EXPECT_TRUE(cible.Base->XiInternetActualiteChoix->TousLesNumeros().isEmpty());
        EXPECT_FALSE(l.Erreurs.contains(KRelationParConvertisseur)) << l.Erreurs.toStdString();
        if (!avecConvertisseur) {
            // Counting instead of searching proves that the message comes once for the table and
            // not once for each row. Its figure 2 is the number of rows given above.
            EXPECT_EQ(
                l.Erreurs.count(QStringLiteral("INTERNETACTUALITECHOIX : 2 articles non repris, "
                                               "convertisseur C_Cvt_ActualiteAvant2017 absent")),
                1)
                << l.Erreurs.toStdString();
            // The converter pointer is null in this pass and the checks below would dereference
            // it.
            continue;
        }
        EXPECT_EQ(l.Erreurs.toStdString(), "");
        // ASSERT leaves the test on failure, so the indexes 0 and 1 below cannot run past the end
        // of the list.
        ASSERT_EQ(l.Convertisseur->Choix.size(), 2);
        // The row was stored with a.Ident; the converter must receive a.Numero, which shows that
        // the reference was resolved before the row was handed over.
        EXPECT_EQ(l.Convertisseur->Choix[0].NumeroInternetActualite, a.Numero);
        EXPECT_EQ(l.Convertisseur->Choix[0].Texte, QStringLiteral("Frites 😀"));
        EXPECT_EQ(l.Convertisseur->Choix[1].Rang, 2u);
    }
}

// Below 2017 the answers reach the converter keyed by their stored identifiers, and the reader
// rows that name an answer are read and hand the converter the pair (item, reader row).
TEST(NetInternetActualiteContenu, ReponsesEtLecteursAvant2017) {
    const QString tagLecteurs = QStringLiteral("INTERNETRELATIONACTUALITEPUBLICINDIVIDU");
    // Two versions because the reader rows changed layout at 26: below it they hold one flag, from
    // 26 they hold two.
    for (const TypeVersion &version : {TypeVersion{25, 0, 0, 0}, TypeVersion{26, 0, 0, 0}}) {
        SCOPED_TRACE(version.EnChaine().toStdString());
        TBasesEcole cible(false, version);
        const TActualiteEssai a = ActualiteEssai(*cible.Base);
        // Despite its name this is the identifier of the staff member Roux, and the rows below use
        // it with the genre InternetIndividu_Personnel.
        const uint32_t prof = a.IdentPersonnel;
        // A second member, so that the two reader rows name different people.
        const uint32_t autre = cible.Base->XiPersonnel->IdentDeNumero(
            PersonnelDeCopie(*cible.Base, QStringLiteral("Petit"), 0));
        // The converter registered by this call also serves the reading of the readers further
        // down, which is why the later checks still go through this result.
        TLectureAncienne reponses = LireAncien<TypeNetInternetActualiteReponseAvant2017>(
            cible, QStringLiteral("INTERNETACTUALITEREPONSE"),
            {{70, 44000.5, TypeNumerosCycles{2}, QStringLiteral("Oui")}});
        EXPECT_EQ(reponses.Erreurs.toStdString(), "");
        EXPECT_TRUE(cible.Base->XiInternetActualiteReponse->TousLesNumeros().isEmpty());
        ASSERT_EQ(reponses.Convertisseur->Reponses.size(), 1);
        // The answer was not created in the base, so it has no number there. Its stored identifier
        // 70 is the key that the reader row below repeats.
        EXPECT_EQ(reponses.Convertisseur->Reponses[0].first, 70u);
        EXPECT_EQ(reponses.Convertisseur->Reponses[0].second.TexteReponse, QStringLiteral("Oui"));
        EXPECT_EQ(reponses.Convertisseur->Reponses[0].second.DateReponse, 44000.5);

        QByteArray section;
        // 25 takes the first branch, 26 the second. In both layouts the last value is the
        // identifier of the answer: 70 for row 8, and 0, meaning none, for row 9.
        if (version < TypeVersion{26})
            section = FichierAncien<TypeNetInternetRelationActualitePublicIndividuAvant26>(
                tagLecteurs, {{8, a.Ident, InternetIndividu_Personnel, prof, true, 70},
                              {9, a.Ident, InternetIndividu_Personnel, autre, false, 0}});
        else
            section = FichierAncien<TypeNetInternetRelationActualitePublicIndividuAvant2017>(
                tagLecteurs, {{8, a.Ident, InternetIndividu_Personnel, prof, true, true, 70},
                              {9, a.Ident, InternetIndividu_Personnel, autre, false, true, 0}});
        const QString erreurs = cible.Lire(section);
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiInternetRelationActualitePublicIndividu &lecteurs =
            *cible.Base->XiInternetRelationActualitePublicIndividu;
        // Unlike the answers, the reader rows stay in the base, and the one without an answer is
        // kept too.
        ASSERT_EQ(lecteurs.TousLesNumeros().size(), 2);
        for (const uint32_t n : lecteurs.TousLesNumeros()) {
            const TypeInternetRelationActualitePublicIndividu *r = lecteurs.GetArticleExistant(n);
            EXPECT_EQ(r->NumeroInternetActualite, a.Numero);
            // Zero would mean that the stored identifier led to no staff member.
            EXPECT_NE(r->NumeroIndividu, 0u);
            // Comes from the second flag, true in both rows of the 26 layout and absent from the
            // 25 one. The first flag differs between the rows, so taking it by mistake would fail
            // for one of them in either version.
            EXPECT_EQ(r->ActualiteSupprimee, version >= TypeVersion{26});
            EXPECT_FALSE(r->AutoGenereDeEntite);
        }
        // The row with no answer gives nothing.
        ASSERT_EQ(reponses.Convertisseur->DonneesReponses.size(), 1);
        // The same key as in Reponses above, which lets the converter join an answer with its item
        // and its reader.
        EXPECT_EQ(reponses.Convertisseur->DonneesReponses[0].first, 70u);
        EXPECT_EQ(reponses.Convertisseur->DonneesReponses[0].second.NumeroInternetActualite,
                  a.Numero);
        // The identifier stored in the file, 8, and not the number the reader row received in the
        // base.
        EXPECT_EQ(reponses.Convertisseur->DonneesReponses[0].second.IdentRelationIndividu, 8u);
    }
}

// Below 2017 a document hung on its item: dropped, the translated pair handed to the converter;
// a broken reference still reported.
TEST(NetInternetActualiteContenu, DocumentsAvant2017) {
    TBasesEcole cible(false, {27, 0, 0, 0});
    const TActualiteEssai a = ActualiteEssai(*cible.Base);
    TypeDocJointEtablissement doc{};
    doc.LienExterne.NatureDocument = DJ_LienKiosque;
    doc.GenreProprietaire = GIA_Personnel;
    doc.NumeroProprietaire = a.Personnel;
    // Created in the target before the reading, so that the document identifier in the stored row
    // can be resolved.
    const uint32_t document = cible.Base->XiDocJointEtablissement->Creer(doc);
    const TLectureAncienne l =
        LireAncien<TypeNetInternetRelationActualiteDocJointEtablissementAvant2017>(
            cible, QStringLiteral("INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT"),
            {{3, cible.Base->XiDocJointEtablissement->IdentDeNumero(document), a.Ident}});
    // Both references resolve and a converter is present, so dropping the row is no error.
    EXPECT_EQ(l.Erreurs.toStdString(), "");
    EXPECT_TRUE(
        cible.Base->XiInternetRelationActualiteDocJointEtablissement->TousLesNumeros().isEmpty());
    ASSERT_EQ(l.Convertisseur->Docs.size(), 1);
    // Numbers of the target base on both sides of the pair, although the row was stored with two
    // identifiers.
    EXPECT_EQ(l.Convertisseur->Docs[0].NumeroDocJointEtablissement, document);
    EXPECT_EQ(l.Convertisseur->Docs[0].NumeroInternetActualite, a.Numero);
}

// The contents exist from 2017 whatever the product; the others from 20 in a Dizudo or Tav
// base, always in a Dorvane one, and the attachments from 12 there.
TEST(NetInternetActualiteContenu, VersionsSelonProduit) {
    // Each case gives a product, a version and whether the table is expected there; an empty text
    // means that no case disagreed.
    EXPECT_EQ(CasStockageFaux(QStringLiteral("INTERNETACTUALITECONTENU"),
                              {{PKV_TAV, {27, 0, 0, 0}, false},
                               {PKV_DORVANE, {27, 0, 0, 0}, false},
                               {PKV_TAV, {2017, 0, 0, 0}, true}})
                  .toStdString(),
              "");
    for (const QString &tag :
         {QStringLiteral("INTERNETACTUALITECHOIX"), QStringLiteral("INTERNETACTUALITEREPONSE"),
          QStringLiteral("INTERNETRELATIONACTUALITEPUBLICENTITE"),
          QStringLiteral("INTERNETRELATIONACTUALITEPUBLICINDIVIDU")})
        EXPECT_EQ(CasStockageFaux(tag, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                        {PKV_TAV, {19, 0, 0, 0}, false},
                                        {PKV_TAV, {20, 0, 0, 0}, true},
                                        {PKV_DORVANE, {10, 0, 0, 0}, true}})
                      .toStdString(),
                  "")
            << tag.toStdString();
    // The cases sit on either side of each limit, 19 and 20 for Tav, 11 and 12 for Dorvane, so a
    // limit moved by one version fails.
    EXPECT_EQ(CasStockageFaux(QStringLiteral("INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT"),
                              {{PKV_TAV, {19, 0, 0, 0}, false},
                               {PKV_TAV, {20, 0, 0, 0}, true},
                               {PKV_DORVANE, {11, 0, 0, 0}, false},
                               {PKV_DORVANE, {12, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
