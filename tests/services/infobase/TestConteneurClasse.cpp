/*
 * Checks how class and partition containers move between XML text, memory and a school base. The
 * helpers register the container types on an info base, feed elements to the resulting
 * correspondence, fetch a container by its class and id, and write everything back as text. The
 * first tests work on hand-written elements: defaults, unresolved references, refusals and
 * comparison. The later ones start from a filled base, turn it into a document, read that again
 * and, in the fixture, build a new base from it. A correspondence keeps the address of its info
 * base, so the info base has to be created first and outlive it.
 */
#include "services/infobase/ConteneurClasse.h"

#include "services/classes/ServicePartition.h"
#include "services/contrats/ServiceClasse.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/matieres/ServiceMatiere.h"
#include "services/matieres/ServiceRelationClasseMatiere.h"
#include "services/support/BaseServieEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationClasseMatiere.h"

#include "data/base/BaseCourante.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The result points at AInfos without owning it, so callers declare the info base before the
// correspondence and let it die last. Subjects are registered before classes and classes before
// partitions, which is also the direction of the references: a class names subjects in its
// weights, a partition names its class.
std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceClasses(TInfoBaseXML &AInfos) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurDiscipline>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereTav>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseTav>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionTav>()));
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
    c->SetInfoBase(&AInfos);
    return c;
}

// AId is the rank the container got when it was read, counted from 1 within its type, not the id
// attribute of the document: a Classe with id 7 read second is container 2. The pointer is
// dereferenced unchecked, so the id must exist; a container of another class makes the cast throw
// std::bad_cast.
template <class C> C &Conteneur(TCorrespondanceBaseXML &ACorrespondance, uint32_t AId) {
    return dynamic_cast<C &>(*ACorrespondance.GetConteneur(C::NomNoeudXML(), AId));
}

// A refused element surfaces here as EInfoBaseInvalide, which ElementsRefuses relies on; the
// half-filled correspondence is released while the exception unwinds.
std::unique_ptr<TCorrespondanceBaseXML> Lu(TInfoBaseXML &AInfos, const QString &AElements) {
    auto c = CorrespondanceClasses(AInfos);
    LireElementsEssai(*c, AElements);
    return c;
}

QString Ecrit(TCorrespondanceBaseXML &ACorrespondance) {
    return EcritCorrespondanceEssai(ACorrespondance);
}

} // namespace

TEST(ConteneurClasse, LectureDocumentsFaitsMain) {
    TInfoBaseXML infos;
    // The ids are chosen to differ from the ranks, so a mix-up of the two shows. Subject 4 becomes
    // container 1, classes 3 and 7 become 1 and 2, and partition 1, which names class 7, must end
    // up on class 2. Subject 9 and class 5 are declared nowhere.
    auto c = Lu(infos, u"<Matiere id=\"4\" couleur=\"0\"/>"
                       u"<Classe id=\"3\" effectif=\"25\" joursdemipension=\"0..1,3\">"
                       u"<PoidsMatiere matiere=\"4\" poids=\"-2\"/>"
                       u"<PoidsMatiere matiere=\"9\" poids=\"3\"/>"
                       u"<ContraintesHoraires maxheuresjour=\"6\"/></Classe>"
                       u"<Classe id=\"7\" nom=\"6A\"><ContraintesDemisJournees "
                       u"maxmatinstravailles=\"4\"/></Classe>"
                       u"<Partition id=\"1\" classe=\"7\"/><Partition id=\"2\" classe=\"5\"/>"
                       u"<Partition id=\"3\"/>"_s);
    const auto &c3 = Conteneur<TConteneurClasseTav>(*c, 1);
    // Without a nom attribute the name is made from the document id, 3, and not from the container
    // id, 1.
    EXPECT_EQ(c3.FNom, u"Classe 3"_s);
    EXPECT_EQ(c3.FEffectif, 25u);
    EXPECT_EQ(c3.FMaxHeuresParJour, 6u);
    EXPECT_EQ(c3.FMaxMatinsTravailles, 8u) << "absent half-day maxima read 8";
    EXPECT_EQ(c3.FMaxApresMidisTravailles, 8u);
    EXPECT_TRUE(c3.FSetDemiPension);
    // A range includes both ends and may be mixed with single days: 0..1,3 gives 0, 1 and 3.
    EXPECT_EQ(c3.FJoursConcernesDemiPension, (QList<int32_t>{0, 1, 3}));
    ASSERT_EQ(c3.FPoids.size(), 2);
    EXPECT_EQ(c3.FPoids[0].Matiere, 1u);
    EXPECT_EQ(c3.FPoids[0].Poids, -2);
    // The weight of an unknown subject keeps its entry in the list, with subject 0, instead of
    // being dropped.
    EXPECT_EQ(c3.FPoids[1].Matiere, 0u) << "a subject the document lacks";
    const auto &c7 = Conteneur<TConteneurClasseTav>(*c, 2);
    EXPECT_EQ(c7.FMaxMatinsTravailles, 4u);
    // The element is present but sets the mornings alone; each maximum falls back to its default
    // separately.
    EXPECT_EQ(c7.FMaxApresMidisTravailles, 8u);
    EXPECT_FALSE(c7.FSetDemiPension);
    // The default name of a partition also starts with Classe, followed by its id.
    EXPECT_EQ(Conteneur<TConteneurPartitionTav>(*c, 1).FNom, u"Classe 1"_s);
    EXPECT_EQ(Conteneur<TConteneurPartitionTav>(*c, 1).FNumeroClasse, 2u);
    // A class that cannot be found and a missing classe attribute end the same way, as 0.
    EXPECT_EQ(Conteneur<TConteneurPartitionTav>(*c, 2).FNumeroClasse, 0u);
    EXPECT_EQ(Conteneur<TConteneurPartitionTav>(*c, 3).FNumeroClasse, 0u);

    // Written back: defaults stay out, a partition names its class even when it has none.
    const QString ecrit = Ecrit(*c);
    // Written under its container id 1, the class keeps the name its document id gave it; a
    // partition of the default name of its id carries none.
    EXPECT_TRUE(ecrit.contains(u"<Classe id=\"1\" nom=\"Classe 3\""_s)) << ecrit.toStdString();
    // The reference is renumbered along with its target: classe was 7 when read and is 2 when
    // written.
    EXPECT_TRUE(ecrit.contains(u"<Partition id=\"1\" classe=\"2\"/>"_s));
    // Class 7 is the one class with a half-day maximum away from 8. The element has no content, so
    // its name occurs once per element written.
    EXPECT_EQ(ecrit.count(u"ContraintesDemisJournees"_s), 1) << ecrit.toStdString();
    EXPECT_EQ(ecrit.count(u"joursdemipension=\"0..1,3\""_s), 1);
    EXPECT_TRUE(ecrit.contains(u"poids=\"-2\""_s));
    // Partitions 2 and 3 are the two without a class.
    EXPECT_EQ(ecrit.count(u"classe=\"0\""_s), 2) << ecrit.toStdString();
}

TEST(ConteneurClasse, ElementsRefuses) {
    struct Cas {
        // Nom labels the case in a failure message; Texte is a fragment the exception's message
        // has to contain.
        const char *Nom;
        QString Elements;
        QString Texte;
    };
    // Subject 1 is not declared in the first case, which by itself would just read as 0; the
    // missing poids is what gets the element refused. In the last case the message names the whole
    // Classe element rather than its attribute.
    const Cas cas[] = {
        {"poids absent", u"<Classe id=\"1\"><PoidsMatiere matiere=\"1\"/></Classe>"_s,
         u"élément PoidsMatiere"_s},
        {"matière non numérique",
         u"<Classe id=\"1\"><PoidsMatiere matiere=\"x\" poids=\"1\"/></Classe>"_s,
         u"attribut matiere"_s},
        {"jour hors du cycle", u"<Classe id=\"1\" joursdemipension=\"0..999\"/>"_s,
         u"élément Classe"_s},
    };
    for (const Cas &c : cas) {
        // A fresh info base per case keeps a refused document from influencing the next one.
        TInfoBaseXML infos;
        try {
            Lu(infos, c.Elements);
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and fails the test by itself.
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte))
                << c.Nom << ": " << e.Message().toStdString();
        }
    }
}

// Names and calendars are compared; headcounts are not.
TEST(ConteneurClasse, Comparaison) {
    TInfoBaseXML infos;
    auto propre = Lu(infos, u"<Classe id=\"1\" nom=\"6A\" effectif=\"20\"/>"
                            u"<Partition id=\"1\" nom=\"P\" classe=\"1\"/>"_s);
    auto autre = Lu(infos, u"<Classe id=\"1\" nom=\"6B\" effectif=\"30\" calendrier=\"2\"/>"
                           u"<Partition id=\"1\" nom=\"P\" classe=\"1\"/>"_s);
    // The result says that the two containers could be compared, not that they are equal.
    // Differences are collected as lines in the correspondence of the container the call is made
    // on, here propre.
    EXPECT_TRUE(Conteneur<TConteneurClasseTav>(*propre, 1)
                    .CompareInfo(Conteneur<TConteneurClasseTav>(*autre, 1)));
    ASSERT_EQ(propre->Erreurs().size(), 2);
    // The value of the argument comes first, then the container's own: autre has 6B, propre has
    // 6A. The headcounts 30 and 20 leave no line.
    EXPECT_EQ(propre->Erreurs()[0].Erreur, u"Erreur Nom : 6B <> 6A"_s);
    // The calendar is absent from propre and therefore reads 0.
    EXPECT_EQ(propre->Erreurs()[1].Erreur, u"Erreur NumeroCalendrier : 2 <> 0"_s);
}

// A class with constraints and weights (a negative one included) and its partition, read
// from a base and written: constraints at their defaults and the base's own half-board days
// stay out, the subjects come along, and the document reads back the same values.
TEST(ConteneurClasse, LectureDUneBase) {
    TPtr<TBaseEcoleEssai> source = CreerBaseEcoleEssai();
    TBaseEcoleEssai &b = *source;
    // Starting from the defaults and changing four fields means that whatever constraint shows up
    // in the text comes from one of these four.
    TypeContraintesClasse k = b.XiContraintesClasse->Defaut();
    k.MaxHeuresParJour = 7;
    k.MaxMatinsTravailles = 4;
    k.JoursEcourtesAuPlusTardGarantis = 2;
    k.NombreHeuresEcourteesAuPlusTard = 1;
    TypeClasse c = b.XiClasse->Defaut();
    c.Nom = u"6A"_s;
    c.Effectif = 28;
    // The constraints are a record of their own, created first because the class stores their
    // number.
    c.NumeroContraintes = b.XiContraintesClasse->Creer(k);
    const uint32_t classe = b.XiClasse->Creer(c);
    QList<uint32_t> matieres;
    for (const auto &[code, poids] : {std::pair{u"MA"_s, 3}, std::pair{u"FR"_s, -1}}) {
        TypeMatiere m = b.XiMatiere->Defaut();
        m.Code = code;
        matieres.append(b.XiMatiere->Creer(m));
        TypeRelationClasseMatiere r = b.XiRelationClasseMatiere->Defaut();
        r.NumeroClasse = classe;
        r.NumeroMatiere = matieres.last();
        r.Poids = poids;
        b.XiRelationClasseMatiere->Creer(r);
    }
    TypePartition p = b.XiPartition->Defaut();
    p.Nom = u"Groupes"_s;
    p.NumeroClasse = classe;
    const uint32_t partition = b.XiPartition->Creer(p);

    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    infos.LireBase(b);
    auto lu = CorrespondanceClasses(infos);
    lu->PreparerLectureBase(b);
    // The partition alone is asked for. Its class comes along because the partition refers to it,
    // and the two subjects because the weights of the class do.
    lu->AjouterElements(b, u"Partition"_s, {partition});
    const QString ecrit = Ecrit(*lu);
    // The document numbers containers from 1 by type, whatever their numbers in the base: MA is
    // subject 1 with weight 3, FR is subject 2 with weight -1. The late shortened days share one
    // element, 2 days and 1 hour.
    for (const QString &attendu :
         {u"<Classe id=\"1\" nom=\"6A\" effectif=\"28\">"_s,
          u"<ContraintesHoraires maxheuresjour=\"7\"/>"_s,
          u"<ContraintesDemisJournees maxmatinstravailles=\"4\"/>"_s,
          u"<EcourtesAuPlusTard joursecourtes=\"2\" nbrheuresecourtees=\"1\"/>"_s,
          u"<PoidsMatiere matiere=\"1\" poids=\"3\"/>"_s,
          u"<PoidsMatiere matiere=\"2\" poids=\"-1\"/>"_s, u"nom=\"FR\""_s,
          u"<Partition id=\"1\" nom=\"Groupes\" classe=\"1\"/>"_s})
        EXPECT_TRUE(ecrit.contains(attendu)) << attendu.toStdString() << "\n"
                                             << ecrit.toStdString();
    EXPECT_FALSE(ecrit.contains(u"joursdemipension"_s)) << "the base's default days";
    EXPECT_FALSE(ecrit.contains(u"EcourtesAuPlusTot"_s));

    TInfoBaseXML autres;
    // Lu takes bare elements, so the root is cut off: 9 characters in front, the length of an
    // InfoTAV opening tag, and 10 at the end for the closing one. A text of 100 characters leaves
    // 81.
    auto relu = Lu(autres, ecrit.mid(9, ecrit.size() - 9 - 10));
    const auto &a = Conteneur<TConteneurClasseTav>(*lu, 1);
    const auto &r = Conteneur<TConteneurClasseTav>(*relu, 1);
    EXPECT_EQ(r.FMaxHeuresParJour, a.FMaxHeuresParJour);
    EXPECT_EQ(r.FMaxMatinsTravailles, 4u);
    // The afternoons were not written, so equality here means that the default used when reading
    // XML agrees with the default of the base.
    EXPECT_EQ(r.FMaxApresMidisTravailles, a.FMaxApresMidisTravailles);
    EXPECT_EQ(r.FNombreHeuresEcourteesAuPlusTard, 1u);
    EXPECT_FALSE(r.FSetDemiPension);
    ASSERT_EQ(r.FPoids.size(), 2);
    EXPECT_EQ(r.FPoids[1].Poids, -1);
}

namespace {

// A source base of one class with constraints and subject weights and one partition of it,
// written to a document that is read back and built into new bases.
struct TClassesVersNouvelleBase : ::testing::Test {
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Declared after the bases it makes, so that it lets them go first.
    TFabriqueBaseMemoire Fabrique{[this] {
        // Servies owns each base the factory hands out, which keeps the raw pointer returned by
        // CreerBaseDepuisDocument usable until the fixture is destroyed.
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    uint32_t Partition = 0;

    // Fills the same school as LectureDUneBase, except that the subjects also get a label, and
    // keeps the partition's number for Document().
    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        TypeContraintesClasse k = b.XiContraintesClasse->Defaut();
        k.MaxHeuresParJour = 7;
        k.MaxMatinsTravailles = 4;
        k.JoursEcourtesAuPlusTardGarantis = 2;
        k.NombreHeuresEcourteesAuPlusTard = 1;
        TypeClasse c = b.XiClasse->Defaut();
        c.Nom = u"6A"_s;
        c.Effectif = 28;
        c.NumeroContraintes = b.XiContraintesClasse->Creer(k);
        const uint32_t classe = b.XiClasse->Creer(c);
        for (const auto &[code, poids] : {std::pair{u"MA"_s, 3}, std::pair{u"FR"_s, -1}}) {
            TypeMatiere m = b.XiMatiere->Defaut();
            m.Code = code;
            m.Libelle = code;
            TypeRelationClasseMatiere r = b.XiRelationClasseMatiere->Defaut();
            r.NumeroClasse = classe;
            r.NumeroMatiere = b.XiMatiere->Creer(m);
            r.Poids = poids;
            b.XiRelationClasseMatiere->Creer(r);
        }
        TypePartition p = b.XiPartition->Defaut();
        p.Nom = u"Groupes"_s;
        p.NumeroClasse = classe;
        Partition = b.XiPartition->Creer(p);
    }

    // Goes from the source base to bytes, so nothing built later can share objects with it.
    // InfoBase and the containers are siblings under the root, and InfoBase is attached first.
    QByteArray Document() {
        TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
        infos.LireBase(*Source);
        auto c = CorrespondanceClasses(infos);
        c->PreparerLectureBase(*Source);
        c->AjouterElements(*Source, u"Partition"_s, {Partition});
        TPtr<IDocumentXml> d = CreerDocumentXml();
        TPtr<IElementXml> racine = d->createElement(u"InfoTAV"_s);
        d->appendChild(racine);
        TPtr<IElementXml> info = d->createElement(u"InfoBase"_s);
        racine->appendChild(info);
        infos.EcrireXML(info);
        c->EcrireXML(racine);
        return d->saveToBytes(u"UTF-8"_s, false);
    }

    // Correspondance points at Infos: declared second, it is destroyed first, and since the pair
    // lives on the heap the address of Infos stays the same when Lire returns it.
    struct TLu {
        TInfoBaseXMLTav Infos{::Creer<TOutilDuree>()};
        std::unique_ptr<TCorrespondanceBaseXML> Correspondance;
    };
    std::unique_ptr<TLu> Lire(const QByteArray &AOctets) {
        auto lu = std::make_unique<TLu>();
        TPtr<IDocumentXml> d = ChargerDocumentInfoBase(AOctets);
        TPtr<IElementXml> info;
        NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
        // The info base is read before the containers, which are then interpreted against it.
        lu->Infos.LireXML(info);
        lu->Correspondance = CorrespondanceClasses(lu->Infos);
        lu->Correspondance->LireXML(d->documentElement());
        return lu;
    }
};

} // namespace

// Built into a new base through the services, the class keeps its constraints and weights and
// the partition its class: the new base compares equal type by type with no error line.
TEST_F(TClassesVersNouvelleBase, AllerRetour) {
    auto lu = Lire(Document());
    TBaseViVur *nouvelle =
        CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString());
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(BaseCourante(), nouvelle);

    // FRes holds the number the container received in the new base once it was built; it need not
    // equal the container id.
    const uint32_t classe = Conteneur<TConteneurClasseTav>(*lu->Correspondance, 1).FRes;
    const TypeClasse c = nouvelle->XiClasse->GetExistant(classe);
    EXPECT_EQ(c.Nom, u"6A"_s);
    EXPECT_EQ(c.Effectif, 28u);
    const TypeContraintesClasse k = nouvelle->XiContraintesClasse->GetExistant(c.NumeroContraintes);
    EXPECT_EQ(k.MaxHeuresParJour, 7u);
    EXPECT_EQ(k.MaxMatinsTravailles, 4u);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, 1u);
    EXPECT_EQ(nouvelle->XiPartition
                  ->GetExistant(Conteneur<TConteneurPartitionTav>(*lu->Correspondance, 1).FRes)
                  .NumeroClasse,
              classe);

    // The second correspondence starts without containers, so what it sets against the document
    // can come from the new base alone. An empty list runs no iteration and means equality.
    TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
    auto relu = CorrespondanceClasses(infos);
    for (const TypeErreurAbs &e : relu->ComparerCorrespondance(*lu->Correspondance, *nouvelle))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();
}
