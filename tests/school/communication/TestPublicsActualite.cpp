/*
 * Checks four relation tables around school news and events: the readers of a news item, their
 * replies, and the documents attached to an event or to a content of a news item. The fixture's
 * helpers create the parent records first, since a relation naming a missing record is refused.
 * The tests then check shared rules: no second relation for the same key, 0 or false when nothing
 * matches, and no deletion of a record still named by a relation. Results come by record number or
 * by creation, so the order of the calls matters.
 */
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/GenreReponseInternetActualite.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/OrigineCreationInternetCategorie.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using GI = TypeGenreInternetIndividu;

// Base has to be declared before the other members: C++ initialises members in order of
// declaration, and the references and Categorie all read through it. Google Test builds a new
// fixture for each test, so no record carries over.
struct TPublicsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInternetRelationActualitePublicIndividu &Publics =
        *Base->XiInternetRelationActualitePublicIndividu;
    TXiInternetActualiteReponse &Reponses = *Base->XiInternetActualiteReponse;
    TXiInternetRelationActualiteDocJointEtablissement &DocsActualite =
        *Base->XiInternetRelationActualiteDocJointEtablissement;
    TXiInternetRelationEvenementDocJointEtablissement &DocsEvenement =
        *Base->XiInternetRelationEvenementDocJointEtablissement;
    uint32_t Categorie =
        Base->XiInternetCategorie->Creer(TypeInternetCategorie{0, OCIC_Utilisateur, u"Club"_s});

    // Only the author kind and the category are set, as the relations tested here need little more
    // of a news item than its number.
    uint32_t Actualite() {
        TypeInternetActualite r{};
        r.GenreIndividu = GIA_Personnel; // nobody in particular
        r.NumeroCategorie = Categorie;
        return Base->XiInternetActualite->Creer(r);
    }
    uint32_t Contenu(uint32_t AActualite, int32_t ARang) {
        return Base->XiInternetActualiteContenu->Creer(
            TypeInternetActualiteContenu{0, AActualite, ARang, ChoixUnique, u"Q"_s, 0});
    }
    // ALue marks the public as read, AGenere as generated from a class rather than named. It
    // starts as not deleted by its reader; PublicsIndividuels sets that flag later through
    // Modifier. Returns the relation's number.
    uint32_t Public(uint32_t AActualite, GI AGenre, uint32_t AIndividu, bool ALue = false,
                    bool AGenere = false) {
        return Publics.Creer(TypeInternetRelationActualitePublicIndividu{
            0, AActualite, AGenre, AIndividu, ALue, false, AGenere});
    }
    // The random address keeps documents with equal labels apart: DocumentsDEvenementsDUnePeriode
    // creates "Plan" once per case.
    uint32_t Document(const QString &ALibelle) {
        TypeDocJointEtablissement r{};
        r.GenreProprietaire = GIA_Personnel; // nobody in particular
        r.LienExterne.LibellePublie = ALibelle;
        r.LienExterne.AdressePhysique = QUuid::createUuid().toString();
        return Base->XiDocJointEtablissement->Creer(r);
    }
    // Defaults are loaded before the title and dates, which they could otherwise overwrite. The
    // event starts and ends at the same moment.
    uint32_t Evenement(TDateTime ADebut) {
        TypeInternetEvenement r;
        Base->XiInternetEvenement->ValeursParDefautDe(r);
        r.Titre = u"Sortie"_s;
        r.DateHeureDebut = r.DateHeureFin = ADebut;
        return Base->XiInternetEvenement->Creer(r);
    }
};
} // namespace

TEST_F(TPublicsEssai, PublicsIndividuels) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s), eleve2 = Base->CreerEleve(u"Petit"_s);
    const uint32_t prof = CreerProfesseurEssai(*Base, u"Martin"_s);
    const uint32_t a = Actualite(), b = Actualite(), partie = Actualite();
    const uint32_t pa = Public(a, GI::InternetIndividu_Eleve, eleve, true);
    const uint32_t pa2 = Public(a, GI::InternetIndividu_Eleve, eleve2, false, true);
    const uint32_t pb = Public(b, GI::InternetIndividu_Eleve, eleve);
    const uint32_t pPartie = Public(partie, GI::InternetIndividu_Eleve, eleve);
    Public(a, GI::InternetIndividu_Professeur, prof);
    // The same number as a pupil's parents is another reader.
    const uint32_t parents = Public(a, GI::InternetIndividu_ParentEleve, eleve);
    // The key is item, kind and individual: this call asks for an unread public where pa is read,
    // and is still refused as a duplicate.
    EXPECT_THROW(Public(a, GI::InternetIndividu_Eleve, eleve), EExceptionCreationImpossible);

    // A public whose news item is gone (a store that lost it) is left out.
    Base->XiInternetActualite->SupprimerNumeros(TCardinalDynArray{partie});
    // Supprimer refuses an item that is still referenced, as the end of this test shows, while
    // SupprimerNumeros lets partie go and leaves pPartie behind. PublicsDIndividu lists the
    // relations without checking the item, so pPartie is still there; ActualitesDIndividu then
    // drops it.
    EXPECT_EQ(Publics.PublicsDIndividu(eleve, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{pa, pb, pPartie}));
    EXPECT_EQ(Publics.ActualitesDIndividu(eleve, GI::InternetIndividu_Eleve),
              (TypeListeCardinal{a, b}));
    EXPECT_EQ(Publics.NumeroPublic(a, GI::InternetIndividu_ParentEleve, eleve), parents);
    EXPECT_EQ(Publics.NumeroPublic(a, GI::InternetIndividu_Parent, eleve), 0u);

    // Only a public with its read flag set gives true. An unread public, a reader without a public
    // on the item (b, eleve2) and an unknown item (999) give false without throwing.
    const struct {
        uint32_t actualite, individu;
        GI genre;
        bool lue;
    } lectures[] = {{a, eleve, GI::InternetIndividu_Eleve, true},
                    {a, eleve2, GI::InternetIndividu_Eleve, false},
                    {b, eleve2, GI::InternetIndividu_Eleve, false},
                    {a, eleve, GI::InternetIndividu_ParentEleve, false},
                    {999, eleve, GI::InternetIndividu_Eleve, false}};
    for (const auto &l : lectures)
        EXPECT_EQ(Publics.EstActualiteLue(l.actualite, l.individu, l.genre), l.lue)
            << l.actualite << ' ' << l.individu;

    // r is a copy of the stored record; the table changes only when Modifier receives it.
    TypeInternetRelationActualitePublicIndividu r = *Publics.Get(pb);
    r.ActualiteSupprimee = true;
    Publics.Modifier(pb, r);
    EXPECT_TRUE(Publics.EstActualiteSupprimee(b, eleve, GI::InternetIndividu_Eleve));
    EXPECT_FALSE(Publics.EstActualiteSupprimee(a, eleve, GI::InternetIndividu_Eleve));
    EXPECT_FALSE(Publics.EstActualiteSupprimee(b, eleve2, GI::InternetIndividu_Eleve));

    // Generated from a class: listed, but not by name.
    EXPECT_EQ(Publics.IndividusDActualite(a, GI::InternetIndividu_Eleve),
              (TypeListeCardinal{eleve, eleve2}));
    // pa2 was created with AGenere true, so eleve2 drops out and only eleve stays.
    EXPECT_EQ(Publics.IndividusNominatifsDActualite(a, GI::InternetIndividu_Eleve),
              TypeListeCardinal{eleve});
    EXPECT_EQ(Publics.IndividusDActualite(a, GI::InternetIndividu_Professeur),
              TypeListeCardinal{prof});
    EXPECT_EQ(Publics.PublicsDActualite(b), TCardinalDynArray{pb});
    (void)pa2;

    EXPECT_THROW(Public(b, GI::InternetIndividu_Professeur, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Public(0, GI::InternetIndividu_Professeur, prof), EExceptionReferencementInvalide);
    // pb still names b, and the deleted flag set on it above does not lift the refusal.
    EXPECT_THROW(Base->XiInternetActualite->Supprimer(TCardinalDynArray{b}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPublicsEssai, Reponses) {
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s), eleve2 = Base->CreerEleve(u"Petit"_s);
    const uint32_t a = Actualite();
    const uint32_t q1 = Contenu(a, 1), q2 = Contenu(a, 2);
    const uint32_t p1 = Public(a, GI::InternetIndividu_Eleve, eleve);
    const uint32_t p2 = Public(a, GI::InternetIndividu_Eleve, eleve2);
    const auto repondre = [&](uint32_t AContenu, uint32_t APublic) {
        TypeInternetActualiteReponse r{};
        r.NumeroInternetActualiteContenu = AContenu;
        r.NumeroInternetRelationActualitePublicIndividu = APublic;
        r.ReponseEnumere = TypeNumerosCycles{2, 5};
        return Reponses.Creer(r);
    };
    // The first digit is the question and the second the reader, so r21 is p1's answer to q2. p2
    // leaves q2 unanswered, which the 0 check below needs.
    const uint32_t r11 = repondre(q1, p1), r21 = repondre(q2, p1), r12 = repondre(q1, p2);
    EXPECT_THROW(repondre(q1, p1), EExceptionCreationImpossible);
    EXPECT_EQ(Reponses.NumeroReponse(q2, p1), r21);
    EXPECT_EQ(Reponses.NumeroReponse(q2, p2), 0u);
    EXPECT_EQ(Reponses.ReponsesDeContenu(q1), (TCardinalDynArray{r11, r12}));
    EXPECT_EQ(Reponses.ReponsesDePublic(p1), (TCardinalDynArray{r11, r21}));
    EXPECT_EQ(Reponses.Get(r12)->ReponseEnumere, (TypeNumerosCycles{2, 5}));
    EXPECT_THROW(repondre(q2, 0), EExceptionReferencementInvalide);
    // r12 holds p2 and r21 holds q2, so neither can go while its reply exists.
    EXPECT_THROW(Publics.Supprimer(TCardinalDynArray{p2}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiInternetActualiteContenu->Supprimer(TCardinalDynArray{q2}),
                 EExceptionReferencementArticleSurSuppression);
}

// The labels join with ",", a carriage return, and lose what trails at both ends.
TEST_F(TPublicsEssai, LibellesDesDocumentsDUnEvenement) {
    // A separator goes in only once the joined text is not empty, and trimming comes last. "" then
    // "B" gives "B" alone; "A" then "" gives "A,\r", trimmed to "A,"; the space after A in " A "
    // ends up inside the text and stays. News items join differently: LibellesDesDocumentsJoints
    // expects ",\rB" for the first of these.
    const struct {
        std::vector<const char16_t *> libelles;
        QString attendu;
    } cas[] = {
        {{u"A", u"", u"C"}, u"A,\r,\rC"_s}, {{u"A", u""}, u"A,"_s}, {{u"", u"B"}, u"B"_s},
        {{u" A ", u"B "}, u"A ,\rB"_s},     {{}, QString()},
    };
    for (const auto &c : cas) {
        // Each case has its own event, and its documents are created in label order, because the
        // labels are joined by document number.
        const uint32_t e = Evenement(46000);
        for (const char16_t *libelle : c.libelles)
            DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{
                0, Document(QString::fromUtf16(libelle)), e});
        EXPECT_EQ(DocsEvenement.LibellesDocumentsDEvenement(e), c.attendu);
    }
}

// An event counts by its start day: 23:59 on the last day is in, the next day is out.
TEST_F(TPublicsEssai, DocumentsDEvenementsDUnePeriode) {
    // The whole part is the day and the fraction the time: 46006 + 23/24 + 59/1440 is 23:59 on the
    // last day and counts, 46007 does not, and one minute before 46000 belongs to day 45999.
    const TDateTime premier = 46000, dernier = 46006;
    const struct {
        TDateTime debut;
        bool dedans;
    } cas[] = {{dernier + 23.0 / 24 + 59.0 / 1440, true},
               {dernier + 1, false},
               {premier, true},
               {premier - 1.0 / 1440, false}};
    for (const auto &c : cas) {
        const uint32_t d = Document(u"Plan"_s);
        DocsEvenement.Creer(
            TypeInternetRelationEvenementDocJointEtablissement{0, d, Evenement(c.debut)});
        EXPECT_EQ(DocsEvenement.DocumentAEvenementDePeriode(d, premier, dernier), c.dedans)
            << c.debut;
    }
    // The first event out of range, a later one inside: found.
    const uint32_t d = Document(u"Deux"_s);
    // hors starts on 46009 and is linked first, dans on 46002; a search that stopped at the first
    // relation would answer false.
    const uint32_t hors = Evenement(dernier + 3), dans = Evenement(premier + 2);
    DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d, hors});
    DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d, dans});
    EXPECT_TRUE(DocsEvenement.DocumentAEvenementDePeriode(d, premier, dernier));
    EXPECT_FALSE(DocsEvenement.DocumentAEvenementDePeriode(999, premier, dernier));
}

TEST_F(TPublicsEssai, DocumentsDesEvenementsEtDesContenus) {
    const uint32_t d1 = Document(u"Un"_s), d2 = Document(u"Deux"_s), d3 = Document(u"Trois"_s);
    const uint32_t e = Evenement(46000), f = Evenement(46001);
    // Attached out of number order: the documents come by number, the relations as made.
    const uint32_t r3 =
        DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d3, e});
    const uint32_t r1 =
        DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d1, e});
    const uint32_t r1f =
        DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d1, f});
    EXPECT_THROW(DocsEvenement.Creer(TypeInternetRelationEvenementDocJointEtablissement{0, d1, e}),
                 EExceptionCreationImpossible);
    // r3 was made before r1, yet d1 precedes d3 here, while RelationsDEvenement keeps the order of
    // creation.
    EXPECT_EQ(DocsEvenement.DocumentsDEvenement(e), (TCardinalDynArray{d1, d3}));
    EXPECT_EQ(DocsEvenement.RelationsDEvenement(e), (TCardinalDynArray{r3, r1}));
    EXPECT_EQ(DocsEvenement.EvenementsDeDocument(d1), (TCardinalDynArray{e, f}));
    EXPECT_EQ(DocsEvenement.RelationsDeDocument(d1), (TCardinalDynArray{r1, r1f}));
    EXPECT_EQ(DocsEvenement.NumeroRelation(d3, e), r3);
    EXPECT_EQ(DocsEvenement.NumeroRelation(d3, f), 0u);
    EXPECT_EQ(DocsEvenement.LibellesDocumentsDEvenement(e), u"Un,\rTrois"_s);
    // Both ends of a relation are held: r3 keeps d3 and r1f keeps f.
    EXPECT_THROW(Base->XiDocJointEtablissement->Supprimer(TCardinalDynArray{d3}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiInternetEvenement->Supprimer(TCardinalDynArray{f}),
                 EExceptionReferencementArticleSurSuppression);

    const uint32_t c = Contenu(Actualite(), 1);
    const uint32_t s3 =
        DocsActualite.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, d3, c});
    const uint32_t s2 =
        DocsActualite.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, d2, c});
    EXPECT_THROW(DocsActualite.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, d2, c}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(DocsActualite.DocumentsDeContenu(c), (TCardinalDynArray{d2, d3}));
    // The same two documents in another order: DocumentsDeContenu gives d2, d3 by number, this one
    // follows s3 then s2.
    EXPECT_EQ(DocsActualite.DocumentsDeContenuParRelations(c), (TCardinalDynArray{d3, d2}));
    EXPECT_EQ(DocsActualite.RelationsDeContenu(c), (TCardinalDynArray{s3, s2}));
    EXPECT_EQ(DocsActualite.RelationsDeDocument(d2), TCardinalDynArray{s2});
    EXPECT_EQ(DocsActualite.NumeroRelation(d2, c), s2);
    EXPECT_EQ(DocsActualite.NumeroRelation(d1, c), 0u);
    EXPECT_THROW(DocsActualite.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, d1, 0}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiInternetActualiteContenu->Supprimer(TCardinalDynArray{c}),
                 EExceptionReferencementArticleSurSuppression);
}
