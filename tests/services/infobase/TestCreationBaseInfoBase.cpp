#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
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

// A school test base served by the registry's real services.
struct TBaseServie {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TBaseServie() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    ~TBaseServie() {
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
    TBaseServie(const TBaseServie &) = delete;
    TBaseServie &operator=(const TBaseServie &) = delete;
};

struct TCreationBase : ::testing::Test {
    std::vector<std::unique_ptr<TBaseServie>> Servies;
    // Declared after the bases it makes, so that it lets them go first.
    TFabriqueBaseMemoire Fabrique{[this] {
        Servies.push_back(std::make_unique<TBaseServie>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();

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
    }

    // What a document carries of the source base, read back from the document's element.
    TInfoBaseXMLTav Document() {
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
    document.FCalendriers[0].Periode = {
        TypeInfoPeriode{u"Début"_s, TypeDomaine::FromArray({1, 2}), true}};
    document.FRecreationsActives = {TypeRecreation{0, u"  "_s, 2, false, OCR_Utilisateur},
                                    TypeRecreation{0, u"Pause"_s, 3, false, OCR_Utilisateur}};
    TBaseViVur *nouvelle = document.CreerBaseDepuisFabrique(Fabrique, QString());
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(BaseCourante(), nouvelle);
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
    relu.FCalendriers = document.FCalendriers;
    EXPECT_EQ(relu.FJoursFeries.size(), 1);
    EXPECT_TRUE(relu.ComparerParametres(document));
}

// A creation that fails leaves no new base current and the open one unchanged.
TEST_F(TCreationBase, EchecSansBaseAMoitieCreee) {
    const uint32_t avant = NumeroBaseCourante();
    TInfoBaseXMLTav document = Document();
    document.FNomSite = {u"Principal"_s, u"Annexe"_s, u"Stade"_s};
    EXPECT_THROW(document.CreerBaseDepuisFabrique(Fabrique, QString()), EInfoBaseInvalide);
    EXPECT_EQ(NumeroBaseCourante(), avant);

    TInfoBaseXMLTav refuse = Document();
    refuse.FCalendriers.append(TypeInfoCalendrier{Personnalise, u"Trimestres"_s, 1, {}});
    EXPECT_ANY_THROW(refuse.CreerBaseDepuisFabrique(Fabrique, QString()))
        << "a calendar the service refuses ends the creation";
    EXPECT_EQ(NumeroBaseCourante(), avant);
    EXPECT_EQ(Source->XiCalendrier->NombreArticles(), 1);
}
