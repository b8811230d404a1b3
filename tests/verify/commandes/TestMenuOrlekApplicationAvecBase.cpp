/*
 * Checks the menu commands that run the base verifier, switch it on or off, and write the trace of
 * the service proxies. A fake verifier stands in for the real one: the test sets what its run
 * does, the command calls it, and the fake keeps the options it received and the state of its
 * switch. The result is then read from the title and message of the returned report. The trace
 * tests write in a temporary folder and read the file back as XML.
 */
#include "verify/commandes/MenuOrlekApplicationAvecBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/Resultat.h"
#include "core/socle/Exceptions.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/Verifiable.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A verifier whose run is given by the test; records the option value and the switch.
class TVerificateurEssai : public TObjetInterfacable, public IVerifiable {
    TAV_INTERFACES(TVerificateurEssai, TObjetInterfacable, IVerifiable)
public:
    TVerificateurEssai() : TObjetInterfacable(false) {}
    // Must be set before Verifier runs, as calling an empty std::function throws.
    std::function<TPtr<IErreur>()> Execution;
    bool Actif = false;
    // Stays at -1 when the verifier was not run or received no options, so it cannot be mistaken
    // for the expected 8 or 9.
    int32_t Option = -1;

    void ProblemesTrouves(IOptionsVerification *, const TPtr<IErreur> &) override {}
    bool GetActif() override { return Actif; }
    void SetActif(bool AActif) override { Actif = AActif; }
    // The flags are recorded before Execution is called, so they can be checked even when the run
    // throws.
    void Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) override {
        Option = AOptions ? AOptions->GetFlags() : -1;
        AErreur = Execution();
    }
};

// The error is handed over as its interface, the type that Verifier gives back.
TPtr<IErreur> Erreur(const QString &AMessage) {
    const TPtr<TErreur> e = Creer<TErreur>(AMessage);
    return TPtr<IErreur>(static_cast<IErreur *>(e.get()));
}

} // namespace

// Manual run (8) and correction (9): a clean base switches the verifier on, a result leaves
// it as it was, and a run that raises answers its message.
TEST(MenuOrlekApplicationAvecBase, Verifications) {
    using F = TypeCompteRenduVerification (*)(IVerifiable &);
    // Only the start of the title is compared, because a manual run puts its duration at the end.
    struct Cas {
        const char *Nom;
        F Commande;
        int32_t Option;
        std::function<TPtr<IErreur>()> Execution;
        QString DebutTitre;
        QString Message;
        bool ActifApres;
    };
    // Each command meets the same three outcomes: a null error for a clean base, an error with a
    // message, and an exception. The last two are expected to look alike in the report, with the
    // exception's text as message.
    const Cas cas[] = {
        {"manuelle sans erreur",
         &TMenuOrlekApplicationAvecBase::VerifierBaseManuellement,
         8,
         [] { return TPtr<IErreur>(); },
         u"Aucune erreur base de données détectée ! ("_s,
         {},
         true},
        {"manuelle avec erreur", &TMenuOrlekApplicationAvecBase::VerifierBaseManuellement, 8,
         [] { return Erreur(u"Cours 12 sans matière"_s); }, u"Erreur base de données ("_s,
         u"Cours 12 sans matière"_s, false},
        {"manuelle interrompue", &TMenuOrlekApplicationAvecBase::VerifierBaseManuellement, 8,
         []() -> TPtr<IErreur> { throw Exception(u"Table illisible"_s); },
         u"Erreur base de données ("_s, u"Table illisible"_s, false},
        {"correction inutile",
         &TMenuOrlekApplicationAvecBase::CorrigerBase,
         9,
         [] { return TPtr<IErreur>(); },
         u"Aucune correction nécessaire de la base de données !"_s,
         {},
         true},
        {"correction faite", &TMenuOrlekApplicationAvecBase::CorrigerBase, 9,
         [] { return Erreur(u"2 cours corrigés"_s); }, u"Correction base de données"_s,
         u"2 cours corrigés"_s, false},
        {"correction interrompue", &TMenuOrlekApplicationAvecBase::CorrigerBase, 9,
         []() -> TPtr<IErreur> { throw Exception(u"Table illisible"_s); },
         u"Correction base de données"_s, u"Table illisible"_s, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new verifier for each case starts switched off, so ActifApres true means the command
        // switched it on, and false that it left it alone.
        TVerificateurEssai v;
        v.Execution = c.Execution;
        // The call has no guard: an exception leaving the command would fail the test, so the
        // command itself has to turn it into a report.
        const TypeCompteRenduVerification r = c.Commande(v);
        EXPECT_EQ(v.Option, c.Option);
        EXPECT_TRUE(r.Titre.startsWith(c.DebutTitre)) << r.Titre.toStdString();
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(v.Actif, c.ActifApres);
    }
}

TEST(MenuOrlekApplicationAvecBase, DureeDansLeTitre) {
    TVerificateurEssai v;
    v.Execution = [] { return TPtr<IErreur>(); };
    const QString titre = TMenuOrlekApplicationAvecBase::VerifierBaseManuellement(v).Titre;
    // The title must end with whole milliseconds in parentheses, such as "(12 ms)"; the $ refuses
    // anything after them.
    EXPECT_TRUE(titre.contains(QRegularExpression(u"\\(\\d+ ms\\)$"_s))) << titre.toStdString();
}

// The argument is the current state and the result is the new one: false switches the verifier on
// and returns true, then true switches it off and returns false.
TEST(MenuOrlekApplicationAvecBase, BasculeDuVerificateur) {
    TVerificateurEssai v;
    EXPECT_TRUE(TMenuOrlekApplicationAvecBase::ActiverDesactiverVerificateurBase(false, v));
    EXPECT_TRUE(v.Actif);
    EXPECT_FALSE(TMenuOrlekApplicationAvecBase::ActiverDesactiverVerificateurBase(true, v));
    EXPECT_FALSE(v.Actif);
}

// No proxy: the file holds the element "Proxies" alone, and replaces an older one.
TEST(TracerProxies, SansProxy) {
    QTemporaryDir dossier;
    // An older file with the same name is put there first. If it were kept or appended to, its
    // elements would show up in the list read below.
    QFile ancien(dossier.filePath(u"TraceInvocationServices.xml"_s));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("<Ancien><Proxy/></Ancien>");
    // Closing writes the buffered content to disk before the function replaces it.
    ancien.close();

    TListeProxiesServicesInvocables liste;
    const QString chemin = TracerProxiesDansDossier(liste, dossier.path());
    EXPECT_EQ(chemin, dossier.filePath(u"TraceInvocationServices.xml"_s));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(f.readAll());
    QStringList elements;
    // QXmlStreamReader also reports the end after a parsing error, so the loop stops on malformed
    // XML and hasError has to be checked afterwards.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements.append(xml.name().toString());
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(elements, QStringList{u"Proxies"_s});
}

TEST(TracerProxies, DossierAbsent) {
    QTemporaryDir dossier;
    TListeProxiesServicesInvocables liste;
    // The folder is missing inside an existing one; the function raises instead of creating it.
    EXPECT_THROW(TracerProxiesDansDossier(liste, dossier.filePath(u"absent"_s)), Exception);
}
