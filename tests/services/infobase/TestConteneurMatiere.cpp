/*
 * Takes subjects and their disciplines through reading, comparison and the creation of a base. The
 * first tests read small documents by hand-written XML and look at the containers. The fixture
 * then fills a source base, writes it as a document, reads that back and builds a new base from
 * it. Ids change at each stage: the document's id, the container id in reading order, and FRes,
 * the number of the record in the new base.
 */
#include "services/infobase/ConteneurMatiere.h"

#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/support/BaseServieEssai.h"

#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"

#include "data/base/BaseCourante.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceMatieres(TInfoBaseXML &AInfos) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurDiscipline>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereTav>()));
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
    c->SetInfoBase(&AInfos);
    return c;
}

// AId is the container id, 1 for the first Matiere element read, whatever its id attribute says.
TConteneurMatiere &Matiere(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<TConteneurMatiere &>(*ACorrespondance.GetConteneur(u"Matiere"_s, AId));
}

TConteneurDiscipline &Discipline(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<TConteneurDiscipline &>(
        *ACorrespondance.GetConteneur(u"Discipline"_s, AId));
}

} // namespace

// Hand-made documents: defaults, references translated to container ids, an incompatible
// subject the document lacks kept as 0.
TEST(ConteneurMatiere, LectureDocumentsFaitsMain) {
    struct Cas {
        const char *Nom;
        QString Elements;
        // Of the first "Matiere" element's container.
        QString Code;
        QString Libelle;
        TypeEnsembleCardinal Incompatibles;
        uint32_t Discipline;
        TColor Couleur;
    };
    // In the second case the subject with id 2 is the second one read, so it becomes 2, and the
    // absent 9 becomes 0: "2,9" reads as {0, 2}. In the third, discipline 1 is the second
    // Discipline element, so the subject refers to 2. A colour of -1 is an accepted value and is
    // kept as such.
    const Cas cas[] = {
        {"code par défaut",
         u"<Matiere id=\"5\" couleur=\"-1\"/>"_s,
         u"Matiere 5"_s,
         QString(),
         {},
         0,
         -1},
        {"incompatibles hors du document",
         u"<Matiere id=\"5\" matiereincomp=\"2,9\" couleur=\"7\"/>"
         u"<Matiere id=\"2\" nom=\"FR\" couleur=\"0\"/>"_s,
         u"Matiere 5"_s, QString(), TypeEnsembleCardinal{0, 2}, 0, 7},
        {"discipline 1 liée",
         u"<Discipline id=\"4\"/><Discipline id=\"1\" nom=\"L1300\"/>"
         u"<Matiere id=\"3\" nom=\"MA\" libelle=\"Maths\" discipline=\"1\" "
         u"couleur=\"255\"/>"_s,
         u"MA"_s,
         u"Maths"_s,
         {},
         2,
         255},
    };
    // Each case has its own infos and correspondence, since container ids would go on counting if
    // documents were read into the same one.
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        auto correspondance = CorrespondanceMatieres(infos);
        correspondance->LireXML(ElementEssai(u"<InfoTAV>"_s + c.Elements + u"</InfoTAV>"_s));
        const TConteneurMatiere &m = Matiere(*correspondance, 1);
        EXPECT_EQ(m.FNom, c.Code) << c.Nom;
        EXPECT_EQ(m.FLibelle, c.Libelle) << c.Nom;
        EXPECT_EQ(m.FMatiereIncomp, c.Incompatibles) << c.Nom;
        EXPECT_EQ(m.FNumeroDiscipline, c.Discipline) << c.Nom;
        EXPECT_EQ(m.FCouleurMatiere, c.Couleur) << c.Nom;
    }
    TInfoBaseXML infos;
    auto correspondance = CorrespondanceMatieres(infos);
    correspondance->LireXML(ElementEssai(u"<InfoTAV><Discipline id=\"8\"/></InfoTAV>"_s));
    EXPECT_EQ(Discipline(*correspondance, 1).FNom, u"Matiere 8"_s);
}

TEST(ConteneurMatiere, ElementsRefuses) {
    struct Cas {
        const char *Nom;
        QString Element;
        QString Attribut;
    };
    // The colour is mandatory and must be a number. The last range ends at the largest 32-bit
    // unsigned value, where a counter running up to and including the end would wrap to 0 and
    // never stop, so it has to be refused rather than expanded.
    const Cas cas[] = {
        {"sans couleur", u"<Matiere id=\"1\" nom=\"FR\"/>"_s, u"couleur"_s},
        {"couleur non numérique", u"<Matiere id=\"1\" couleur=\"rouge\"/>"_s, u"couleur"_s},
        {"plage sans fin", u"<Matiere id=\"1\" couleur=\"0\" matiereincomp=\"1..4294967295\"/>"_s,
         u"matiereincomp"_s},
    };
    for (const Cas &c : cas) {
        TInfoBaseXML infos;
        auto correspondance = CorrespondanceMatieres(infos);
        try {
            correspondance->LireXML(ElementEssai(u"<InfoTAV>"_s + c.Element + u"</InfoTAV>"_s));
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            // The message must name both the element and the attribute, so that the reader of a
            // refused document can find the place.
            EXPECT_TRUE(e.Message().contains(u"élément Matiere"_s)) << c.Nom;
            EXPECT_TRUE(e.Message().contains(c.Attribut)) << e.Message().toStdString();
        }
    }
}

// Only labels and codes are compared; the other's text comes first.
TEST(ConteneurMatiere, Comparaison) {
    TInfoBaseXML infos;
    auto propre = CorrespondanceMatieres(infos), autre = CorrespondanceMatieres(infos);
    // Subject 1 differs by its colour only, subject 2 by its code and its label. The two are
    // compared separately to show which differences count.
    propre->LireXML(ElementEssai(
        u"<InfoTAV><Matiere id=\"1\" nom=\"FR\" couleur=\"1\" discipline=\"0\"/>"
        u"<Matiere id=\"2\" nom=\"MA\" libelle=\"Maths\" couleur=\"0\"/></InfoTAV>"_s));
    autre->LireXML(ElementEssai(u"<InfoTAV><Matiere id=\"1\" nom=\"FR\" couleur=\"2\"/>"
                                u"<Matiere id=\"2\" nom=\"MAT\" libelle=\"Algèbre\" couleur=\"0\"/>"
                                u"</InfoTAV>"_s));
    EXPECT_TRUE(Matiere(*propre, 1).CompareInfo(Matiere(*autre, 1)));
    EXPECT_TRUE(propre->Erreurs().isEmpty()) << "colours are not compared";
    // CompareInfo returns true here as it did for the matching pair. The differences are found in
    // the error list of the correspondence owning the container it is called on, the label before
    // the code.
    EXPECT_TRUE(Matiere(*propre, 2).CompareInfo(Matiere(*autre, 2)));
    ASSERT_EQ(propre->Erreurs().size(), 2);
    EXPECT_EQ(propre->Erreurs()[0].Erreur, u"Erreur Libelle : Algèbre <> Maths"_s);
    EXPECT_EQ(propre->Erreurs()[1].Erreur, u"Erreur Nom : MAT <> MA"_s);
    EXPECT_EQ(propre->Erreurs()[1].Genre, u"Matiere"_s);
}

namespace {

struct TMatieresVersNouvelleBase : ::testing::Test {
    // Owns the bases that the factory hands out. The pointer returned by the creation stays usable
    // only as long as its entry is here, that is until the end of the test.
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Each call adds a new base and returns the one just added, so a test that creates several
    // never gets the same one twice.
    TFabriqueBaseMemoire Fabrique{[this] {
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    QList<uint32_t> Disciplines, Matieres;

    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        TypeDiscipline d = b.XiDiscipline->Defaut();
        d.Nom = u"L1300"_s;
        d.Libelle = u"Mathématiques"_s;
        // The discipline is created before the subjects because a subject stores its number. The
        // same d and m serve for several records, so each field that must differ is set again
        // before the next creation.
        Disciplines.append(b.XiDiscipline->Creer(d));
        d.Nom = u"L0200"_s;
        d.Libelle = QString();
        Disciplines.append(b.XiDiscipline->Creer(d));
        TypeMatiere m = b.XiMatiere->Defaut();
        m.Code = u"MA"_s;
        m.Libelle = u"Mathématiques"_s;
        m.CouleurMatiere = 0x3366FF;
        m.NumeroDiscipline = Disciplines[0];
        Matieres.append(b.XiMatiere->Creer(m));
        m.Code = u"Matiere 2"_s; // the default code of its id: not written, read back alike
        m.Libelle = u"Français"_s;
        m.CouleurMatiere = 12632256;
        // Reset on purpose: m still holds the discipline of the first subject.
        m.NumeroDiscipline = 0;
        Matieres.append(b.XiMatiere->Creer(m));
    }

    // The source's subjects and disciplines written to a document, read back.
    QByteArray Document() {
        TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
        infos.LireBase(*Source);
        auto c = CorrespondanceMatieres(infos);
        // The correspondence is prepared on the base before any element is added. Only subjects
        // are requested; the discipline of a subject comes along with it, as the round trip shows
        // by finding L1300 in the new base.
        c->PreparerLectureBase(*Source);
        c->AjouterElements(*Source, u"Matiere"_s, Matieres);
        TPtr<IDocumentXml> d = CreerDocumentXml();
        TPtr<IElementXml> racine = d->createElement(u"InfoTAV"_s);
        d->appendChild(racine);
        TPtr<IElementXml> info = d->createElement(u"InfoBase"_s);
        racine->appendChild(info);
        infos.EcrireXML(info);
        c->EcrireXML(racine);
        return d->saveToBytes(u"UTF-8"_s, false);
    }

    // Infos is declared before Correspondance, which receives its address, so it is destroyed
    // after it. The structure is allocated once and handed over by unique_ptr, which keeps that
    // address valid.
    struct TLu {
        TInfoBaseXMLTav Infos{::Creer<TOutilDuree>()};
        std::unique_ptr<TCorrespondanceBaseXML> Correspondance;
    };
    std::unique_ptr<TLu> Lire(const QByteArray &AOctets) {
        auto lu = std::make_unique<TLu>();
        TPtr<IDocumentXml> d = ChargerDocumentInfoBase(AOctets);
        TPtr<IElementXml> info;
        NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
        // The infos are filled from the InfoBase element before the correspondence that uses them
        // is created.
        lu->Infos.LireXML(info);
        lu->Correspondance = CorrespondanceMatieres(lu->Infos);
        lu->Correspondance->LireXML(d->documentElement());
        return lu;
    }
};

} // namespace

// Read from a base, written, read back and built into a new base: the subjects keep code,
// label, colour and discipline, and the new base compares equal with no error line.
TEST_F(TMatieresVersNouvelleBase, AllerRetour) {
    const QByteArray document = Document();
    // The second subject's code equals the default for its id, so the document omits it. The check
    // on fr.Code further down shows that reading supplies it again.
    EXPECT_FALSE(document.contains("Matiere 2")) << document.toStdString();
    auto lu = Lire(document);
    TBaseViVur *nouvelle =
        CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString());
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(BaseCourante(), nouvelle);

    // FRes is set by the creation, so it can be used only after CreerBaseDepuisDocument.
    const TypeMatiere ma = nouvelle->XiMatiere->GetExistant(Matiere(*lu->Correspondance, 1).FRes);
    EXPECT_EQ(ma.Code, u"MA"_s);
    EXPECT_EQ(ma.CouleurMatiere, 0x3366FF) << "the creation's colour is replaced";
    // The number is that of the discipline in the new base. It is followed to its record, because
    // only the name can be compared with the source.
    ASSERT_NE(ma.NumeroDiscipline, 0u);
    EXPECT_EQ(nouvelle->XiDiscipline->GetExistant(ma.NumeroDiscipline).Nom, u"L1300"_s);
    const TypeMatiere fr = nouvelle->XiMatiere->GetExistant(Matiere(*lu->Correspondance, 2).FRes);
    EXPECT_EQ(fr.Code, u"Matiere 2"_s);
    EXPECT_EQ(fr.NumeroDiscipline, 0u);

    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    auto relu = CorrespondanceMatieres(infos);
    // The fresh correspondence loads the new base and is compared with the document's. Any error
    // line is a loss somewhere in the chain, and each is printed with its genre.
    const TDynErreurAbs erreurs = relu->ComparerCorrespondance(*lu->Correspondance, *nouvelle);
    for (const TypeErreurAbs &e : erreurs)
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();

    // The same comparison must also notice a change, or an empty list above would prove nothing.
    // The document's label comes first and the base's second: "Français <> Lettres".
    TypeMatiere change = fr;
    change.Libelle = u"Lettres"_s;
    nouvelle->XiMatiere->Modifier(Matiere(*lu->Correspondance, 2).FRes, change);
    auto compare = CorrespondanceMatieres(infos);
    const TDynErreurAbs apres = compare->ComparerCorrespondance(*lu->Correspondance, *nouvelle);
    ASSERT_FALSE(apres.isEmpty());
    EXPECT_EQ(apres[0].Erreur, u"Erreur Libelle : Français <> Lettres"_s);
}

// Two subjects the subject table cannot both hold end the creation: no new base stays
// current.
TEST_F(TMatieresVersNouvelleBase, MatiereRefuseeSansBaseNouvelle) {
    QByteArray document = Document();
    // The added subject repeats the code and label of the first under another id and colour. It is
    // inserted just before the closing tag, so the rest of the document stays as written.
    document.replace("</InfoTAV>",
                     "<Matiere id=\"3\" nom=\"MA\" libelle=\"Mathématiques\" couleur=\"0\"/>"
                     "</InfoTAV>");
    // Reading accepts the duplicate, and this call stands outside the expected throw. Only writing
    // the subjects into a base meets the conflict.
    auto lu = Lire(document);
    const uint32_t avant = NumeroBaseCourante();
    EXPECT_ANY_THROW(
        CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString()));
    EXPECT_EQ(NumeroBaseCourante(), avant);
}
