/*
 * Checks how the client's update settings are stored as XML and how three service interfaces
 * describe themselves. The settings tests write an element under a parent node, damage or omit it
 * when needed, and read it back, looking both at the values and at what a failed reading leaves
 * behind. The interface test pins identifiers and method order.
 */
#include "core/communication/IntfSvcMaj.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DomXml.h"
#include "core/xml/XMLUtils.h"

#include <gtest/gtest.h>

namespace {

TPtr<INoeudXml> Parent(const char *AXml = "<Client/>") {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    EXPECT_TRUE(d->loadXML(QString::fromUtf8(AXml)));
    return TPtr<INoeudXml>(d->documentElement().get());
}

} // namespace

TEST(IntfSvcMaj, ParametresDuClientEcritsEtRelus) {
    const TPtr<INoeudXml> parent = Parent();
    // The set of options comes first, then the time in minutes, 510 being 8:30, then the start-up
    // flag.
    const TypeParamClientSvcMaj p{{osmMajAutomatique}, 510, true};
    EcrireParamClientSvcMaj(p, parent);
    // Written twice, one element.
    EcrireParamClientSvcMaj(p, parent);
    // The option set is spread over one attribute per option, and true is written as -1.
    EXPECT_EQ(parent->xml(),
              QStringLiteral("<Client><TypeParamClientSvcMajV1 MajAutomatique=\"-1\" "
                             "MajHeureFixe=\"0\" MajDerniereVersion=\"0\" HeureMaj=\"510\" "
                             "MajDemarrage=\"-1\"/></Client>"));
    // Left with its defaults, so equality with p can only come from the reading.
    TypeParamClientSvcMaj lu;
    ASSERT_TRUE(LireParamClientSvcMaj(lu, parent));
    EXPECT_EQ(lu, p);

    // Without the element: false, nothing changed.
    TypeParamClientSvcMaj intact{{osmDerniereVersion}, 3, false};
    EXPECT_FALSE(LireParamClientSvcMaj(intact, Parent()));
    EXPECT_EQ(intact, (TypeParamClientSvcMaj{{osmDerniereVersion}, 3, false}));
}

TEST(IntfSvcMaj, TextesDesBooleensDuClient) {
    const struct {
        const char *valeur;
        bool ok;
        bool vrai;
    } cas[] = {{"-1", true, true},   {"1", true, true},    {"True", true, true},
               {"true", true, true}, {"0", true, false},   {"False", true, false},
               {"", false, false},   {"oui", false, false}};
    for (const auto &c : cas) {
        const TPtr<INoeudXml> parent = Parent();
        // Writes a complete valid element first and then spoils a single attribute, so a refusal
        // can only be due to that value.
        EcrireParamClientSvcMaj({}, parent);
        const TPtr<INoeudXml> e = parent->firstChild();
        EcrireAttribut(e, QStringLiteral("MajAutomatique"), QString::fromUtf8(c.valeur));
        // Starts with values that differ from the element's. After a success the old option must
        // be gone, which shows that the set is replaced and not added to; after a failure all
        // three values must still be there.
        TypeParamClientSvcMaj lu{{osmMajHeureFixe}, 9, true};
        if (!c.ok) {
            EXPECT_THROW(LireParamClientSvcMaj(lu, parent), EConvertError) << c.valeur;
            // A failed reading leaves the settings as they were.
            EXPECT_EQ(lu, (TypeParamClientSvcMaj{{osmMajHeureFixe}, 9, true}));
            continue;
        }
        ASSERT_TRUE(LireParamClientSvcMaj(lu, parent));
        EXPECT_EQ(lu.Options.Contient(osmMajAutomatique), c.vrai) << c.valeur;
        EXPECT_FALSE(lu.Options.Contient(osmMajHeureFixe));
    }
}

TEST(IntfSvcMaj, InterfacesDecrites) {
    // The names are in declaration order, and their positions are checked as well as their
    // presence.
    const struct {
        TPtr<IInfoServiceInvocable> info;
        const char *guid;
        QStringList methodes;
    } cas[] = {
        {InfoServiceInvocableAuto<INotifClientSvcMaj>(),
         "{92180DCB-98DC-4A13-8AEB-40A137DC2289}",
         {"PretAServir", "NouvelleVersionDisponible", "ProgressionTelechargement"}},
        {InfoServiceInvocableAuto<IServiceClientSvcMaj>(),
         "{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}",
         {"GetInfoMaj", "ArretPossiblePourMaj", "ArretPourMaj"}},
        {InfoServiceInvocableAuto<IServiceServeurSvcMaj>(),
         "{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}",
         {"ChangerOptionsMaj", "ChercherDerniereVersion", "VersionDisponible", "TelechargerVersion",
          "NombreAutresClientsDeMemeExecutable", "InstallerVersion", "ValiderParametresWinhttp",
          "ServiceTelechargementAccessible", "DroitDEcrireDans", "GetJournal",
          "InstallerVersionAEchoue", "ChercherDerniereVersionEx"}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(c.info->GetGuid().VersTexte(), QString::fromUtf8(c.guid));
        // Three methods precede the interface's own, which therefore start at index 3:
        // VersionDisponible, third in its list, is method 5. The check is fatal so that the loop
        // never asks for an index past the end.
        ASSERT_EQ(c.info->NombreMethodes(), 3 + c.methodes.size());
        for (int i = 0; i < c.methodes.size(); ++i)
            EXPECT_EQ(c.info->GetMethode(3 + i)->Nom, c.methodes[i]);
    }
}
