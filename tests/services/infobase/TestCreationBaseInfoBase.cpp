/*
 * Checks how a new base is made from a document's parameters and what remains when that fails. A
 * source base with known settings is read, written as XML and read again; the result goes through
 * a factory that makes bases in memory, and the new base is read back and compared. The failing
 * tests spoil one thing at a time in such a document, then check that the current base is the one
 * from before and that the source base is untouched. The last test runs the whole way from text to
 * base, containers included.
 */
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/registre/RegistreServicesVuz.h"
#include "services/support/BaseServieEssai.h"

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/cours/JourDeCycle.h"
#include "school/horaires/Recreation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/BaseCourante.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCreationBase : ::testing::Test {
    // Owns the bases the factory hands out and keeps them alive for the test. Holding them through
    // unique_ptr means that a growing vector moves pointers, not the bases themselves.
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Declared after the bases it makes, so that it lets them go first.
    TFabriqueBaseMemoire Fabrique{[this] {
        // A new base at each call, so that one creation cannot find what another left behind.
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();

    // Gives the source base values that can be recognised after the trip. They have to agree with
    // each other: the holiday 46286 to 46287 lies between the first and last dates, and service 0,
    // from 4 to 4, lies inside the half-board, from 4 to 5.
    void SetUp() override {
        TBaseEcoleEssai &b = *Source;
        b.ParametresAnnee->SetPremiereDate(46266);
        b.ParametresAnnee->SetDerniereDate(46570);
        b.ParametresAnnee->SetNombreSemaines(36);
        b.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H,
                                               TypeDomaine::FromArray({1, 2, 3, 4}));
        b.XiJourFerie->Creer(TypeJourFerie{0, 46286, 46287, u"Pont"_s});
        b.ParametresGrille->SetActivationDemiPension(true);
        b.ParametresGrille->SetDebutDemiPension(4);
        b.ParametresGrille->SetFinDemiPension(5);
        b.ParametresGrille->SetServiceDemiPensionActif(0, true);
        b.ParametresGrille->SetDebutServiceDemiPension(0, 4);
        b.ParametresGrille->SetFinServiceDemiPension(0, 4);
        b.ParametresCalculateur->SetInfosPoidsLimiteMatin(7);
        b.XiCalendrier->Creer(TypeCalendrier{0, u"Trimestres"_s, Personnalise, 1});
        // The main site exists already, so this one makes two, and its number is kept because the
        // journey below needs both ends.
        const uint32_t annexe = b.XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"Annexe"_s, 255});
        b.XiTrajetSite->Creer(
            TypeTrajetSite{0, annexe, b.XiSite->NumeroSitePrincipal(), TypeDuree{10.0 / 1440}});
    }

    // What a document carries of the source base, read back from the document's element.
    TInfoBaseXMLTav Document() {
        // Two separate objects on purpose: lu takes the values from the base, document receives
        // only what passed through the XML, so a value the XML does not carry cannot slip through
        // in memory.
        TInfoBaseXMLTav lu(::Creer<TOutilDuree>());
        lu.LireBase(*Source);
        TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
        TPtr<IElementXml> e = d->createElement(u"InfoBase"_s);
        d->documentElement()->appendChild(e);
        lu.EcrireXML(e);
        TInfoBaseXMLTav document(::Creer<TOutilDuree>());
        document.LireXML(e);
        return document;
    }
};

} // namespace

// The new base gets the document's parameters through its services and becomes current:
// read back, they compare equal to the document's, half-board on.
TEST_F(TCreationBase, BaseNouvelleAuxParametresDuDocument) {
    TInfoBaseXMLTav document = Document();
    // The period is marked closed so that the test can see it created open; the labels of the two
    // breaks below differ in that the first holds nothing but spaces.
    document.FCalendriers[0].Periode = {
        TypeInfoPeriode{u"Début"_s, TypeDomaine::FromArray({1, 2}), true}};
    document.FRecreationsActives = {TypeRecreation{0, u"  "_s, 2, false, OCR_Utilisateur},
                                    TypeRecreation{0, u"Pause"_s, 3, false, OCR_Utilisateur}};
    TBaseViVur *nouvelle = document.CreerBaseDepuisFabrique(Fabrique, QString());
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(BaseCourante(), nouvelle);
    // Calendars are asked for by their position in the document, counted from 1. The document has
    // one, so position 2 answers 0.
    EXPECT_NE(document.GetNumeroCalendrier(1), 0u);
    EXPECT_EQ(document.GetNumeroCalendrier(2), 0u);

    TInfoBaseXMLTav relu(::Creer<TOutilDuree>());
    relu.LireBase(*nouvelle);
    EXPECT_TRUE(relu.FActivation);
    EXPECT_EQ(relu.FLimiteMatin, 7);
    EXPECT_EQ(relu.FDomaineH, TypeDomaine::FromArray({1, 2, 3, 4}));
    ASSERT_EQ(relu.FRecreationsActives.size(), 1) << "a blank label is skipped";
    EXPECT_EQ(relu.FRecreationsActives[0].Libelle, u"Pause"_s);
    ASSERT_EQ(relu.FCalendriers.size(), 1);
    ASSERT_FALSE(relu.FCalendriers[0].Periode.isEmpty());
    EXPECT_FALSE(relu.FCalendriers[0].Periode.last().EstCloturee)
        << "a closed period is created open";
    // The period was closed in the document and is open in the base, so the calendars would make
    // the comparison below fail. They are made equal here, having been checked on their own above.
    relu.FCalendriers = document.FCalendriers;
    EXPECT_EQ(relu.FJoursFeries.size(), 1);
    // Site 1 of the document is matched with the main site the new base already has; site 2, the
    // annexe, is created under a number of its own.
    EXPECT_EQ(document.GetNumeroSite(1), nouvelle->XiSite->NumeroSitePrincipal());
    EXPECT_EQ(nouvelle->XiSite->GetNom(document.GetNumeroSite(2)), u"Annexe"_s);
    EXPECT_TRUE(relu.ComparerParametres(document)) << "sites and journeys included";
}

// A creation that fails leaves no new base current and the open one unchanged.
TEST_F(TCreationBase, EchecSansBaseAMoitieCreee) {
    const uint32_t avant = NumeroBaseCourante();
    TInfoBaseXMLTav document = Document();
    // The main site's name again: the site table refuses it.
    document.FNomSite = {u"Siège"_s, TXiSite::NomSitePrincipalParDefaut()};
    EXPECT_ANY_THROW(document.CreerBaseDepuisFabrique(Fabrique, QString()));
    EXPECT_EQ(NumeroBaseCourante(), avant);

    // A fresh document, because the names of the sites were changed in the previous one.
    TInfoBaseXMLTav refuse = Document();
    // The source base already put a calendar labelled "Trimestres" in the document, so this one
    // repeats its label.
    refuse.FCalendriers.append(TypeInfoCalendrier{Personnalise, u"Trimestres"_s, 1, {}});
    EXPECT_ANY_THROW(refuse.CreerBaseDepuisFabrique(Fabrique, QString()))
        << "a calendar the service refuses ends the creation";
    EXPECT_EQ(NumeroBaseCourante(), avant);
    // The creation must not reach back into the source base: its single calendar from SetUp is
    // still the only one.
    EXPECT_EQ(Source->XiCalendrier->NombreArticles(), 1);
}

namespace {

// A resource of the road's documents: its reference to another of its type is written first.
class TConteneurRoute : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return u"Classe"_s; }
    // One method for both directions: on reading, id and ref are filled from the element and id is
    // returned.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override {
        uint32_t id = FNum, ref = 0;
        LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
        LectureEcritureCardinal(AEcriture, u"ref"_s, AElement, ref, 0, false);
        // The document's id is translated into a container number. This also works for a class
        // that comes later in the document, as when class 1 refers to class 2.
        if (!AEcriture) FReference = NumeroEquivalentXML(NomNoeudXML(), ref);
        return id;
    }
    // Stores no record and answers with its own number. Asking for the referenced container's
    // number first is the point: it makes that container be written before this one, and so a
    // chain 1 → 2 → 1 comes back to a container still being written.
    uint32_t EcritureBase(TBaseXi &, uint32_t, const QString &) override {
        NumeroEcritDansBase(NomNoeudXML(), FReference, 0);
        return FNum;
    }
    uint32_t FReference = 0;
};

} // namespace

// Bad documents, each refused with its element and line before or while it is written into a
// new base: no new base stays current, the open one is unchanged.
TEST_F(TCreationBase, DocumentsRefusesSurLaRoute) {
    // A valid InfoBase element as text, taken from the source base. The cases below start from it
    // and spoil one thing, so that the refusal can be put down to that change.
    const QString parametres = [&] {
        TInfoBaseXMLTav d = Document();
        TPtr<IDocumentXml> doc = DocumentEssai(u"<InfoTAV/>"_s);
        TPtr<IElementXml> e = doc->createElement(u"InfoBase"_s);
        doc->documentElement()->appendChild(e);
        d.EcrireXML(e);
        return e->xml();
    }();
    // The text is parsed again at each call, so the change for one case does not carry over into
    // another.
    const auto avecAttribut = [&](const QString &ANom, const QString &AValeur) {
        TPtr<IElementXml> e = ElementEssai(parametres);
        e->setAttribute(ANom, AValeur);
        return e->xml();
    };
    const auto sansAttribut = [&](const QString &ANom) {
        TPtr<IElementXml> e = ElementEssai(parametres);
        e->removeAttribute(ANom);
        return e->xml();
    };
    // Inserts the child just before the closing tag, which relies on the element having been
    // written with one: in a self-closed element there would be nothing to replace and the text
    // would come back unchanged.
    const auto avecFils = [&](const QString &AFils) {
        QString p = parametres;
        return p.replace(u"</InfoBase>"_s, AFils + u"</InfoBase>"_s);
    };
    // InfoBase and Conteneurs are put one after the other under the root; Element is the fragment
    // the message must contain.
    struct Cas {
        const char *Nom;
        QString InfoBase;
        QString Conteneurs;
        QString Element;
    };
    // Three sites are declared and the journey leads to site 9, which is none of them.
    const QString sites =
        u"<InfoSite nombres=\"3\" genreactivationprofs=\"Aucune\" genreactivationeleves=\"Aucune\">"
        u"<Site id=\"1\" nom=\"A\" couleur=\"0\"/><Site id=\"2\" nom=\"B\" couleur=\"0\"/>"
        u"<Site id=\"3\" nom=\"C\" couleur=\"0\"/><Trajet site1=\"1\" site2=\"9\" duree=\"0h10\"/>"
        u"</InfoSite>"_s;
    // 4294967295 is the largest unsigned 32-bit value, so the range up to it consists of valid
    // numbers and must be refused as a range; 4294967296 is one more and does not fit at all.
    const Cas cas[] = {
        {"attribut requis absent", sansAttribut(u"nombresemaines"_s), QString(),
         u"élément InfoBase"_s},
        {"site2 9 sur trois sites", avecFils(sites), QString(), u"élément Trajet"_s},
        {"service numero 4",
         avecFils(
             u"<DemiPension debut=\"1\" fin=\"2\" joursdemipension=\"\" repartiton=\"false\" "
             u"repartitonservicesdp=\"false\"><Service numero=\"4\" debut=\"1\" fin=\"2\"/></DemiPension>"_s),
         QString(), u"élément Service"_s},
        {"plage sans fin", avecAttribut(u"joursouvres"_s, u"1..4294967295"_s), QString(),
         u"élément InfoBase"_s},
        {"id en double", parametres, u"<Classe id=\"1\"/>\n<Classe id=\"1\"/>"_s,
         u"élément Classe : id 1 aux lignes"_s},
        {"cardinal trop grand", avecAttribut(u"poidsmatin"_s, u"4294967296"_s), QString(),
         u"élément InfoBase"_s},
        {"référence circulaire", parametres,
         u"<Classe id=\"1\" ref=\"2\"/><Classe id=\"2\" ref=\"1\"/>"_s,
         u"Référence circulaire : Classe 1 → Classe 2 → Classe 1"_s},
    };
    const uint32_t avant = NumeroBaseCourante();
    const int32_t calendriers = Source->XiCalendrier->NombreArticles();
    for (const Cas &c : cas) {
        try {
            // Loading, reading and creating share one try block, because the cases fail at
            // different stages and are judged in the same way, by the message.
            TPtr<IDocumentXml> d = ChargerDocumentInfoBase(
                (u"<InfoTAV>"_s + c.InfoBase + c.Conteneurs + u"</InfoTAV>"_s).toUtf8());
            TInfoBaseXMLTav infos(::Creer<TOutilDuree>());
            TPtr<IElementXml> element;
            NoeudFils(element, false, false, u"InfoBase"_s, d->documentElement());
            infos.LireXML(element);
            // Built anew for each case, since the list is moved into the correspondence. It knows
            // a single kind of container, Classe, and no links.
            TGenerateursConteneurs g;
            g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurRoute>()));
            TCorrespondanceBaseXML correspondance(std::move(g), TLiensRessources());
            // The parameters are read and attached before the containers are read and the base is
            // made.
            correspondance.SetInfoBase(&infos);
            correspondance.LireXML(d->documentElement());
            // A doubled id is already refused when the correspondence reads the document. The
            // circular reference shows up only here, while containers are being written, which
            // makes it the case where going back to the former current base matters most.
            CreerBaseDepuisDocument(correspondance, infos, Fabrique, QString(), QString());
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Element))
                << c.Nom << ": " << e.Message().toStdString();
        }
        // Checked after the try block, so a case wrongly accepted is also examined for what it
        // left behind.
        EXPECT_EQ(NumeroBaseCourante(), avant) << c.Nom;
        EXPECT_EQ(Source->XiCalendrier->NombreArticles(), calendriers) << c.Nom;
    }
}
