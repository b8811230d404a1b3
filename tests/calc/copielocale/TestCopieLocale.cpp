/*
 * Checks the local copy of a base on which a calculation can run apart from the real one.
 * DupliquerEnBaseLocale makes the copy and hands back the function that releases it,
 * CalculerSurCopieLocale puts both around a procedure, and LancerCalculSurBaseLocale decides from
 * the base, the keys and the user's answers where to calculate and whether to start again. The
 * list of bases, the hooks and the options are shared by the whole process, so a test that changes
 * them puts them back.
 */
#include "calc/copielocale/CopieLocale.h"

#include "calc/contrats/CrochetsAffichage.h"

#include "calc/copielocale/BaseLocaleEssai.h"

#include "school/cours/Matiere.h"

#include "core/objets/MessageSimple.h"
#include "core/options/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Starts from the table's default values and sets only the code and the label. The result is a
// number in ABase; to find the same row in another base, go through its identifier.
uint32_t CreerMatiere(TBaseEcoleEssai &ABase, const QString &ACode) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = ACode;
    m.Libelle = u"Matière "_s + ACode;
    return ABase.XiMatiere->Creer(m);
}

// Counts the progress the copy reports.
class TProgressionEssai : public TObjetInterfacable, public IProgressionTraitement {
    TAV_INTERFACES(TProgressionEssai, TObjetInterfacable, IProgressionTraitement)
public:
    TProgressionEssai() : TObjetInterfacable(true) {}
    // Counted apart, so that a test can tell a window closed in time from one merely opened.
    int32_t Demarrages = 0, Arrets = 0;
    int32_t GetMode() override { return 0; }
    void SetMode(int32_t) override {}
    void SetTexte(const QString &) override {}
    void SetMaximum(int64_t) override {}
    void Reinitialiser() override {}
    void Demarrer() override { ++Demarrages; }
    void SetPosition(int64_t) override {}
    void Avancer() override {}
    void Arreter() override { ++Arrets; }
};

} // namespace

// The copy holds the stored tables' rows under their identifiers, is named for what it is,
// is not the current base, and goes from the list with its release; the trace option is
// as it was.
TEST(CopieLocale, DupliquerPuisLiberer) {
    TListeBasesEssai l;
    const uint32_t hg = CreerMatiere(l.Base(), u"HG"_s);
    CreerMatiere(l.Base(), u"PH"_s);
    // Set to true on purpose: if the copy turned the option off and left it so, the check after
    // the call would see it.
    OptionsLibrairies.netbase.affichageTrace = true;
    TypeLiberationCopie liberer;
    TNetBase *copie = DupliquerEnBaseLocale(*l.Reelle->Net, nullptr, liberer);
    EXPECT_TRUE(OptionsLibrairies.netbase.affichageTrace);
    OptionsLibrairies.netbase.affichageTrace = false;
    // ASSERT and not EXPECT, because the rest of the test cannot run without the copy and its
    // release function.
    ASSERT_TRUE(copie);
    ASSERT_TRUE(liberer);
    // Ouvertes looks at numbers 0 to 7 only, so the copy's number must be below 8 to appear.
    EXPECT_EQ(l.Ouvertes(), (QList<uint32_t>{0, copie->NumeroBase()}));
    EXPECT_NE(copie->NumeroBase(), 0u);
    EXPECT_EQ(l.Liste->NomBase(copie->NumeroBase()), u"COPIE-LOCALE"_s);
    EXPECT_TRUE(copie->NomFichierBase().isEmpty());
    // The instantiator keeps its bases in the order they were made, so the last is the copy. It
    // also keeps them after the release, which is why c can still be read at the end.
    TBaseVuzEssai &c = *l.Instanciateur->Bases.back();
    ASSERT_EQ(c.Net.get(), copie);
    EXPECT_EQ(DifferenceBases(*l.Reelle, c).toStdString(), "");
    // Looked up by identifier, since the row's number is valid in the real base only.
    EXPECT_NE(c.Base->XiMatiere->NumeroDeIdent(l.Base().XiMatiere->IdentDeNumero(hg)), 0u);
    liberer();
    EXPECT_EQ(l.Ouvertes(), QList<uint32_t>{0});
    EXPECT_FALSE(c.Net->AEtat(EtatNetBaseChargee));
}

TEST(CopieLocale, SansBaseInstanciableRienNEstCopie) {
    TListeBasesEssai l;
    // Set after the list is built: its constructor needs the instantiator to make the real base.
    l.Instanciateur->Refuser = true;
    // Starts with a function in it, so that the check below proves a failed copy empties it.
    TypeLiberationCopie liberer = [] {};
    EXPECT_EQ(DupliquerEnBaseLocale(*l.Reelle->Net, nullptr, liberer), nullptr);
    EXPECT_FALSE(liberer);
    bool appele = false;
    // Without a copy the procedure is not called, and nothing is raised: a caller learns of it
    // only because its procedure did not run.
    CalculerSurCopieLocale(l.Base(), [&](TBaseXi &, TBaseXi &) { appele = true; });
    EXPECT_FALSE(appele);
}

// A base that cannot be written fails the copy: the new base is removed, the error passes.
TEST(CopieLocale, EchecDuRemplissageRetireLaCopie) {
    TListeBasesEssai l;
    IFichierNetBase *fichier = l.Reelle->Net->FichierNetBase();
    // Taking the file object away is what makes the writing fail. It is set back afterwards so
    // that the base is whole again when the list goes.
    l.Reelle->Net->SetFichierNetBase(nullptr);
    TypeLiberationCopie liberer;
    EXPECT_THROW(DupliquerEnBaseLocale(*l.Reelle->Net, nullptr, liberer), Exception);
    l.Reelle->Net->SetFichierNetBase(fichier);
    EXPECT_FALSE(liberer);
    EXPECT_EQ(l.Ouvertes(), QList<uint32_t>{0});
}

// The procedure gets the copy and the real base; no copy survives, also when it raises. The
// wait window follows the copy and is closed before the procedure runs.
TEST(CopieLocale, CalculerSurCopieLocale) {
    TListeBasesEssai l;
    CreerMatiere(l.Base(), u"HG"_s);
    const TPtr<TProgressionEssai> progression = Creer<TProgressionEssai>();
    QStringList textes;
    // Whatever object the hook returns is the wait window for the copy, so the test's counter can
    // take its place.
    CrochetsCopieLocale().FenetrePatience = [&](const QString &ATexte) {
        textes << ATexte;
        return TPtr<IProgressionTraitement>(progression.get());
    };
    TBaseXi *vue = nullptr;
    CalculerSurCopieLocale(l.Base(), [&](TBaseXi &ALocale, TBaseXi &AReelle) {
        vue = &ALocale;
        EXPECT_EQ(&AReelle, static_cast<TBaseXi *>(&l.Base()));
        EXPECT_NE(&ALocale, &AReelle);
        EXPECT_EQ(static_cast<TBaseViVur &>(ALocale).XiMatiere->NombreArticles(),
                  l.Base().XiMatiere->NombreArticles());
        EXPECT_EQ(progression->Arrets, 1);
        EXPECT_EQ(l.Ouvertes().size(), 2);
    });
    // Only addresses are compared: the copy has left the list by now, but the instantiator still
    // holds its base object.
    EXPECT_EQ(vue, static_cast<TBaseXi *>(l.Instanciateur->Bases.back()->Base.get()));
    // Checked before the second run below, which would add another text and another start.
    EXPECT_EQ(textes, QStringList{u"Copie de la base"_s});
    EXPECT_EQ(progression->Demarrages, 1);
    EXPECT_EQ(l.Ouvertes(), QList<uint32_t>{0});
    EXPECT_THROW(
        CalculerSurCopieLocale(l.Base(), [](TBaseXi &, TBaseXi &) { throw EAbort(u"stop"_s); }),
        EAbort);
    EXPECT_EQ(l.Ouvertes(), QList<uint32_t>{0});
    // The hook refers to locals of this test; left in place, it would use them after their end at
    // the next copy.
    CrochetsCopieLocale() = {};
}

TEST(CopieLocale, ErreurBatch) {
    EXPECT_TRUE(TypeErreurBatch::Vide().EstVide());
    // An empty error still has a relaunch value, so this value alone does not say that something
    // went wrong; ask EstVide first.
    EXPECT_EQ(TypeErreurBatch::Vide().Relancabilite, cRelancableRefus);
    const EErreurAnormale refus(u"Conflit placement batch"_s);
    const TypeErreurBatch e = TypeErreurBatch::Create(u"Refusé"_s, cRelancableRefus, &refus);
    // The exception is kept as text, the class name followed by its message in brackets.
    EXPECT_EQ(e.StrException, u"EErreurAnormale (Conflit placement batch)"_s);
    EXPECT_TRUE(TypeErreurBatch::Create(u"x"_s, cRelancableNon).StrException.isEmpty());
    // The exception takes its message from the error and carries the whole error, so whoever
    // catches it also gets the relaunch value.
    const EDesynchronisation d(e);
    EXPECT_EQ(d.Message(), u"Refusé"_s);
    EXPECT_EQ(d.Erreur, e);
}

namespace {

// The answers of the user interface for one launch, and what it was shown.
struct TInterfaceEssai {
    // The state of the two keys, given to the launch when it asks through the hook.
    bool Maj = false, Ctrl = false;
    int32_t Reponse = -1; // -1: no confirmation box; 0 No; 1 Yes
    bool Coche = false;
    // The answer to a request for exclusive mode.
    bool Accorde = true;
    // What the user would have seen, in order: "? " starts a question, "! " a message, and the
    // changes of exclusive mode stand between them.
    QStringList Vus;

    TPtr<IPileGestionMessageSimple> Pile;
    TInterfaceEssai() {
        TypeCrochetsCopieLocale &c = CrochetsCopieLocale();
        // The hooks go through this and read the fields when they are called, so a test can set
        // the answers after construction. For the same reason the object must stay where it was
        // built.
        c.ToucheEnfoncee = [this](bool AControle) { return AControle ? Ctrl : Maj; };
        c.ConfirmerAvecCase = [this](const QString &ATitre, const QString &ATexte,
                                     const QString &ACase, bool &ACoche) {
            // ACoche is read here before it is overwritten: the text shows the state in which the
            // box is first presented.
            Vus << u"? "_s + ATitre + u" | "_s + ATexte + u" | "_s + ACase +
                       (ACoche ? u" [x]"_s : u" [ ]"_s);
            // A case that expects no question raises here rather than give an answer that could
            // pass unnoticed.
            if (Reponse < 0) throw std::logic_error("aucune question attendue");
            ACoche = Coche;
            return Reponse == 1;
        };
        CrochetsAffichage().ChangeModeExclusif = [this](bool AExclusif, const QString &) {
            Vus << (AExclusif ? u"exclusif"_s : u"partagé"_s);
            return Accorde;
        };
        Pile = TPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>().get());
        Pile->Empiler(TPtr<IGestionMessageSimple>(
            Creer<TGestionMessageSimpleCallback>(
                [this](bool, const QString &AMessage, const QString &ATitre, uint8_t, uint16_t,
                       QObject *, uint8_t, uint8_t, uint8_t, uint8_t) {
                    Vus << u"! "_s + ATitre + u" | "_s + AMessage;
                    return int32_t(1);
                },
                nullptr, false)
                .get()));
        // Registered for the whole process, so that messages shown by the launch reach the
        // callback above and end up in Vus.
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           TPtr<IInterface>(Pile.get()));
    }
    // The hooks and the message callback capture this, so all of them are withdrawn before the
    // object goes.
    ~TInterfaceEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        CrochetsCopieLocale() = {};
        CrochetsAffichage().ChangeModeExclusif = nullptr;
    }
};

} // namespace

// The launch routine, from the state of the base, the keys and the user's answers.
TEST(CopieLocale, LancerCalculSurBaseLocale) {
    // One error for each relaunch value. An interruption and a refusal both lead to the question,
    // each under its own title; an error that cannot be relaunched is shown as a plain message.
    const TypeErreurBatch interruption =
        TypeErreurBatch::Create(u"Une rencontre a été modifiée"_s, cRelancableInterruption);
    const TypeErreurBatch refus = TypeErreurBatch::Create(u"Refus"_s, cRelancableRefus);
    const TypeErreurBatch perte =
        TypeErreurBatch::Create(u"La base n'est plus accessible."_s, cRelancableNon);
    struct Cas {
        const char *nom;
        // isolee installs the link that declares a remote base. The keys count only with debug:
        // Maj then asks for exclusive mode instead of a copy, and Ctrl forces a copy even without
        // the link.
        bool isolee, debug, maj, ctrl;
        TypeErreurBatch erreur;
        int32_t reponse;
        // The ticked box matters only with a Yes: the case "interruption, Non" ticks it and no
        // exclusive mode is requested.
        bool coche, accorde;
        uint8_t attendu;
        // Whether the calculation procedure was called, which the result alone does not tell:
        // cLancementDirect occurs both with and without a call.
        bool calcule;
        QStringList vus;
    };
    const QString question = u"Relancer ?"_s;
    // This label and the blank line before the question come from the launch routine; the titles
    // and the question are passed to it.
    const QString casExclusif = u"Activer le mode « usage exclusif »"_s;
    // cLancementDirect comes out for a base that is not isolated, and whenever exclusive mode is
    // granted. cLancementRelancer needs a Yes with the box left unticked. A No, a refused
    // exclusive mode or an error without a question gives cLancementAbandonne.
    const Cas cas[] = {
        {"poste unique : sur la base réelle",
         false,
         false,
         false,
         false,
         {},
         -1,
         false,
         true,
         cLancementDirect,
         false,
         {}},
        {"isolée, sans erreur",
         true,
         false,
         false,
         false,
         {},
         -1,
         false,
         true,
         cLancementTermine,
         true,
         {}},
        {"perte de la base : message d'erreur",
         true,
         false,
         false,
         false,
         perte,
         -1,
         false,
         true,
         cLancementAbandonne,
         true,
         {u"! Interrompu | La base n'est plus accessible."_s}},
        {"interruption, Non",
         true,
         false,
         false,
         false,
         interruption,
         0,
         true,
         true,
         cLancementAbandonne,
         true,
         {u"? Interrompu | Une rencontre a été modifiée\r\n\r\nRelancer ? | "_s + casExclusif +
          u" [ ]"_s}},
        {"interruption, Oui",
         true,
         false,
         false,
         false,
         interruption,
         1,
         false,
         true,
         cLancementRelancer,
         true,
         {u"? Interrompu | Une rencontre a été modifiée\r\n\r\nRelancer ? | "_s + casExclusif +
          u" [ ]"_s}},
        {"refus, Oui et exclusif accordé",
         true,
         false,
         false,
         false,
         refus,
         1,
         true,
         true,
         cLancementDirect,
         true,
         {u"? Refusé | Refus\r\n\r\nRelancer ? | "_s + casExclusif + u" [ ]"_s, u"exclusif"_s}},
        {"refus, Oui et exclusif refusé",
         true,
         false,
         false,
         false,
         refus,
         1,
         true,
         false,
         cLancementAbandonne,
         true,
         {u"? Refusé | Refus\r\n\r\nRelancer ? | "_s + casExclusif + u" [ ]"_s, u"exclusif"_s}},
        {"Maj sans mode debug : ignorée",
         false,
         false,
         true,
         false,
         {},
         -1,
         false,
         true,
         cLancementDirect,
         false,
         {}},
        {"debug et Maj : exclusif accordé",
         true,
         true,
         true,
         false,
         {},
         -1,
         false,
         true,
         cLancementDirect,
         false,
         {u"exclusif"_s}},
        {"debug et Maj : exclusif refusé",
         true,
         true,
         true,
         false,
         {},
         -1,
         false,
         false,
         cLancementAbandonne,
         false,
         {u"exclusif"_s}},
        {"debug et Ctrl : isolée même en poste unique",
         false,
         true,
         false,
         true,
         {},
         -1,
         false,
         true,
         cLancementTermine,
         true,
         {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Built anew for each case, so that no link, base or recorded text carries over. ui is
        // declared after l and therefore goes first, taking its hooks off while the list still
        // exists.
        TListeBasesEssai l;
        if (c.isolee) TLienBaseDistanteEssai::Installer(l.Base(), true);
        TInterfaceEssai ui;
        ui.Maj = c.maj;
        ui.Ctrl = c.ctrl;
        ui.Reponse = c.reponse;
        ui.Coche = c.coche;
        ui.Accorde = c.accorde;
        OptionsLibrairies.debug = c.debug;
        bool calcule = false;
        const uint8_t r = LancerCalculSurBaseLocale(l.Base(), u"Refusé"_s, u"Interrompu"_s,
                                                    question, [&](TypeErreurBatch &AErreur) {
                                                        calcule = true;
                                                        // The procedure reports through this parameter; left
                                                        // empty, it means the calculation succeeded.
                                                        AErreur = c.erreur;
                                                    });
        // Put back right after the call, because the option is global and later tests would read
        // it.
        OptionsLibrairies.debug = false;
        EXPECT_EQ(r, c.attendu);
        EXPECT_EQ(calcule, c.calcule);
        EXPECT_EQ(ui.Vus, c.vus);
    }
}
